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
#include "Common/Lab/View/AnimatedModel.h"
#include "Common/Lab/View/TimerPace.h"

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

struct Session;

// What the model derives from the session's texts.
struct Constants {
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
};

class Model : private Core::MotionState {
public:
    using SessionType = Session;
    // The weights at time 0 and at every period start of the timed switches.
    static constexpr Inertia WeightsAtStart = Inertia::Large;

    // What the motion of a view does beside its course, as the view asks for it.
    enum class Course {
        // Every return to the period start puts the weights out.
        Plain,
        // A return to the period start puts the weights where they stood at the last period start this course ran
        // through (in manual mode they may be in, and the velocity kept there belongs to them); a return at time 0
        // notes a start from rest as a turning angle, as a restart does.
        KeepingWeights,
        // A timed period's end runs the periodicity tests (TestPeriodicity), and a restart forgets what they found.
        TestingPeriodicity,
    };

    // The model at the session's values, with the views' default timing.
    void InitDefaults(const Session& s);
    // The constants from the session's texts, and the motion back at its initial conditions.
    void Apply(const Session& s);
    // New initial conditions from the session's texts, the motion left as it is.
    void SetInitialConditions(const Session& s);

    const Core::MotionState& Motion() const { return *this; }
    const Constants& Values() const { return K; }
    double Depth() const { return K.Depth; }
    double ExcitationPeriod() const { return K.ExcitationPeriod; }
    double ExcitationFrequency() const { return K.ExcitationFrequency; }
    double StiffnessCoef() const { return K.StiffnessCoef; }
    double DampingCoef() const { return K.DampingCoef; }
    double InitAngle() const { return K.InitAngle; }
    double InitAngVelocity() const { return K.InitAngVelocity; }
    Inertia InertiaState() const { return Weights; }
    double InverseInertia() const { return InverseJ; } // J0/J of the current half period
    const Core::SectionRing<512, 6>& Records() const { return Ring; }
    const Core::ViewTiming& Timing() const { return FrameTiming; }
    int CoarseStepsPerHalf() const { return CoarsePerHalf; }
    // The maxima of the last look-ahead, which the Options dialog offers as the automatic scales.
    const Core::LookAheadMaxima& LastMaxima() const { return Maxima; }
    bool Broken() const { return BrokenFlag; }
    void SetBroken(bool broken) { BrokenFlag = broken; }
    bool PeriodicFromStart() const { return Periodic; }
    bool SteadyReached() const { return Steady; }
    // A motion from now on that is known periodic from its start (a built-in or prepared example) or steady, or no
    // more known periodic (a restart, a change to manual modulation).
    void MarkPeriodicFromStart() { Periodic = true; }
    void MarkSteady() { Steady = true; }
    void ForgetPeriodicity() { Periodic = Steady = false; }
    // The session's values for a case known periodic from its start (a prepared example of the spectrum, its
    // stand-in case): applied, the maxima of a capped look-ahead over `lookAheadPeriods` periods kept for the scales,
    // and the motion marked periodic from its start.
    void ApplyPeriodicCase(const Session& s, int lookAheadPeriods);

    double ComputeAcceleration(double angle, double velocity) const {
        return (-K.StiffnessCoef * angle - K.DampingCoef * velocity) * InverseJ;
    }
    void Step(double& angle, double& velocity, const Core::StepConstants& k) const {
        Core::RungeKuttaStep(angle, velocity, k, [this](double x, double v) { return ComputeAcceleration(x, v); });
    }
    // The energy as the views show it, each term rounded to single precision; the look-ahead keeps the terms whole.
    double Energy(double angle, double velocity) const {
        return double(float(KineticEnergy(velocity))) + double(float(PotentialEnergy(angle)));
    }
    double KineticEnergy(double velocity) const { return velocity * velocity / InverseJ; }
    double PotentialEnergy(double angle) const { return K.StiffnessCoef * angle * angle; }

    // The switching rule; the velocity jumps only when the inertia really changes.
    void SetInertia(Inertia to);
    void ToggleInertia() { SetInertia(Weights == Inertia::Large ? Inertia::Small : Inertia::Large); }

    // A coarse run of `periods` periods from the checkpoint with the weights out, and its maxima (the velocity in the
    // integrator's unit); the capped one stops just past the break limit. The motion is left where the run ends.
    Core::LookAheadMaxima LookAhead(int periods) { return RunLookAhead(periods, false); }
    Core::LookAheadMaxima LookAheadCapped(int periods) { return RunLookAhead(periods, true); }
    // The same from a start of the caller's, which becomes the checkpoint.
    Core::LookAheadMaxima LookAheadFrom(double angle, double velocity, int periods);

