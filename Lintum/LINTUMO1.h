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
#include "Common/Lab/View/AnimatedModel.h"
#include "Common/Lab/View/TimerPace.h"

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

struct Session;

// What the model derives from the session's texts.
struct Constants {
    double Depth = 0;
    double ExcitationPeriod = 0;
    double ExcitationFrequency = 0;
    double InvQ = 0;
    double DampingCoef = 0;   // T/Q
    double StiffnessCoef = 0; // T^2
    float WeightsScale = 0;
    double InitAngle = 0;
    double InitAngVelocity = 0;
};

class Model : private Core::MotionState {
public:
    using SessionType = Session;

    // What the motion of a view does beside its course, as the view asks for it.
    enum class Course {
        Plain,
        // A return at time 0 notes a start from rest as a turning angle, as a restart does.
        NotingRestOnReturn,
        // A period's end that repeats the start before it (RepeatsPeriodStart) marks the motion steady, and a skip
        // past the break limit goes back to the last period start within it at once.
        TestingSteadiness,
    };
    // The relative tolerance of the steady test.
    static constexpr float SteadyTolerance = 0.005F;
    // Whether a period's end repeats the period start before it, up to the sign: both |angle| and |velocity| differ
    // by less than the tolerance of (value + 0.1), in single precision.
    static bool RepeatsPeriodStart(double angle, double velocity, double startAngle, double startVelocity);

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
    double InvQ() const { return K.InvQ; }
    double StiffnessCoef() const { return K.StiffnessCoef; }
    double DampingCoef() const { return K.DampingCoef; }
    double InitAngle() const { return K.InitAngle; }
    double InitAngVelocity() const { return K.InitAngVelocity; }
    double ExcitationPhase() const { return ModPhase; }
    double WeightsDistance() const { return Distance; } // u
    double InertiaRatio() const { return Ratio; }       // u^2
    double AngMomentum() const { return Momentum; }
    const Core::SectionRing<512>& Poincare() const { return Ring; }
    const Core::ViewTiming& Timing() const { return FrameTiming; }
    // The maxima of the last look-ahead, which the Options dialog offers as the automatic scales.
    const Core::LookAheadMaxima& LastMaxima() const { return Maxima; }
    bool Broken() const { return BrokenFlag; }
    void SetBroken(bool broken) { BrokenFlag = broken; }
    bool SteadyReached() const { return Steady; }
    // The motion is known steady from now on (a period that repeated its start, a prepared example), or no more.
    void MarkSteady() { Steady = true; }
    void ForgetSteady() { Steady = false; }
    // A steady motion is this model's one periodicity.
    void ForgetPeriodicity() { ForgetSteady(); }
    // The session's values for a case known steady (a prepared example of the spectrum): applied, the maxima of a
    // capped look-ahead over `lookAheadPeriods` periods kept for the scales, and the motion marked steady.
    void ApplyPeriodicCase(const Session& s, int lookAheadPeriods) {
        Apply(s);
        LookAheadCapped(lookAheadPeriods);
        MarkSteady();
    }

    // One step of h (subdivided) of (Angle, AngMomentum) and the phase; AngVelocity follows.
    void Step(const SubdividedStep& step);
    SubdividedStep Subdivide(double h) const;
    // The energy as the views show it, each term rounded to single precision; the look-ahead keeps the terms whole.
    double Energy() const { return double(float(KineticEnergy())) + double(float(PotentialEnergy())); }
    double KineticEnergy() const { return AngVelocity * Momentum; }
    double PotentialEnergy() const { return K.StiffnessCoef * Angle * Angle; }

    // A coarse run of `periods` periods from the checkpoint, and its maxima (the velocity dphi/dtau); the capped one
    // stops just past the break limit. The motion is back at the checkpoint afterwards.
    Core::LookAheadMaxima LookAhead(int periods) { return RunLookAhead(periods, false); }
    Core::LookAheadMaxima LookAheadCapped(int periods) { return RunLookAhead(periods, true); }
    // The same from a start of the caller's, which becomes the checkpoint.
    Core::LookAheadMaxima LookAheadFrom(double angle, double velocity, int periods);

