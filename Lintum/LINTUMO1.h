#pragma once

// A torsion pendulum whose moment of inertia is modulated sinusoidally: two weights slide symmetrically along the
// rod, at the distance u = 1 + m sin tau relative to their mean, so that J = J0 u^2.
//
//     dphi/dtau = L / u^2
//     dL/dtau   = -T^2 phi - (T/Q) L / u^2
//
//   tau     modulation phase omega t: one modulation period is 2 pi
//   T       modulation period in natural periods T0 of the pendulum with its weights at the mean position
//   m       modulation depth, 0 <= m <= 0.8
//   phi     deflection, rad; L = u^2 dphi/dtau the angular momentum over J0 (a velocity v0 in natural units is
//           dphi/dtau = v0 T)
//   Q       quality factor (no damping term without friction)
//
// The pair (phi, L) is integrated, so no derivative of the inertia is needed. Where the weights come close in, the
// motion is fastest (frequency T/(1-m)) and the damping strongest (rate T/(Q (1-m)^2)); every step is subdivided so
// that these stay below 0.1 per step, which keeps strongly damped motions decaying.
// Energies are scaled without 1/2: E = (dphi/dtau) L + T^2 phi^2.

#include "Common/Core/ColorScheme.h"
#include "Common/Core/ModelBasics.h"
#include "Common/Core/MotionState.h"
#include "Common/Core/RungeKutta.h"
#include "Common/Core/SectionRing.h"

#include <cmath>
#include <vector>

namespace Lintum {

inline constexpr double BreakLimit = 6;        // rad
inline constexpr double MaxPhasePerStep = 0.1; // largest rate times step of any subdivided step
inline constexpr int SkipStepsPerPeriod = 960;

// A step of h cut into Count equal parts.
struct SubdividedStep {
    Core::StepConstants Part;
    int Count = 1;
};

// A cycle of two modulation periods sampled at every step: samples 0 .. N, sample N two periods after sample 0.
struct CycleSamples {
    std::vector<double> Angles, Velocities;
};

struct Session;

struct Model : Core::MotionState {
    double Depth = 0;
    double ExcitationPeriod = 0;
    double ExcitationFrequency = 0;
    double InvQ = 0;
    double DampingCoef = 0;   // T/Q
    double StiffnessCoef = 0; // T^2
    float WeightsScale = 0;
    double InitAngle = 0;
    double InitAngVelocity = 0;

    // The phase and the inertia lie before the momentum: a compiler that writes neighbouring members with one paired
    // store would otherwise tie the phase to the momentum, the last value a step computes, and the next step's sine
    // could not start until the whole step had finished.
    double ExcitationPhase = 0;
    double WeightsDistance = 1; // u
    double InertiaRatio = 1;    // u^2
    double AngMomentum = 0;

    float RunMaxAngle = 0;
    float RunMaxAngleDeg = 0;
    float RunMaxAngVelocity = 0;
    float RunMaxEnergy = 0;

    bool Broken = false;
    bool SteadyReached = false;

    Core::SectionRing<512> Poincare;

    SubdividedStep View;
    SubdividedStep Coarse;
    Core::ViewTiming Timing;

    // The model at the session's values, with the views' default timing.
    void InitDefaults(const Session& s);
    // The constants from the session's texts, and the motion back at its initial conditions.
    void Apply(const Session& s);

    // One step of h (subdivided) of (Angle, AngMomentum) and the phase; AngVelocity follows.
    void Step(const SubdividedStep& step);
    SubdividedStep Subdivide(double h) const;
    double Energy() const {
        return double(float(AngVelocity * AngMomentum)) + double(float(StiffnessCoef * Angle * Angle));
    }

    void PrecomputeMaxima(int periods) { LookAhead(periods, false); }
    void PrecomputeMaximaCapped(int periods) { LookAhead(periods, true); }

    void SetViewTiming(const Core::ViewTiming& timing);
    void AdvanceSubframe();
    bool EndFrame();
    bool PastBreak() const { return std::fabs(Angle) > BreakLimit; }
    // The views' timer at the chosen speed, in ms.
    static int TimerInterval(int speed) { return 6 - 2 * speed; }
    // The views show the count of oscillations by the default conversion: "7", "7.5", ".5".
    static constexpr const char* OscCountPattern = nullptr;
    // Where the device draws the weights on the rod.
    float WeightsPos() const { return float(WeightsDistance) * WeightsScale; }
    void Restart();
    void Resume(); // the checkpoint, at the start of a period where u = 1
    void AdvanceOnePeriod();
    bool SkipPeriods(int periods);
    void AdvancePrintSteps();
    // Two modulation periods from (angle, velocity dphi/dtau) at a period start in `steps` steps (each subdivided as
    // the motion needs). The model's own state is left alone.
    CycleSamples SampleCycle(double angle, double velocity, int steps) const;
    // The state at a period start, where u = 1.
    void StartPeriodAt(double angle, double velocity);

    static const Core::ColorScheme Scheme;

private:
    void RecordPeriod();
    void LookAhead(int periods, bool capped);
};

} // namespace Lintum
