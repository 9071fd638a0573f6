// The demonstration of the driven pair's tutorials: the rod that holds the spring's outer end is turned by hand to a
// new angle while the rotor rests at 0, and the rotor then swings about the displaced equilibrium. The turn is
// watched: it moves a fixed angle each timer tick until it reaches its target, and the rotor is held until then.
//
//     Lab::RodTurn turn{.Target = Core::Pi / 4, .PerTick = 0.05};
//     turn.Arm();                        // the page opens: the rod at 0, the turn pending
//     if (turn.Advance()) ...            // a tick while the rod is still on its way (the rotor held)
//     turn.Cancel();                     // another page opens: nothing is left pending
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
};

} // namespace Lab
