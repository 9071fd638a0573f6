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
#include "Common/Core/DisplayOptions.h"
#include "Common/Core/ModelBasics.h"
#include "Common/Core/MotionState.h"
#include "Common/Core/RungeKutta.h"
#include "Common/Core/SectionRing.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace Square {

inline constexpr double BreakLimit = 6; // rad
inline constexpr int TransientTestPeriods = 20;

struct Model : Core::MotionState {
    std::string ExcitationPeriodText;
    std::string RodAmplitudeText;
    std::string QualityText;
    std::string InitAngleText;
    std::string InitVelocityText;
    bool FrictionOn = true;

    double ExcitationPeriod = 0;    // c
    double ExcitationFrequency = 0; // 1/c
    double StiffnessCoef = 0;       // c^2
    float RodAmplitudeDeg = 0;
    double RodAmplitude = 0;
    double InvQ = 0;
    double DampingCoef = 0; // c/Q
    double InitAngle = 0;
    double InitAngVelocity = 0;
    bool UnboundedResonance = false;

    double RodAngle = 0;                        // 0 (neutral until the first Go), +RodAmplitude or -RodAmplitude
    Core::CheckpointBackup TransientCheckpoint; // the transient's checkpoint while the motion starts steady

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

    // The last look-ahead run; when it crossed the break limit, the break data above come from that crossing.
    float RunMaxAngle = 0;
    float RunMaxAngleDeg = 0;
    float RunMaxAngVelocity = 0;
    float RunMaxEnergy = 0;
    bool RunCrossedBreak = false;
    float MaxAngleDeg = 0; // the "Max" labels, for the start mode in force

    bool StartSteady = false;
    bool Decompose = false;
    bool Broken = false;

    Core::SectionRing<1024> Poincare; // state at each period start, indexed by PeriodCount

    Core::StepConstants View;
    Core::StepConstants Coarse;
    int CoarseStepsPerPeriod = 0;
    Core::ViewTiming Timing; // FramesPerPeriod is even: the rod jumps after half of them

    Core::DisplayOptions Options;
    bool DecimalComma = false;
    Core::FormCode LastFormCode = Core::FormCode::Tl;
    int TutorSection = 4;
    int TutorSubPage = 1; // the page within TutorSection
    Core::Palette Colors;

    void InitDefaults();
    void RecomputeModel();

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

    void PrecomputeMaxima(int periods); // from the checkpoint; leaves the state at the end of the run
    void SetStartSteady(bool on);
    // The transient's checkpoint with its counters, kept while the motion starts steady and brought back after.
    void BackUpTransient() { TransientCheckpoint = BackUpCheckpoint(); }
    void RestoreTransient() { RestoreCheckpoint(TransientCheckpoint); }
    bool SteadyStartAllowed() const {
        return !UnboundedResonance && RodAmplitude > 0 && SteadyAmplitude <= Core::TwoPi;
    }

    // Animation. The rod jumps on frame boundaries, so every jump falls between two steps.
    void SetViewTiming(const Core::ViewTiming& timing);
    void PrepareGo() {
        if (RodAngle == 0) RodAngle = RodAmplitude;
    }
    void AdvanceSubframe();
    // The steady motion beside the real one, from the steady start at the period start, under the same rod: the
    // transient minus this is its natural part.
    void StartSteadyCompanion() {
        SteadyCompanionAngle = SteadyStartAngle;
        SteadyCompanionVelocity = SteadyStartVelocity;
    }
    void AdvanceSteadyCompanion();
    double SteadyCompanionAngle = 0;
    double SteadyCompanionVelocity = 0;
    bool EndFrame();
    bool PastBreakOnFrame() const { return Angle > BreakLimit; }
    void Restart();
    void Resume();
    void AdvanceOnePeriod();
    bool SkipPeriods(int periods);
    void AdvancePrintSteps();

    void SetColorScheme();
    static const Core::ColorScheme Scheme;

private:
    void SetCoarseSteps(int stepsPerPeriod);
    void RunTransientTest();
    void ComputeSteadyState();
    void ComputeNaturalMaxima();
    void UpdateMaxAngleDeg();
    void RecordPeriod();
    float LookAheadMaxDeg = 0;
};

} // namespace Square
