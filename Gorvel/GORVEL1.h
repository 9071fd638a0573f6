#pragma once

// A torsion pendulum whose moment of inertia is switched by a square wave: two weights on the rotor's rod are out,
// J = J0 (1 + m), in the first half of every modulation period and in, J = J0 (1 - m), in the second.
//
//     phi'' = (J0/J) (-T^2 phi - (T/Q) phi')
//
//   tau     modulation phase 2 pi t / T_mod: one modulation period is 2 pi
//   T       modulation period in natural periods T0 of the pendulum with moment J0
//   m       modulation depth, 0 <= m <= 0.8
//   phi     deflection, rad; phi' = d phi / d tau (a velocity u in natural units is phi' = u T)
//   Q       quality factor for J0 (no damping term without friction)
//
// At a switch the angle is continuous and the angular momentum J phi' is conserved, so the velocity jumps by the
// ratio of the moments: by (1+m)/(1-m) when the weights move in, by (1-m)/(1+m) when they move out.
// Energies are scaled without 1/2: E = (J/J0) phi'^2 + T^2 phi^2.

#include "Common/Core/ColorScheme.h"
#include "Common/Core/ModelBasics.h"
#include "Common/Core/MotionState.h"
#include "Common/Core/RungeKutta.h"
#include "Common/Core/SectionRing.h"

#include <cmath>
#include <vector>

namespace Gorvel {

inline constexpr double BreakLimit = 6; // rad

enum class Inertia { Small = -1, Large = 1 }; // weights in, weights out

// The switch records, one entry per period for both switches.
enum RecordChannel : std::size_t {
    HalfPeriodAngles,
    HalfPeriodVelocities,
    HalfPeriodVelocitiesAfter,
    PoincareAngles,
    PoincareVelocities,
    PoincareVelocitiesAfter,
};

// A cycle of two modulation periods sampled at every step: samples 0 .. N, sample N two periods after sample 0.
struct CycleSamples {
    std::vector<double> Angles, Velocities;
};

struct Session;

struct Model : Core::MotionState {
    bool Broken = false;
    bool PeriodicFromStart = false;
    bool SteadyReached = false;

    double Depth = 0;
    double ExcitationPeriod = 0;
    double ExcitationFrequency = 0;
    double StiffnessCoef = 0; // T^2
    double DampingCoef = 0;   // T/Q
    double InvOnePlusDepth = 0;
    double InvOneMinusDepth = 0;
    float WeightRadiusRatio = 1;
    double NaturalFreqLarge = 0;
    double NaturalFreqSmall = 0;
    double NaturalFreqMean = 0;
    double NaturalFreqDiff = 0;
    double SqrtMean = 0;
    double BoundaryCoef = 0;
    double InitAngle = 0;
    double InitAngVelocity = 0;

    Inertia InertiaState = Inertia::Large;
    double InverseInertia = 1; // J0/J of the current half period

    float RunMaxAngle = 0;
    float RunMaxAngleDeg = 0;
    float RunMaxAngVelocity = 0;
    float RunMaxEnergy = 0;

    Core::SectionRing<512, 6> Records;

    Core::StepConstants View;
    Core::StepConstants Coarse;
    int CoarseStepsPerHalf = 0;
    Core::ViewTiming Timing;

    // The model at the session's values, with the views' default timing.
    void InitDefaults(const Session& s);
    // The constants from the session's texts, and the motion back at its initial conditions.
    void Apply(const Session& s);

    double ComputeAcceleration(double angle, double velocity) const {
        return (-StiffnessCoef * angle - DampingCoef * velocity) * InverseInertia;
    }
    void Step(double& angle, double& velocity, const Core::StepConstants& k) const {
        Core::RungeKuttaStep(angle, velocity, k, [this](double x, double v) { return ComputeAcceleration(x, v); });
    }
    double Energy(double angle, double velocity) const {
        return double(float(velocity * velocity / InverseInertia)) + double(float(StiffnessCoef * angle * angle));
    }

    // The switching rule; the velocity jumps only when the inertia really changes.
    void SetInertia(Inertia to);
    void ToggleInertia() { SetInertia(InertiaState == Inertia::Large ? Inertia::Small : Inertia::Large); }

    void PrecomputeMaxima(int periods) { LookAhead(periods, false); }
    void PrecomputeMaximaCapped(int periods) { LookAhead(periods, true); }

    void SetViewTiming(const Core::ViewTiming& timing);
    void AdvanceSubframe();
    // The timed switches (unless the weights move by hand), the period count and the checkpoint.
    bool EndFrame(bool manual = false);
    bool PastBreak() const { return std::fabs(Angle) > BreakLimit; }
    // The views' timer at the chosen speed, in ms.
    static int TimerInterval(int speed) { return 3 - speed; }
    // The views count the oscillations to a tenth: "7.0", "7.5".
    static constexpr const char* OscCountPattern = "##0.0";
    // Where the device draws the weights on the rod: out, and in as far as keeps the rotor's radius of gyration in
    // the ratio sqrt((1-m)/(1+m)).
    static constexpr float WeightsOut = 0.8F;
    float WeightsPos() const { return InertiaState == Inertia::Small ? WeightsOut * WeightRadiusRatio : WeightsOut; }
    void Restart();
    void Resume();
    void AdvanceOnePeriod();
    bool SkipPeriods(int periods);
    // The periodicity tests at the end of a timed period, on the record just written: in the first five periods
    // whether the state after the switch repeats the initial one (PeriodicFromStart), later whether the period-end
    // angle repeats the one two periods before, which accepts a period of one or two modulation periods
    // (SteadyReached). Relative differences below `tolerance`, in single precision. True once either flag is set.
    bool TestPeriodicity(float tolerance);
    void AdvancePrintSteps();
    // Two modulation periods from (angle, velocity) at a period start, weights out, in 4 x stepsPerHalf steps; the
    // samples at the switches hold the velocity before the jump. The model's own state is left alone.
    CycleSamples SampleCycle(double angle, double velocity, int stepsPerHalf) const;

    static const Core::ColorScheme Scheme;

private:
    void SetCoarseSteps();
    void LookAhead(int periods, bool capped);
    void SwitchRecorded(Inertia to, RecordChannel angleChannel);
};

} // namespace Gorvel