    void SetViewTiming(const Core::ViewTiming& timing);
    void AdvanceSubframe();
    // The period count, the record and the checkpoint at a period's end; then what the course does there.
    bool EndFrame(Course course = Course::Plain);
    // A sub-frame of a replayed cycle is one of the motion's.
    void AdvanceReplaySubframe() { AdvanceSubframe(); }
    // A frame of a replayed cycle: frames and periods counted, nothing recorded and no checkpoint taken.
    bool EndReplayFrame();
    // The break limit: past it after a frame, the motion stops and is kept broken until a restart or new inputs.
    bool PastBreakOnFrame() const { return std::fabs(Angle) > BreakLimit; }
    // The views' timer at the chosen speed, in ms.
    static constexpr Lab::TimerPace Pace{.Interval = 6, .PerNotch = -2};
    // The views show the count of oscillations by the default conversion: "7", "7.5", ".5".
    static constexpr const char* OscCountPattern = nullptr;
    // Where the device draws the weights on the rod.
    float WeightsPos() const { return float(Distance) * K.WeightsScale; }
    // From the initial conditions at time 0; a start from rest notes its deflection as the first turning angle. Every
    // course restarts alike.
    void Restart(Course course = Course::Plain);
    // A start from rest off the equilibrium: the initial deflection is a turning angle.
    void NoteRestingStart();
    // A motion at rest off the equilibrium: its angle is a turning angle.
    void NoteIfAtRest();
    void BackToPeriodStart(); // the checkpoint, at the start of a period where u = 1
    // Every course goes back alike.
    void BackToPeriodStart(Course /*course*/) { BackToPeriodStart(); }
    // The same for a view that goes on from there: the turning angles shown belonged to the partial period.
    void Resume(Course course = Course::Plain);
    // The present state as the checkpoint, at the start of a period where u = 1.
    void ResumeFromHere();
    void AdvanceOnePeriod();
    // One period of a skip, which becomes the checkpoint; false, and the checkpoint left as it was, once the angle
    // has passed the break limit.
    bool SkipOnePeriod(Course course = Course::Plain);
    // After a skip that passed the break limit, back at the checkpoint before the break: the skip shows none of the
    // turning angles it passed, broken or whole, so they are empty until the next turning point.
    void EndBrokenSkip() { Turning.Clear(); }
    bool SkipPeriods(int periods);
    // The checkpoint at the start of a period.
    void SavePeriodStart() { MotionState::SavePeriodStart(); }
    void AdvancePrintSteps();
    // Two modulation periods from (angle, velocity dphi/dtau) at a period start in `steps` steps (each subdivided as
    // the motion needs). The model's own state is left alone.
    Core::CycleSamples SampleCycle(double angle, double velocity, int steps) const;
    // The state at a period start, where u = 1.
    void StartPeriodAt(double angle, double velocity);
    // The start of a replayed cycle: the state given at a period start, frames counted from zero.
    void StartReplay(double angle, double velocity);
    // A return to the checkpoint while a cycle is replayed: the cycle starts again, and its start becomes the
    // checkpoint that the other views go on from.
    void ReturnInReplay(double startAngle, double startVelocity) {
        StartReplay(startAngle, startVelocity);
        SavePeriodStart();
    }

    static const Core::ColorScheme Scheme;
    // The trajectory through the Poincaré sections, in the phase plane while they are shown.
    struct OwnColors {
        Core::Color PoincareTrajectoryColor = 0;
    };
    static constexpr Core::OwnScheme<OwnColors> Own{.Dark = {.PoincareTrajectoryColor = Core::Rgb(0, 255, 255)},
                                                    .White = {.PoincareTrajectoryColor = Core::Rgb(255, 0, 0)}};

    // The motion's bookkeeping that the views share (where the next glide starts, the turning angles shown), which
    // the views reach through their physics alone.
    Core::MotionState& ViewMotion(Lab::MotionKey) { return *this; }

private:
    void RecordPeriod();
    Core::LookAheadMaxima RunLookAhead(int periods, bool capped);

    Constants K;
    // The phase and the inertia lie before the momentum: a compiler that writes neighbouring members with one paired
    // store would otherwise tie the phase to the momentum, the last value a step computes, and the next step's sine
    // could not start until the whole step had finished.
    double ModPhase = 0;
    double Distance = 1; // u
    double Ratio = 1;    // u^2
    double Momentum = 0;

    Core::LookAheadMaxima Maxima;
    bool BrokenFlag = false;
    bool Steady = false;

    Core::SectionRing<512> Ring;

    SubdividedStep View;
    SubdividedStep Coarse;
    Core::ViewTiming FrameTiming;
};

} // namespace Lintum
