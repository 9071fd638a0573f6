#pragma once

// The torsion pendulum damped by dry (Coulomb) friction, optionally also by viscous friction.
//
//     phi'' = -phi - Delta sgn(phi') - gamma phi',      sgn(0) = 0,   gamma = 1/Q with viscous friction, else 0
//
//   phi     deflection, rad (shown in degrees)
//   phi'    angular velocity in natural-frequency units
//   t       time in units of 1/omega0; the natural period is 2 pi
//   Delta   half-width of the dead zone, rad: the dry-friction torque over the spring constant
//
// Energies are scaled without the factor 1/2, E = phi^2 + phi'^2; dry friction takes 2 Delta of E for every radian
// the rotor travels.
//
// Inside the dead zone static friction can hold the rotor anywhere. The fixed-step integration does nothing special at
// the jump of the friction term; a stop rule ends the motion once the rotor is slow inside the dead zone: before a
// step h when |phi| <= Delta and the velocity would reverse within the step (|phi'| <= h |phi''|), and after a step
// when |phi'| is below the stop velocity. So no step can carry a resting rotor across its rest point.

#include "Common/Core/ColorScheme.h"
#include "Common/Core/FreeRotorModel.h"
#include "Common/Lab/View/AnimatedModel.h"

#include <cmath>

namespace Dry {

struct Session;

inline constexpr int CoarseStepsPerPeriod = 100;

using Maxima = Core::LookAheadMaxima;

class Model : public Core::FreeRotorModel {
public:
    using SessionType = Session;

    Model();

    // The parameters of the session, as typed there, turned into the model's numbers; the motion back at its start.
    void Apply(const Session& session);
    // The model at the program's defaults.
    void InitDefaults();

    double DeadZone() const { return DeadZone_; } // rad
    // The animated motion (views, printing) has come to rest.
    bool Stopped() const { return Stopped_; }

    double ComputeAcceleration(double angle, double velocity) const {
        return -angle - DeadZone_ * Core::Sgn(velocity) - DampingCoef() * velocity;
    }
    void Step(double& angle, double& velocity, const Core::StepConstants& k) const {
        Core::RungeKuttaStep(angle, velocity, k, [this](double x, double v) { return ComputeAcceleration(x, v); });
    }
    // Whether the rotor at (angle, velocity) comes to rest before a step h.
    bool StopsWithin(double angle, double velocity, double h) const {
        return std::fabs(angle) <= DeadZone_ &&
               std::fabs(velocity) <= h * std::fabs(ComputeAcceleration(angle, velocity));
    }

    void AdvanceOnePeriod(); // ends early when the rotor stops
    // Look-ahead of n periods from the checkpoint; leaves the state at the end of the run.
    Maxima LookAhead(int periods);

    // View steps with the stop rule; a stopped rotor stays where it is and its rest angle counts as a turning angle.
    void AdvanceSubframe();
    void Restart();
    void SkipPeriods(int periods);
    void AdvancePrintSteps();

    // The windows' physics alone drives the motion through these, with the rules of the rest.
    Core::MotionState& ViewMotion(Lab::MotionKey) { return State; }
    // After the periods of a skip: a rotor that came to rest in them stays at rest, its rest angle a turning angle.
    void EndSkip(Lab::MotionKey) { KeepRestOfSkip(); }
    // The rest forgotten, so that the next view step tests the stop rule anew (a view that starts its curves again).
    void Release(Lab::MotionKey) { Stopped_ = false; }
    // The rotor put at rest at an angle inside the dead zone, where static friction holds it; the angle is its
    // turning angle and the checkpoint.
    void PlaceAtRest(double angle, Lab::MotionKey);

    static const Core::ColorScheme Scheme;

private:
    void KeepRestOfSkip();
    // One coarse step of the state, with the coarse stop rule first.
    void StepCoarse();
    bool ViewStep();

    double DeadZone_ = 0; // rad
    double StopVelocity = 0.001;
    bool Stopped_ = false;
    bool CoarseStopped = false; // the coarse integrator (skip, look-ahead) has stopped
};

} // namespace Dry
