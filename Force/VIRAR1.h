#pragma once

// The torsion oscillator driven through its spring: the outer end of the spring is held by a rod that turns
// sinusoidally, psi = A0 sin(omega t).
//
//     phi'' = -(1/r^2) (phi - psi) - (1/(Q r)) phi',      psi = A0 sin tau
//
//   tau     drive phase omega t: one drive period is 2 pi
//   phi     deflection, rad; phi' = d phi / d tau
//   r       omega / omega0, the drive frequency in natural units
//   A0      rod amplitude, rad
//   Q       quality factor (the damping term is 0 without friction)
//
// A velocity u in natural-frequency units is phi' = u / r. The steady motion is phi = A sin(tau + delta) with
//     A = A0 / sqrt((1 - r^2)^2 + r^2/Q^2),   tan delta = (r/Q) / (r^2 - 1),   -pi < delta <= 0;
// without friction at r = 1 it does not exist and the amplitude grows without bound.
// Energies are scaled without 1/2: E = phi'^2 + (phi - psi)^2 / r^2.

#include "Common/Core/ColorScheme.h"
#include "Common/Core/ModelBasics.h"
#include "Common/Core/MotionState.h"
#include "Common/Core/RungeKutta.h"
#include "Common/Core/SectionRing.h"
#include "Common/Lab/Tutor/RodTurn.h"
#include "Common/Lab/View/AnimatedModel.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace Force {

struct Session;

inline constexpr double BreakAngle = 4 * Core::Pi / 3;  // 240 degrees
inline constexpr double SteadyStartLimit = Core::TwoPi; // a steady start beyond a full turn is refused
inline constexpr int MaxLookAheadPeriods = 100;
// The rod turned by hand: where it ends and how far it moves each tick.
inline constexpr double TurnedRod = Core::Pi / 4;
inline constexpr double RodTurnPerTick = 0.05; // rad

// What the model shows of itself besides the motion: the constants derived from the session's texts, the steady
// state, the largest swings of the run, and where the drive and its switches stand now.
struct ModelValues {
    double ExcitationFrequency = 0; // r
    double StiffnessCoef = 0;       // 1/r^2
    double RodAmplitudeDeg = 0;
    double RodAmplitude = 0;
    double InvQ = 0;
    double DampingCoef = 0; // 1/(Q r)
    double InitAngle = 0;
    double InitAngVelocity = 0; // drive-phase units
    bool FrictionOn = true;

    double ExcitationPhase = 0; // tau of the views
    double RodAngle = 0;

    bool StartSteady = false;
    bool Decompose = false;
    bool UnboundedResonance = false;
    bool Broken = false;

    // Steady state and maxima.
    float SteadyAmplitudeDeg = 0;
    double SteadyAmplitude = 0;
    double SteadyVelAmplitude = 0;
    double SteadyPhase = 0;
    float SteadyMaxEnergy = 0;
    float MaxAngle = 0;
    float MaxAngVelocity = 0;
    float MaxEnergy = 0;
    float MaxAngleDeg = 0;
    float NaturalMaxAngle = 0;
    float NaturalMaxAngVelocity = 0;

    int CoarseStepsPerPeriod = 0;
    Core::ViewTiming Timing;
};

class Model : private Core::MotionState, private ModelValues {
public:
    // What the motion of a view does beside its course, as the view asks for it.
    enum class Course {
        Plain,
        // A whole skip ends with the drive phase and the rod at the start of a period (StartDrivePeriod).
        DrivePeriodAfterSkip,
        // The tutorial's: a return to the checkpoint goes back to it as Resume does (to the steady start when that is
        // selected), and the rotor is marked broken on the frame it passes the break limit.
        Tutorial,
        // The rod turned by hand (HandTurn), pending from the course's start, every restart and every return to the
        // checkpoint: the rotor rests at 0 while the rod turns, then swings about the rod held in its new place;
        // nothing is counted and the rotor never breaks.
        RodTurnedByHand,
    };

    const Core::MotionState& Motion() const { return *this; }
    const ModelValues& Values() const { return *this; }
    const Core::ViewTiming& Timing() const { return ModelValues::Timing; }
    // The state at the start of each drive period, indexed by PeriodCount; entry 0 is the initial state.
    const Core::SectionRing<1024>& Sections() const { return Poincare; }
    // The maxima of the last look-ahead (the one of Apply, or of the last LookAhead).
    const Core::LookAheadMaxima& Ahead() const { return LastAhead; }

    // The session's defaults: the model derived from them, no switch on, the views' default timing.
    void InitDefaults(const Session& session);
    // The session's texts and friction switch turned into the model; the motion starts again from them.
    void Apply(const Session& session);
    // The same with the start mode chosen first, as a tutorial page that sets its own start does.
    void Apply(const Session& session, bool startSteady);

    double ComputeAcceleration(double angle, double velocity) const {
        return -StiffnessCoef * (angle - RodAngle) - DampingCoef * velocity;
    }
    double ComputeFreeAcceleration(double angle, double velocity) const {
        return -StiffnessCoef * angle - DampingCoef * velocity;
    }
    // One step that moves the drive phase tau on by h/2 before stages 2 and 4, the rod
    // following it.
    void Step(double& angle, double& velocity, double& tau, const Core::StepConstants& k) {
        Core::RungeKuttaStep(
            angle, velocity, k, [this](double x, double v) { return ComputeAcceleration(x, v); },
            [&] {
                tau += k.HalfStep;
                RodAngle = RodAmplitude * std::sin(tau);
            });
    }
    double SteadyAngleAt(double tau) const { return SteadyAmplitude * std::sin(tau + SteadyPhase); }
    double SteadyVelocityAt(double tau) const { return SteadyAmplitude * std::cos(tau + SteadyPhase); }

