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
#include "Common/Core/DisplayOptions.h"
#include "Common/Core/ModelBasics.h"
#include "Common/Core/MotionState.h"
#include "Common/Core/RungeKutta.h"
#include "Common/Core/SectionRing.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace Force {

inline constexpr double BreakAngle = 4 * Core::Pi / 3;  // 240 degrees
inline constexpr double SteadyStartLimit = Core::TwoPi; // a steady start beyond a full turn is refused
inline constexpr int MaxLookAheadPeriods = 100;

struct Model : Core::MotionState {
    std::string ExcitationFrequencyText;
    std::string RodAmplitudeText;
    std::string QualityText;
    std::string InitAngleText;
    std::string InitVelocityText;
    bool FrictionOn = true;

    double ExcitationFrequency = 0; // r
    double StiffnessCoef = 0;       // 1/r^2
    double RodAmplitudeDeg = 0;
    double RodAmplitude = 0;
    double InvQ = 0;
    double DampingCoef = 0; // 1/(Q r)
    double InitAngle = 0;
    double InitAngVelocity = 0;                 // drive-phase units
    Core::CheckpointBackup TransientCheckpoint; // the transient's checkpoint while the motion starts steady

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
    float RunMaxAngle = 0;
    float RunMaxAngVelocity = 0;
    float RunMaxEnergy = 0;
    float AxisMaxAngleDeg = 0;
    float MaxAngle = 0;
    float MaxAngVelocity = 0;
    float MaxEnergy = 0;
    float MaxAngleDeg = 0;
    float NaturalMaxAngle = 0;
    float NaturalMaxAngVelocity = 0;
    float PrintMaxAngleDeg = 0;

    // The state at the start of each drive period, indexed by PeriodCount; entry 0 is the initial state.
    Core::SectionRing<1024> Poincare;

    Core::StepConstants View;
    Core::StepConstants Coarse;
    int CoarseStepsPerPeriod = 0;
    Core::ViewTiming Timing;

    Core::DisplayOptions Options;
    bool DecimalComma = false;
    Core::FormCode LastFormCode = Core::FormCode::Tl;
    int TutorSection = 0;
    int TutorSubPage = 1; // the page within TutorSection
    Core::Palette Colors;

    void InitDefaults();
    void RecomputeModel();

    double ComputeAcceleration(double angle, double velocity) const {
        return -StiffnessCoef * (angle - RodAngle) - DampingCoef * velocity;
    }
    double ComputeFreeAcceleration(double angle, double velocity) const {
        return -StiffnessCoef * angle - DampingCoef * velocity;
    }
    // One step that moves the drive phase tau on by h/2 before stages 2 and 4.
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

    void ComputeMaxima();
    void PrecomputeMaxima(int periods); // from the checkpoint; leaves the state at the end of the run
    void ComputeNaturalMaxima();
    int LookAheadPeriods() const;
    void SetStartSteady(bool on);
    // The transient's checkpoint with its counters, kept while the motion starts steady and brought back after.
    void BackUpTransient() { TransientCheckpoint = BackUpCheckpoint(); }
    void RestoreTransient() { RestoreCheckpoint(TransientCheckpoint); }

    void SetViewTiming(const Core::ViewTiming& timing);
    void AdvanceSubframe(); // counts half oscillations unless the motion starts steady
    // A sub-frame with the rod held at RodAngle (a rod turned by hand): the rotor swings about it; nothing is counted.
    void AdvanceSubframeRodHeld();
    bool EndFrame(); // a completed drive period: count, Poincare entry, checkpoint
    bool PastBreakOnFrame() const { return float(Angle) > float(BreakAngle); }
    void Restart();
    void Resume(); // back to the checkpoint (the steady start when it is selected)
    void AdvanceOnePeriod();
    // Skips from the checkpoint; false (and the checkpoint restored, Broken set) when the rotor passed the limit.
    bool SkipPeriods(int periods);
    void AdvancePrintSteps();

    void SetColorScheme();
    static const Core::ColorScheme Scheme;

private:
    void RecordPeriod();
    void SetCoarseSteps();
};

} // namespace Force
