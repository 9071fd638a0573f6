#pragma once

// The torsion oscillator driven by a square wave: the rod holding the spring's far end jumps between +phi_s and
// -phi_s every half period T/2 of the drive.
//
//     phi'' = -c^2 (phi - psi) - (c/Q) phi',      psi = +phi_s in the first half of each period, -phi_s in the second
//
//   tau     drive phase 2 pi t / T: one drive period is 2 pi
//   c       T / T0, the drive period in natural periods
//   phi     deflection, rad; phi' = d phi / d tau (a velocity u in natural units is phi' = u c)
//   Q       quality factor (no damping term without friction)
//
// Within each half period the motion is a free damped oscillation about the rod angle, so the steady state follows
// exactly from the half-period map: the start state that half a period turns into its negative. Without friction at
// c = 1, 3, 5, 7, 9 an odd harmonic of the drive meets the natural frequency and no steady state exists.
// Energies are scaled without 1/2: E = phi'^2 + c^2 (phi - psi)^2.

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

namespace Square {

inline constexpr double BreakLimit = 6; // rad
inline constexpr int TransientTestPeriods = 20;
// The rod turned by hand: where it ends (about 54.5 degrees) and how far it moves each tick.
inline constexpr double TurnedRod = float(Core::Pi / 3.3);
inline constexpr double RodTurnPerTick = 0.04; // rad

struct Session;

// What the model shows of itself besides the motion: the constants derived from the session's texts, the quick test
// of the transient with the break data, the steady state, the largest deflection, and where the rod and the switches
// stand now.
struct ModelValues {
    double ExcitationPeriod = 0;    // c
    double ExcitationFrequency = 0; // 1/c
    double StiffnessCoef = 0;       // c^2
    float RodAmplitudeDeg = 0;
    double RodAmplitude = 0;
    double InvQ = 0;
    double DampingCoef = 0; // c/Q
    double InitAngle = 0;
    double InitAngVelocity = 0;
    bool FrictionOn = true;
    bool UnboundedResonance = false;

    double RodAngle = 0; // 0 (neutral until the first Go), +RodAmplitude or -RodAmplitude

    // The quick test of the first 20 periods, and the first crossing of the break limit.
    float TransientMaxAngle = 0;
    float TransientMaxVelocity = 0;
    float TransientMaxEnergy = 0;
    float BreakAngle = 0;
    float BreakAngleDeg = 0;
    float BreakVelocity = 0;
    float BreakEnergy = 0;
    bool TestCrossedBreak = false;

    double SteadyAmplitude = 0;
    double SteadyVelAmplitude = 0;
    double SteadyStartAngle = 0; // at the instant the rod jumps to +
    double SteadyStartVelocity = 0;
    float SteadyAmplitudeDeg = 0;
    float SteadyMaxEnergy = 0;
    float NaturalMaxAngle = 0;
    float NaturalMaxAngVelocity = 0;

    // Whether the last look-ahead run crossed the break limit; then the break data above come from that crossing.
    bool RunCrossedBreak = false;
    float MaxAngleDeg = 0; // the "Max" labels, for the start mode in force

    bool StartSteady = false;
    bool Decompose = false;
    bool Broken = false;

    // The steady motion beside the real one (see StartSteadyCompanion).
    double SteadyCompanionAngle = 0;
    double SteadyCompanionVelocity = 0;