    // The maxima over `periods` drive periods from the checkpoint; leaves the state at the end of the run.
    const Core::LookAheadMaxima& LookAhead(int periods);
    // The maxima over `periods` periods from the present state, which is kept, with the drive at its period start.
    Core::LookAheadMaxima LookAheadFromNow(int periods);
    // The maxima over `periods` drive periods from the checkpoint as the plots' scales take them: a swing under
    // `floorDeg` degrees has its angle and velocity raised to the floor (the angle in degrees stays as it was run).
    const Core::LookAheadMaxima& LookAheadAtLeast(int periods, double floorDeg);
    int LookAheadPeriods() const;
    // The steady start where a steady state exists, the rod moves and the swing stays within a full turn.
    void SetStartSteady(bool on);
    // The start mode as the Options dialog chooses it, under the same rule.
    void ChooseStartSteady(bool on) { SetStartSteady(on); }
    // The decomposition into steady and natural parts, where a steady state exists.
    void SetDecompose(bool on) { Decompose = on && !UnboundedResonance; }
    // The transient's checkpoint with its counters, kept while the motion starts steady and brought back after.
    void BackUpTransient() { TransientCheckpoint = BackUpCheckpoint(); }
    void RestoreTransient() { RestoreCheckpoint(TransientCheckpoint); }

    void SetViewTiming(const Core::ViewTiming& timing);
    void AdvanceSubframe(); // counts half oscillations unless the motion starts steady
    void AdvanceSubframe(Course course) {
        if (course == Course::RodTurnedByHand)
            Turn.Move(*this);
        else
            AdvanceSubframe();
    }
    // A rod turned by hand: the rotor held at rest at 0 while the rod stands at `rodAngle`, or a sub-frame in which
    // the rotor swings about the rod held there; nothing is counted.
    void HoldRotor(double rodAngle);
    void AdvanceSubframeRodHeld(double rodAngle);
    // The rod turned by hand on its course: where it stands and whether it is still on its way.
    const Lab::RodTurn& HandTurn() const { return Turn; }
    // The motion put on a course: the rod's turn pending on the rod's course, nothing pending on any other.
    void StartCourse(Course course) { Turn.Start(course == Course::RodTurnedByHand); }
    // True at the end of a drive period; a transient's period is counted, with its Poincare entry and checkpoint, a
    // steady motion's is not.
    bool EndFrame();
    bool EndFrame(Course course);
    bool PastBreakOnFrame() const { return float(Angle) > float(BreakAngle); }
    bool PastBreakOnFrame(Course course) const { return course != Course::RodTurnedByHand && PastBreakOnFrame(); }
    bool Broken() const { return ModelValues::Broken; }
    void SetBroken(bool broken) { ModelValues::Broken = broken; }
    void Restart();
    void Restart(Course course) {
        Restart();
        if (course == Course::RodTurnedByHand) Turn.Arm();
    }
    void Resume(); // back to the checkpoint (the steady start when it is selected)
    // The checkpoint taken now, at the start of a drive period.
    void SavePeriodStart() { MotionState::SavePeriodStart(); }
    // Back to the checkpoint, taken at the start of a drive period, where the phase and the rod are zero.
    void BackToPeriodStart() {
        RestorePeriodStart();
        StartDrivePeriod();
    }
    void BackToPeriodStart(Course course);
    // The drive phase and the rod back at the start of a period, as the physical-system view leaves them after a skip.
    void StartDrivePeriod() { ExcitationPhase = RodAngle = 0; }
    // The end of a whole skip on a course.
    void EndSkip(Course course) {
        if (course == Course::DrivePeriodAfterSkip) StartDrivePeriod();
    }
    void AdvanceOnePeriod();
    // One period of a skip; false once the rotor has passed the break limit.
    bool SkipOnePeriod();
    // Skips from the checkpoint; false (and the checkpoint restored, Broken set) when the rotor passed the limit.
    bool SkipPeriods(int periods);
    void AdvancePrintSteps();
    // `steps` steps of the given size, as a print run advances by one point.
    void AdvanceSteps(int steps, const Core::StepConstants& k);

    static const Core::ColorScheme Scheme;
    // The colours only this simulator draws: the trajectory through the Poincaré sections (in the phase plane while
    // they are shown) and the tutorial's "frequency" label.
    struct OwnColors {
        Core::Color PoincareTraceColor = 0;
        Core::Color TutorLabelColor = 0;
    };
    static constexpr Core::OwnScheme<OwnColors> Own{
        .Dark = {.PoincareTraceColor = Core::Rgb(255, 0, 255), .TutorLabelColor = Core::Rgb(192, 192, 192)},
        .White = {.PoincareTraceColor = Core::Rgb(255, 0, 255), .TutorLabelColor = Core::Rgb(128, 128, 128)}};

    // The motion as the windows' physics alone drives it: their counters, the glide and the turning angles.
    Core::MotionState& ViewMotion(Lab::MotionKey) { return *this; }

private:
    void RecomputeModel(const Session& session);
    void ComputeMaxima();
    void PrecomputeMaxima(int periods);
    void ComputeNaturalMaxima();
    void RecordPeriod();
    void SetCoarseSteps();

    Core::CheckpointBackup TransientCheckpoint; // the transient's checkpoint while the motion starts steady
    Lab::RodTurn Turn{.Target = TurnedRod, .PerTick = RodTurnPerTick};
    Core::SectionRing<1024> Poincare;
    Core::LookAheadMaxima LastAhead;
    Core::StepConstants View;
    Core::StepConstants Coarse;
};

} // namespace Force
