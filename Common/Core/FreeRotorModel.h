// What the models of a freely swinging rotor (torsion, dry friction) keep alike: the state of the motion, the view's
// and the coarse step, the friction and initial conditions they were set to, and the maxima of their first period.
// Each model derives from it, integrates with its own equation and states its own rules; the windows read it here.
#pragma once

#include "Common/Core/ModelBasics.h"
#include "Common/Core/MotionState.h"
#include "Common/Core/RungeKutta.h"

#include <cmath>
#include <string_view>

namespace Core {

class FreeRotorModel {
public:
    const MotionState& Motion() const { return State; }
    const ViewTiming& Timing() const { return ViewTiming_; }
    bool FrictionOn() const { return Friction; }
    double InvQ() const { return InvQ_; }
    double DampingCoef() const { return DampingCoef_; }
    double InitAngle() const { return InitAngle_; } // rad
    double InitAngVelocity() const { return InitAngVelocity_; }
    // The largest deflection and velocity of the first period, the initial conditions included, signed.
    float MaxAngle() const { return MaxAngle_; }
    float MaxAngVelocity() const { return MaxAngVelocity_; }
    float MaxAngleDeg() const { return MaxAngleDeg_; }
    // The look-ahead of one period from the start, run when the model took its parameters.
    const LookAheadMaxima& StartMaxima() const { return Start; }

    // Energies without the factor 1/2: the spring's phi^2 and the rotor's phi'^2.
    static double PotentialEnergy(double angle) { return angle * angle; }
    static double KineticEnergy(double velocity) { return velocity * velocity; }

    // Animation: the window's physics sets the timing for the window's time step (a print run sets its own), then
    // advances sub-frames and ends frames.
    void SetViewTiming(const ViewTiming& timing) {
        ViewTiming_ = timing;
        View = StepConstants::For(timing.Step());
    }
    // The end of a frame; true when it completed a period (the checkpoint moved).
    bool EndFrame() {
        if (++State.FrameCount < ViewTiming_.FramesPerPeriod) return false;
        State.FrameCount = 0;
        ++State.PeriodCount;
        State.SavePeriodStart();
        return true;
    }
    void SavePeriodStart() { State.SavePeriodStart(); }
    // Back to the checkpoint; a view that goes on from it has nothing else to drop.
    void BackToPeriodStart() { State.RestorePeriodStart(); }
    void Resume() { BackToPeriodStart(); }

protected:
    FreeRotorModel(int coarseStepsPerPeriod, const ViewTiming& timing)
        : Coarse(StepConstants::For(TwoPi / coarseStepsPerPeriod)) {
        SetViewTiming(timing);
    }

    // The friction and the initial conditions as typed; the checkpoint at the start, ready for the look-ahead.
    void TakeConditions(bool friction, std::string_view quality, std::string_view angle, std::string_view velocity) {
        Friction = friction;
        InvQ_ = Friction ? 1 / TextValue(quality) : 0;
        DampingCoef_ = InvQ_;
        InitAngle_ = RadPerDeg * TextValue(angle);
        InitAngVelocity_ = TextValue(velocity);
        State.SavedAngle = InitAngle_;
        State.SavedAngVelocity = InitAngVelocity_;
    }
    // The maxima of the first period from the look-ahead, the initial conditions included.
    void TakeStartMaxima(const LookAheadMaxima& run) {
        Start = run;
        MaxAngle_ = std::fabs(InitAngle_) > std::fabs(run.Angle) ? float(InitAngle_) : run.Angle;
        MaxAngVelocity_ =
            std::fabs(InitAngVelocity_) > std::fabs(run.AngVelocity) ? float(InitAngVelocity_) : run.AngVelocity;
        MaxAngleDeg_ = float(MaxAngle_ * DegPerRad);
    }
    // The motion at the initial conditions, frames uncounted.
    void ResetToStart() {
        State.FrameCount = 0;
        State.Angle = State.SavedAngle = InitAngle_;
        State.AngVelocity = State.SavedAngVelocity = InitAngVelocity_;
        State.Reversals.Reset(State.Angle, State.AngVelocity);
    }

    MotionState State;
    StepConstants View;   // the animating view's step
    StepConstants Coarse; // the step of the look-ahead and of skipping
    ViewTiming ViewTiming_;

private:
    bool Friction = false;
    double InvQ_ = 0;
    double DampingCoef_ = 0;
    double InitAngle_ = 0;
    double InitAngVelocity_ = 0;
    LookAheadMaxima Start;
    float MaxAngle_ = 0;
    float MaxAngVelocity_ = 0;
    float MaxAngleDeg_ = 0;
};

} // namespace Core