    int CoarseStepsPerPeriod = 0;
    Core::ViewTiming Timing; // FramesPerPeriod is even: the rod jumps after half of them
};

class Model : private Core::MotionState, private ModelValues {
public:
    // What the motion of a view does beside its course, as the view asks for it.
    enum class Course {
        Plain,
        // A restart starts from rest (RestartFromRest), and a skip ends with the rod neutral until Go throws it.
        FromRest,
        // The steady motion of the decomposition runs beside the motion (AdvanceSteadyCompanion) while the
        // decomposition is on, from the steady start wherever the motion goes back to the period start.
        Decomposed,
        // The same, but only in a transient: not while the motion starts steady.
        DecomposedInTransient,
        // The tutorial's: a restart puts the rod on its + side before the first tick, a return to the checkpoint goes
        // back to it as Resume does (to the steady start when that is selected), and the rotor is marked broken on the
        // frame it passes 240 degrees or the break limit (PastTutorBreakOnFrame).
        Tutorial,
        // The rod turned by hand (HandTurn), pending from the course's start, every restart (the rod first on its +
        // side, as on the tutorial's course) and every return to the checkpoint: the rotor rests at 0 while the rod
        // turns, then swings about the rod held in its new place; no frame or period is counted and the rotor never
        // breaks.
        RodTurnedByHand,
    };

    const Core::MotionState& Motion() const { return *this; }
    const ModelValues& Values() const { return *this; }
    const Core::ViewTiming& Timing() const { return ModelValues::Timing; }
    const Core::SectionRing<1024>& Sections() const { return Poincare; } // state at each period start
    // The maxima of the last look-ahead run.
    const Core::LookAheadMaxima& Ahead() const { return LastAhead; }

    // The session's defaults: the model derived from them, no switch on, the views' default timing.
    void InitDefaults(const Session& session);
    // The session's texts and friction switch turned into the model; the motion starts again from them.
    void Apply(const Session& session);
    // The same with the start mode chosen first, as a tutorial page that sets its own start does.
    void Apply(const Session& session, bool startSteady);

    double ComputeAcceleration(double angle, double velocity) const {
        return -StiffnessCoef * (angle - RodAngle) - velocity * DampingCoef;
    }
    double ComputeFreeAcceleration(double x, double v) const { return -StiffnessCoef * x - v * DampingCoef; }
    void Step(double& angle, double& velocity, const Core::StepConstants& k) const {
        Core::RungeKuttaStep(angle, velocity, k, [this](double x, double v) { return ComputeAcceleration(x, v); });
    }
    double Energy(double angle, double velocity, double rod) const {
        return velocity * velocity + (angle - rod) * (angle - rod) * StiffnessCoef;
    }

    // The maxima over `periods` periods from the checkpoint; leaves the state at the end of the run.
    const Core::LookAheadMaxima& LookAhead(int periods);
    // The maxima over `periods` periods from the present state, which is kept.
    Core::LookAheadMaxima LookAheadFromNow(int periods);
    // The maxima over `periods` periods from the checkpoint as the plots' scales take them: an angle or a velocity
    // that is not positive (a rotor at rest) set to the floor of `floorDeg` degrees.
    const Core::LookAheadMaxima& LookAheadAtLeast(int periods, double floorDeg);
    // The steady start where it is allowed; the Max labels follow it, the look-ahead's maximum forgotten.
    void SetStartSteady(bool on);
    // The start mode as the Options dialog chooses it, the Max labels kept as they are.
    void ChooseStartSteady(bool on) { StartSteady = on && SteadyStartAllowed(); }
    // The decomposition into steady and natural parts, where a steady state exists.
    void SetDecompose(bool on) { Decompose = on && !UnboundedResonance; }
    // The transient's checkpoint with its counters, kept while the motion starts steady and brought back after.
    void BackUpTransient() { TransientCheckpoint = BackUpCheckpoint(); }
    void RestoreTransient() { RestoreCheckpoint(TransientCheckpoint); }
    bool SteadyStartAllowed() const {
        return !UnboundedResonance && RodAmplitude > 0 && SteadyAmplitude <= Core::TwoPi;
    }

