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
#include "Common/Core/DisplayOptions.h"
#include "Common/Core/ModelBasics.h"
#include "Common/Core/MotionState.h"
#include "Common/Core/RungeKutta.h"

#include <string>

namespace Torsion {

inline constexpr int CoarseStepsPerPeriod = 100; // steps of the look-ahead and of skipping
inline constexpr double TooHardDeg = 360;        // a look-ahead beyond this deserves a warning

struct Model : Core::MotionState {
    // Parameters as typed, one leading blank.
    std::string QualityText;
    std::string InitAngleText;
    std::string InitVelocityText;
    bool FrictionOn = true;

    // Derived by RecomputeModel.
    double InvQ = 0;
    double DampingCoef = 0;
    double InitAngle = 0; // rad
    double InitAngVelocity = 0;

    // Maxima of the look-ahead run (signed) and the displayed maxima.
    float RunMaxAngle = 0;
    float RunMaxAngVelocity = 0;
    float RunMaxEnergy = 0;
    float AxisMaxAngleDeg = 0;
    float MaxAngle = 0;
    float MaxAngVelocity = 0;
    float MaxAngleDeg = 0;
    float PrintMaxAngleDeg = 0;

    Core::StepConstants View;   // the animating view's step
    Core::StepConstants Coarse; // 2 pi / 100
    Core::ViewTiming Timing;

    Core::DisplayOptions Options;
    bool DecimalComma = false;
    Core::FormCode LastFormCode = Core::FormCode::Tl;
    int TutorSection = 0;
    Core::Palette Colors;

    void InitDefaults();
    void RecomputeModel();

    double ComputeAcceleration(double angle, double velocity) const { return -angle - DampingCoef * velocity; }
    void Step(double& angle, double& velocity, const Core::StepConstants& k) const {
        Core::RungeKuttaStep(angle, velocity, k, [this](double x, double v) { return ComputeAcceleration(x, v); });
    }
    void StepCoarse(double& angle, double& velocity) const { Step(angle, velocity, Coarse); }

    // Energies in the units of E above: the spring's phi^2 and the rotor's phi'^2; friction alone changes their sum.
    static double PotentialEnergy(double angle) { return angle * angle; }
    static double KineticEnergy(double velocity) { return velocity * velocity; }

    // Look-ahead of n periods from the checkpoint; the state is left at the checkpoint.
    void PrecomputeMaxima(int periods);
    void ComputeMaxima();
    bool TooHard() const { return AxisMaxAngleDeg > TooHardDeg; }

    // Animation: the view sets its timing, then advances sub-frames and ends frames. Each step tests the reversal of
    // the velocity, so the turning angles are exact to one step.
    void SetViewTiming(const Core::ViewTiming& timing);
    void AdvanceSubframe();
    bool EndFrame(); // true when the frame completed a period (the checkpoint moved)

    // Back to the initial conditions at time 0; a start at rest shows the initial deflection as a turning angle.
    void Restart();
    void AdvanceOnePeriod();
    void SkipPeriods(int periods); // from the checkpoint, then a new checkpoint
    void AdvancePrintSteps();      // one sub-frame of view steps, nothing counted

    void SetColorScheme();
    static const Core::ColorScheme Scheme;
};

} // namespace Torsion
