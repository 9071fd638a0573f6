#pragma once

// A rigid pendulum in the field of gravity, optionally with viscous friction: it oscillates or revolves.
//
//     phi'' = -sin phi - D phi',      D = 1/Q with friction, 0 without
//
//   phi     deflection from the lower equilibrium, rad, kept within [-pi, pi] (revolutions are counted)
//   phi'    angular velocity in units of omega0, the frequency of small oscillations
//   t       time in units of 1/omega0; one period T0 of small oscillations is 2 pi
//
// The energy measure e = phi'^2 + 2 (1 - cos phi) is 4 E / E_top: e = 4 is the separatrix between oscillations and
// revolutions, and an undamped motion reaches the speed sqrt(e). Without friction e is conserved, and the period of
// an oscillation of amplitude phi0 is 4 K(sin(phi0/2)) with K the complete elliptic integral of the first kind.

#include "Common/Core/ColorScheme.h"
#include "Common/Core/DisplayOptions.h"
#include "Common/Core/ModelBasics.h"
#include "Common/Core/MotionState.h"
#include "Common/Core/RungeKutta.h"
#include "Pendulum/PENDL1.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace Pendulum {

struct Model : Core::MotionState {
    std::string QualityText;
    std::string InitAngleText;
    std::string InitVelocityText;
    bool FrictionOn = true;

    double InvQ = 0;
    double DampingCoef = 0;
    double InitAngle = 0;
    double InitAngVelocity = 0;
    float InitEnergy = 0;

    // Maxima. Near the separatrix the scales are fixed (pi and 2) while the labels show the trial run's values.
    bool MaxByTrial = true;
    float RunMaxAngle = 0;
    float RunMaxAngVelocity = 0;
    float RunMaxEnergy = 0;
    float MaxAngle = 0;
    float MaxAngVelocity = 0;
    float MaxAngleDeg = 0;
    float MaxDeflectionDeg = 0; // "Maximal Deflection" labels
    float AxisMaxAngleDeg = 0;

    double ElapsedTime = 0; // natural periods

    Core::StepConstants View;
    Core::StepConstants Coarse;
    double TimePerStep = 0;
    Core::ViewTiming Timing;

    Core::DisplayOptions Options;
    bool DecimalComma = false;
    Core::FormCode LastFormCode = Core::FormCode::Tl;
    int TutorSection = 0;
    Core::Palette Colors;

    void InitDefaults();
    void RecomputeModel();

    double ComputeAcceleration(double angle, double velocity) const {
        return -std::sin(angle) - DampingCoef * velocity;
    }
    void Step(double& angle, double& velocity, const Core::StepConstants& k) const {
        Core::RungeKuttaStep(angle, velocity, k, [this](double x, double v) { return ComputeAcceleration(x, v); });
    }
    void StepCoarse(double& angle, double& velocity) const { Step(angle, velocity, Coarse); }
    // The two parts of the energy measure: U = 2 (1 - cos phi) and K = phi'^2.
    static double PotentialEnergy(double angle) { return 2 * (1 - std::cos(angle)); }
    static double KineticEnergy(double velocity) { return velocity * velocity; }
    static double EnergyMeasure(double angle, double velocity) {
        return KineticEnergy(velocity) + PotentialEnergy(angle);
    }

    // Brings the angle into [-pi, pi] by as many whole turns as it needs; returns the turns taken.
    static std::int64_t Wrap(double& angle);

    // Trial of n periods from the checkpoint (the state is not touched).
    void PrecomputeMaxima(int periods);
    void ComputeMaxima();

    void SetViewTiming(const Core::ViewTiming& timing);
    void AdvanceSubframe(); // steps with time, wrap and reversal bookkeeping
    bool EndFrame();
    void Restart();
    void Resume();
    void StepCoarseCounting();
    void AdvanceOnePeriod();
    void SkipPeriods(int periods);
    void AdvancePrintSteps();

    void SavePeriodStart() {
        MotionState::SavePeriodStart();
        ElapsedTime = double(PeriodCount);
    }
    void SetColorScheme();
    static const Core::ColorScheme Scheme;

private:
    float TrialPeakVelocity(int periods, double& x, double& v);
};

} // namespace Pendulum