    void SetViewTiming(const Core::ViewTiming& timing);
    void AdvanceSubframe();
    // The timed switches (unless the weights move by hand), the period count and the checkpoint; then what the
    // course does at a period's end.
    bool EndFrame(bool manual = false, Course course = Course::Plain);
    // A sub-frame of a replayed cycle: the weights move in at the half period and out at its end, by sub-frames,
    // which divide the period evenly.
    void AdvanceReplaySubframe();
    // A frame of a replayed cycle: frames and periods counted, nothing recorded and no checkpoint taken.
    bool EndReplayFrame();
    // A return to the checkpoint while a cycle is replayed: the state and the counters of the checkpoint as the other
    // views left it, the weights as they stand.
    void ReturnInReplay(double /*startAngle*/, double /*startVelocity*/) { RestorePeriodStart(); }
    // The break limit: past it after a frame, the motion stops and is kept broken until a restart or new inputs.
    bool PastBreakOnFrame() const { return std::fabs(Angle) > BreakLimit; }
    // The views' timer at the chosen speed, in ms.
    static constexpr Lab::TimerPace Pace{.Interval = 3, .PerNotch = -1};
    // The views count the oscillations to a tenth: "7.0", "7.5".
    static constexpr const char* OscCountPattern = "##0.0";
    // Where the device draws the weights on the rod: out, and in as far as keeps the rotor's radius of gyration in
    // the ratio sqrt((1-m)/(1+m)).
    static constexpr float WeightsOut = 0.8F;
    float WeightsPos() const { return Weights == Inertia::Small ? WeightsOut * K.WeightRadiusRatio : WeightsOut; }
    // From the initial conditions at time 0; a start from rest notes its deflection as the first turning angle.
    void Restart(Course course = Course::Plain);
    // A start from rest off the equilibrium: the initial deflection is a turning angle.
    void NoteRestingStart();
    // A motion at rest off the equilibrium: its angle is a turning angle.
    void NoteIfAtRest();
    // Back at the checkpoint with the weights `at` the period start (out unless they were moved in by hand), the
    // velocity as kept there.
    void BackToPeriodStart(Inertia at = Inertia::Large);
    // Back at the checkpoint with the weights where the course puts them.
    void BackToPeriodStart(Course course) {
        BackToPeriodStart(course == Course::KeepingWeights ? KeptWeights : WeightsAtStart);
    }
    // The same for a view that goes on from there: the turning angles shown belonged to the partial period.
    void Resume(Course course = Course::Plain);
    // The start of a replayed cycle: the state given, weights out, frames counted from zero.
    void StartReplay(double angle, double velocity);
    void AdvanceOnePeriod();
    // One period of a skip, from weights out on the timed switches, which becomes the checkpoint; false, and the
    // checkpoint left as it was, once the angle has passed the break limit.
    bool SkipOnePeriod(Course course = Course::Plain);
    // After a skip that passed the break limit, back at the checkpoint before the break: the skip shows none of the
    // turning angles it passed, broken or whole, so they are empty until the next turning point.
    void EndBrokenSkip() { Turning.Clear(); }
    bool SkipPeriods(int periods);
    // The checkpoint at the start of a period.
    void SavePeriodStart() { MotionState::SavePeriodStart(); }
    // The periodicity tests at the end of a timed period, on the record just written: in the first five periods
    // whether the state after the switch repeats the initial one or its mirror image (PeriodicFromStart; only for a
    // start of more than half a radian or half a unit of velocity), later whether the period-end state repeats the
    // one two periods before, which accepts a period of one or two modulation periods (SteadyReached). A state
    // repeats when both its angle and its velocity do: their distance, in the norm of the energy T^2 phi^2 + phi'^2,
    // is below `tolerance` times the size of the state compared with, in single precision. A decaying or growing
    // motion changes its size by the same factor every period, however small it has become, so it never passes.
    // True once either flag is set.
    bool TestPeriodicity(float tolerance = PeriodicityTolerance);
    // The relative tolerance of the periodicity tests.
    static constexpr float PeriodicityTolerance = 0.003F;
    void AdvancePrintSteps();
    // Two modulation periods from (angle, velocity) at a period start, weights out, in 4 x stepsPerHalf steps; the
    // samples at the switches hold the velocity before the jump. The model's own state is left alone.
    Core::CycleSamples SampleCycle(double angle, double velocity, int stepsPerHalf) const;

    static const Core::ColorScheme Scheme;

    // The motion's bookkeeping that the views share (where the next glide starts, the turning angles shown), which
    // the views reach through their physics alone.
    Core::MotionState& ViewMotion(Lab::MotionKey) { return *this; }

private:
    void SetCoarseSteps();
    Core::LookAheadMaxima RunLookAhead(int periods, bool capped);
    void SwitchRecorded(Inertia to, RecordChannel angleChannel);
    // Whether (angle, velocity) is within `tolerance` of the reference state, relative to the reference's size.
    bool Repeats(double angle, double velocity, double refAngle, double refVelocity, float tolerance) const;

    Constants K;
    bool BrokenFlag = false;
    bool Periodic = false;
    bool Steady = false;
    Inertia Weights = Inertia::Large;
    // The weights at the last period start that the course keeping them ran through.
    Inertia KeptWeights = WeightsAtStart;
    double InverseJ = 1;
    Core::LookAheadMaxima Maxima;
    Core::SectionRing<512, 6> Ring;
    Core::StepConstants View;
    Core::StepConstants Coarse;
    int CoarsePerHalf = 0;
    Core::ViewTiming FrameTiming;
    int ReplaySubframe = 0; // sub-frames into the modulation period of a replayed cycle
};

} // namespace Gorvel
