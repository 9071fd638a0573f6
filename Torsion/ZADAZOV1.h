#pragma once

// Free oscillations of a torsion pendulum: a balanced rotor on a spiral spring, optionally with viscous friction.
//
//     phi'' = -phi - gamma phi',      gamma = 1/Q with friction, 0 without
//
//   phi     deflection, rad (shown in degrees)
//   phi'    angular velocity in natural-frequency units
//   t       time in units of 1/omega0, so the natural period is 2 pi
//   Q       quality factor, at least 0.1
//
// Energies are scaled without the factor 1/2: E = phi^2 + phi'^2.

#include "Common/Core/ColorScheme.h"
#include "Common/Core/FreeRotorModel.h"
#include "Common/Lab/View/AnimatedModel.h"

namespace Torsion {

struct Session;

inline constexpr int CoarseStepsPerPeriod = 100; // steps of the look-ahead and of skipping
inline constexpr double TooHardDeg = 360;        // a look-ahead beyond this deserves a warning

using Maxima = Core::LookAheadMaxima;

class Model : public Core::FreeRotorModel {
public:
    using SessionType = Session;

    Model();

    // The parameters of the session, as typed there, turned into the model's numbers; the motion back at its start.
    void Apply(const Session& session);
    // The model at the program's defaults.
    void InitDefaults();

    bool TooHard() const { return StartMaxima().AngleDeg > TooHardDeg; }

    double ComputeAcceleration(double angle, double velocity) const { return -angle - DampingCoef() * velocity; }
    void Step(double& angle, double& velocity, const Core::StepConstants& k) const {
        Core::RungeKuttaStep(angle, velocity, k, [this](double x, double v) { return ComputeAcceleration(x, v); });
    }

    // Look-ahead of n periods from the checkpoint; the state is left at the checkpoint.
    Maxima LookAhead(int periods);

    // Each view step tests the reversal of the velocity, so the turning angles are exact to one step.
    void AdvanceSubframe();

    // Back to the initial conditions at time 0; a start at rest shows the initial deflection as a turning angle.
    void Restart();
    void AdvanceOnePeriod();
    void SkipPeriods(int periods); // from the checkpoint, then a new checkpoint
    // Steps of a print run's own size, nothing counted.
    void AdvanceSteps(int steps, const Core::StepConstants& k);
    // The motion as the windows' physics changes it.
    Core::MotionState& ViewMotion(Lab::MotionKey) { return State; }

    static const Core::ColorScheme Scheme;
};

} // namespace Torsion