    // Animation. The rod jumps on frame boundaries, so every jump falls between two steps.
    void SetViewTiming(const Core::ViewTiming& timing);
    // Go throws a neutral rod (after a change of the model or a skip) to its + side; true when it stood neutral.
    bool PrepareGo() {
        if (RodAngle != 0) return false;
        RodAngle = RodAmplitude;
        return true;
    }
    void AdvanceSubframe();
    // A sub-frame on a course: the steady companion beside the motion where the course runs it, the rotor under the
    // hand's turn on the rod's course.
    void AdvanceSubframe(Course course) {
        if (course == Course::RodTurnedByHand) {
            Turn.Move(*this);
            return;
        }
        AdvanceSubframe();
        if (RunsSteadyCompanion(course)) AdvanceSteadyCompanion();
    }
    // The steady motion beside the real one, from the steady start at the period start, under the same rod: the
    // transient minus this is its natural part.
    void StartSteadyCompanion() {
        SteadyCompanionAngle = SteadyStartAngle;
        SteadyCompanionVelocity = SteadyStartVelocity;
    }
    void AdvanceSteadyCompanion();
    // True at the end of a drive period; a transient's period is counted, with its Poincare entry and checkpoint, a
    // steady motion's is not. The rod jumps in the middle and at the end of the period.
    bool EndFrame();
    bool EndFrame(Course course);
    bool PastBreakOnFrame() const { return Angle > BreakLimit; }
    // The tutorial stops the rotor at a deflection past 240 degrees (in single precision), besides the break limit.
    static constexpr double TutorBreakAngle = 4 * Core::Pi / 3;
    bool PastTutorBreakOnFrame() const { return PastBreakOnFrame() || float(Angle) > float(TutorBreakAngle); }
    bool PastBreakOnFrame(Course course) const {
        switch (course) {
        case Course::Tutorial:
            return PastTutorBreakOnFrame();
        case Course::RodTurnedByHand:
            return false;
        default:
            return PastBreakOnFrame();
        }
    }
    bool Broken() const { return ModelValues::Broken; }
    void SetBroken(bool broken) { ModelValues::Broken = broken; }
    void Restart();
    void Restart(Course course) {
        if (course == Course::FromRest) {
            RestartFromRest();
            return;
        }
        Restart();
        if (course == Course::Tutorial || course == Course::RodTurnedByHand) RodToPlus();
        if (course == Course::RodTurnedByHand) Turn.Arm();
    }
    // A restart as the physical-system view makes it: a rod that has moved is back at + for the new start (after a
    // change of the model it stays neutral until Go), and a start from rest away from the middle shows its deflection
    // as the first turning angle.
    void RestartFromRest();
    void Resume();
    void Resume(Course course) {
        Resume();
        if (Decomposes(course)) StartSteadyCompanion();
    }
    // The checkpoint taken now, at the start of a drive period.
    void SavePeriodStart() { MotionState::SavePeriodStart(); }
    // Back to the checkpoint, taken at the start of a drive period, where the rod has just jumped to +.
    void BackToPeriodStart() {
        RestorePeriodStart();
        RodAngle = RodAmplitude;
    }
    void BackToPeriodStart(Course course);
    // The end of a whole skip on a course: the rod neutral after one from rest, until the motion goes on.
    void EndSkip(Course course) {
        if (course == Course::FromRest) NeutralRod();
    }
    // The rod on its + side, where it stands at the start of a period.
    void RodToPlus() { RodAngle = RodAmplitude; }
    // The rod neutral, as it stands after a skip until the motion goes on.
    void NeutralRod() { RodAngle = 0; }
    // The rod thrown to its other side.
    void FlipRod() { RodAngle = -RodAngle; }
    // The rotor on the steady start, the rod neutral and the frame count at the period's start, as the spectrum's
    // live steady motion begins.
    void PlaceOnSteadyStart();
    // Back to the start of the steady motion replayed, the rod on its + side as at every period start.
    void BackToSteadyStart() {
        PlaceOnSteadyStart();
        RodToPlus();
    }
    // The rotor held at rest at 0 while the rod turned by hand stands at `rodAngle`; or a sub-frame with the rod held
    // there, the reversals counted as in any sub-frame.
    void HoldRotor(double rodAngle);
    void AdvanceSubframeRodHeld(double rodAngle) {
        RodAngle = rodAngle;
        AdvanceSubframe();
    }
    // The rod turned by hand on its course: where it stands and whether it is still on its way.
    const Lab::RodTurn& HandTurn() const { return Turn; }
    // The motion put on a course: the rod's turn pending on the rod's course, nothing pending on any other.
    void StartCourse(Course course) { Turn.Start(course == Course::RodTurnedByHand); }
    void AdvanceOnePeriod();
    // One period of a skip; false once the rotor has passed the break limit.
    bool SkipOnePeriod();
    bool SkipPeriods(int periods);
    void AdvancePrintSteps();
    // `steps` steps of the given size, as a print run advances by one point.
    void AdvanceSteps(int steps, const Core::StepConstants& k);

