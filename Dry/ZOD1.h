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
// Inside the dead zone static friction can hold the rotor anywhere. The fixed-step integration does nothing special at
// the jump of the friction term; a stop rule ends the motion once the rotor is slow inside the dead zone: before a
// step h when |phi| <= Delta and the velocity would reverse within the step (|phi'| <= h |phi''|), and after a step
// when |phi'| is below the stop velocity. So no step can carry a resting rotor across its rest point.

#include "Common/Core/ColorScheme.h"
#include "Common/Core/DisplayOptions.h"
#include "Common/Core/ModelBasics.h"
#include "Common/Core/MotionState.h"
#include "Common/Core/RungeKutta.h"

#include <cmath>
#include <string>

namespace Dry {

inline constexpr int CoarseStepsPerPeriod = 100;

struct Model : Core::MotionState {
    std::string DeadZoneText;
    std::string QualityText;
    std::string InitAngleText;
    std::string InitVelocityText;
    bool FrictionOn = false; // viscous friction

    double DeadZone = 0; // rad
    double StopVelocity = 0.001;
    double InvQ = 0;
    double DampingCoef = 0;
    double InitAngle = 0;
    double InitAngVelocity = 0;

    bool Stopped = false;       // the animated motion (views, printing) has come to rest
    bool CoarseStopped = false; // the coarse integrator (skip, look-ahead) has

    float RunMaxAngle = 0;
    float RunMaxAngVelocity = 0;
    float RunMaxEnergy = 0;
    float AxisMaxAngleDeg = 0;
    float MaxAngle = 0;
    float MaxAngVelocity = 0;
    float MaxAngleDeg = 0;
    float PrintMaxAngleDeg = 0;

    Core::StepConstants View;
    Core::StepConstants Coarse;
    Core::ViewTiming Timing;

    Core::DisplayOptions Options;
    bool DecimalComma = false;
    Core::FormCode LastFormCode = Core::FormCode::Tl;
    int TutorSection = 0;
    Core::Palette Colors;

    void InitDefaults();
    void RecomputeModel();

    double ComputeAcceleration(double angle, double velocity) const {
        return -angle - DeadZone * Core::Sgn(velocity) - DampingCoef * velocity;
    }
    void Step(double& angle, double& velocity, const Core::StepConstants& k) const {
        Core::RungeKuttaStep(angle, velocity, k, [this](double x, double v) { return ComputeAcceleration(x, v); });
    }
    // Energies without the factor 1/2: the spring's phi^2 and the rotor's phi'^2. Dry friction takes 2 DeadZone of
    // their sum for every radian the rotor travels.
    static double PotentialEnergy(double angle) { return angle * angle; }
    static double KineticEnergy(double velocity) { return velocity * velocity; }
    // Whether the rotor at (angle, velocity) comes to rest before a step h.
    bool StopsWithin(double angle, double velocity, double h) const {
        return std::fabs(angle) <= DeadZone &&
               std::fabs(velocity) <= h * std::fabs(ComputeAcceleration(angle, velocity));
    }

    // One coarse step of the state, with the coarse stop rule first.
    void StepCoarse();
    void AdvanceOnePeriod(); // ends early when the rotor stops
    // Look-ahead of n periods from the checkpoint; leaves the state at the end of the run.
    void PrecomputeMaxima(int periods);

    void SetViewTiming(const Core::ViewTiming& timing);
    // View steps with the stop rule; a stopped rotor stays where it is and its rest angle counts as a turning angle.
    void AdvanceSubframe();
    bool EndFrame();
    void Restart();
    void SkipPeriods(int periods);
    // After the periods of a skip: a rotor that came to rest in them stays at rest, its rest angle a turning angle.
    void EndSkip();
    void AdvancePrintSteps();

    void SetColorScheme();
    static const Core::ColorScheme Scheme;

private:
    bool ViewStep();
};

} // namespace Dry
