// The demonstration of the driven pair's tutorials: the rod that holds the spring's outer end is turned by hand to a
// new angle while the rotor rests at 0, and the rotor then swings about the displaced equilibrium. The turn is
// watched: it moves a fixed angle each timer tick until it reaches its target, and the rotor is held until then.
// Each driven model holds its own and runs it on its course of the rod turned by hand.
//
//     Lab::RodTurn turn{.Target = Core::Pi / 4, .PerTick = 0.05};
//     turn.Arm();                        // the course starts, or the motion restarts: the rod at 0, the turn pending
//     turn.Move(model);                  // a tick: the rotor held while the rod is on its way, else swinging
//     turn.Cancel();                     // another course: nothing is left pending
//
// While the turn advances the model holds the rotor at rest at 0 under the rod at `Angle`; once it stands, the rotor
// swings about the rod held there.
#pragma once

#include <algorithm>
#include <cmath>

namespace Lab {

struct RodTurn {
    double Target = 0;  // rad, where the rod ends
    double PerTick = 0; // rad the rod moves each tick
    double Angle = 0;   // where the rod is now
    bool Pending = false;

    void Arm() {
        Angle = 0;
        Pending = true;
    }
    void Cancel() {
        Angle = 0;
        Pending = false;
    }
    // Armed on the rod's own course, cancelled on any other.
    void Start(bool rodTurned) {
        if (rodTurned)
            Arm();
        else
            Cancel();
    }
    // One tick of the turn; true while the rod was still on its way, false once it stands at its target.
    bool Advance() {
        if (!Pending) return false;
        const double left = Target - Angle;
        if (std::fabs(left) <= PerTick) {
            Angle = Target;
            Pending = false;
        } else {
            Angle += std::copysign(PerTick, left);
        }
        return true;
    }
    // A return to the checkpoint on the rod's course: the motion resumed there, the rod back at 0 with its turn
    // pending, and the rotor held at rest under it.
    template <class Rotor>
    void ComeBack(Rotor& rotor) {
        rotor.Resume();
        Arm();
        rotor.HoldRotor(0);
    }
    // One tick of the rotor under the turn: held at rest at 0 while the rod is on its way (HoldRotor), else swinging
    // about the rod held where it stands (AdvanceSubframeRodHeld).
    template <class Rotor>
    void Move(Rotor& rotor) {
        if (Advance())
            rotor.HoldRotor(Angle);
        else
            rotor.AdvanceSubframeRodHeld(Angle);
    }
};

} // namespace Lab
