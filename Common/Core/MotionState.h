#pragma once

#include "Common/Core/Rounding.h"

#include <cstdint>

// What every model keeps of its motion: the state, the checkpoint taken at the start of every period, the counters,
// and the reversals of the velocity with the turning angles they mark. Counters are wide, so no run is ever long
// enough to overflow them.

namespace Core {

// Follows the sign of the velocity. The sign kept is that of the last true reversal (or of the start), so a step that
// ends with the velocity exactly 0 neither counts nor forgets the direction of motion.
struct ReversalCounter {
    int KeptSign = 0;

    // At a start from rest the motion begins towards the equilibrium: the kept sign is that of -angle.
    void Reset(double angle, double velocity) {
        KeptSign = Sgn(velocity);
        if (KeptSign == 0) KeptSign = Sgn(-angle);
    }

    // True when the velocity has truly changed sign since the last reversal.
    bool Update(double velocity) {
        const int s = Sgn(velocity);
        if (s == 0) return false;
        if (KeptSign == 0) {
            KeptSign = s;
            return false;
        }
        if (s == KeptSign) return false;
        KeptSign = s;
        return true;
    }
};

// The last extreme deflection on each side, in radians, as the turning-angle labels show them.
struct TurningAngles {
    double Positive = 0;
    double Negative = 0;
    bool HavePositive = false;
    bool HaveNegative = false;

    void Clear() { *this = {}; }
    void Note(double angle) {
        if (angle > 0) {
            Positive = angle;
            HavePositive = true;
        } else {
            Negative = angle;
            HaveNegative = true;
        }
    }
    // A rotor at rest: an angle of zero is shown on the positive side.
    void NoteRest(double angle) {
        if (angle == 0) {
            Positive = angle;
            HavePositive = true;
        } else {
            Note(angle);
        }
    }
};

// The checkpoint with its counters, kept aside while a driven motion starts on its steady state and brought back
// when it starts on the transient again.
struct CheckpointBackup {
    double Angle = 0;
    double AngVelocity = 0;
    std::int64_t PeriodCount = 0;
    double OscCount = 0;
};

struct MotionState {
    double Angle = 0;       // rad
    double AngVelocity = 0; // in the model's integration unit

    double SavedAngle = 0;
    double SavedAngVelocity = 0;
    std::int64_t SavedPeriodCount = 0;
    double SavedOscCount = 0;
    std::int64_t SavedRevolutionCount = 0;

    std::int64_t FrameCount = 0;
    std::int64_t PeriodCount = 0;
    double OscCount = 0; // half an oscillation per reversal of the velocity
    std::int64_t RevolutionCount = 0;

    // The angle shown when a window was left, which the next window's device glides from. It is the motion's, not
    // the windows': a model's restart notes it, and a return after a change of the model restarts from it.
    float GlideStartAngle = 0;

    ReversalCounter Reversals;
    TurningAngles Turning;

    void SavePeriodStart() {
        SavedAngle = Angle;
        SavedAngVelocity = AngVelocity;
        SavedPeriodCount = PeriodCount;
        SavedOscCount = OscCount;
        SavedRevolutionCount = RevolutionCount;
    }

    // Back to the start of the current period: the partial period is dropped.
    void RestorePeriodStart() {
        Angle = SavedAngle;
        AngVelocity = SavedAngVelocity;
        PeriodCount = SavedPeriodCount;
        OscCount = SavedOscCount;
        RevolutionCount = SavedRevolutionCount;
        FrameCount = 0;
        Reversals.Reset(Angle, AngVelocity);
    }

    // `run`, which starts from the checkpoint, from the present state instead, which is kept: the checkpoint is moved
    // to it for the run, and the state and the checkpoint are put back after.
    template <class Run>
    auto RunFromNow(Run run) {
        const double angle = Angle, velocity = AngVelocity;
        SavedAngle = angle;
        SavedAngVelocity = velocity;
        auto result = run();
        SavedAngle = Angle = angle;
        SavedAngVelocity = AngVelocity = velocity;
        return result;
    }

    CheckpointBackup BackUpCheckpoint() const {
        return {.Angle = SavedAngle,
                .AngVelocity = SavedAngVelocity,
                .PeriodCount = SavedPeriodCount,
                .OscCount = SavedOscCount};
    }
    void RestoreCheckpoint(const CheckpointBackup& b) {
        SavedAngle = b.Angle;
        SavedAngVelocity = b.AngVelocity;
        SavedPeriodCount = b.PeriodCount;
        SavedOscCount = b.OscCount;
    }

    void ZeroCounters() {
        FrameCount = PeriodCount = SavedPeriodCount = 0;
        OscCount = SavedOscCount = 0;
        RevolutionCount = SavedRevolutionCount = 0;
    }

    // The time starts again at 0.
    void ZeroTime() { FrameCount = PeriodCount = 0; }
    // Oscillations and revolutions start again at 0, in the checkpoint too.
    void ResetCounters() {
        OscCount = SavedOscCount = 0;
        RevolutionCount = SavedRevolutionCount = 0;
    }
    // The frames per period went from `before` to `after`: the part of the period already shown keeps its share.
    void ScaleFrameCount(int before, int after) {
        if (before != after && before > 0) FrameCount = FrameCount * after / before;
    }
    // The direction of motion, for the reversals to come, taken from the state now.
    void ResetReversals() { Reversals.Reset(Angle, AngVelocity); }
    // The angle goes to the glide start, rounded as it was noted.
    void PlaceAtGlideStart() { Angle = GlideStartAngle; }

    // Counts a reversal (and notes its turning angle) when the velocity changed sign.
    bool TestReversal(bool countIt = true) {
        if (!Reversals.Update(AngVelocity)) return false;
        if (countIt) OscCount += 0.5;
        Turning.Note(Angle);
        return true;
    }
};

} // namespace Core