    static const Core::ColorScheme Scheme;
    // The colour only this simulator draws: the "frequency" caption of the tutorial's curve picture.
    struct OwnColors {
        Core::Color CurveLabelColor = 0;
    };
    static constexpr Core::OwnScheme<OwnColors> Own{.Dark = {.CurveLabelColor = Core::Rgb(192, 192, 192)},
                                                    .White = {.CurveLabelColor = Core::Rgb(128, 128, 128)}};

    // The motion as the windows' physics alone drives it: their counters, the glide and the turning angles.
    Core::MotionState& ViewMotion(Lab::MotionKey) { return *this; }

private:
    static bool Decomposes(Course course) {
        return course == Course::Decomposed || course == Course::DecomposedInTransient;
    }
    bool RunsSteadyCompanion(Course course) const {
        return Decompose && (course == Course::Decomposed || (course == Course::DecomposedInTransient && !StartSteady));
    }
    void RecomputeModel(const Session& session);
    void SetCoarseSteps(int stepsPerPeriod);
    void RunTransientTest();
    void ComputeSteadyState();
    void ComputeNaturalMaxima();
    void UpdateMaxAngleDeg();
    void RecordPeriod();
    void PrecomputeMaxima(int periods);

    Core::CheckpointBackup TransientCheckpoint; // the transient's checkpoint while the motion starts steady
    Lab::RodTurn Turn{.Target = TurnedRod, .PerTick = RodTurnPerTick};
    Core::SectionRing<1024> Poincare;
    Core::LookAheadMaxima LastAhead;
    Core::StepConstants View;
    Core::StepConstants Coarse;
    float LookAheadMaxDeg = 0;
};

// The spectrum's live motion as the animation's protocol over the model: the steady motion from its start, replayed.
// It has no break limit, since the steady motion stays within it, and it is never skipped; a restart places the rotor
// on the steady start with the rod neutral until the first Go throws it, and a return to the checkpoint goes back to
// the steady start with the rod on its + side.
class SteadyReplay {
public:
    explicit SteadyReplay(Model& model)
        : M(model) {}
    SteadyReplay(const SteadyReplay&) = delete;
    SteadyReplay& operator=(const SteadyReplay&) = delete;

    const Core::MotionState& Motion() const { return M.Motion(); }
    const ModelValues& Values() const { return M.Values(); }
    const Core::ViewTiming& Timing() const { return M.Timing(); }
    void AdvanceSubframe() { M.AdvanceSubframe(); }
    bool EndFrame() { return M.EndFrame(); }
    void Restart() { M.PlaceOnSteadyStart(); }
    void BackToPeriodStart() { M.BackToSteadyStart(); }
    void SavePeriodStart() { M.SavePeriodStart(); }
    // Go throws a neutral rod to its + side; true when it stood neutral.
    bool PrepareGo() { return M.PrepareGo(); }
    Core::MotionState& ViewMotion(Lab::MotionKey key) { return M.ViewMotion(key); }

private:
    Model& M;
};

} // namespace Square
