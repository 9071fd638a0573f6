// Help texts of the oscillator driven by a square-wave torque: instructions, the explanations chosen by the view and
// the start mode, the warnings before the spectrum view, the manual, the About box and the break warning.
#pragma once

#include "Common/Lab/Help/HelpTexts.h"

#include <optional>

namespace Square {

// What an Explanation item depends on.
struct HelpState {
    Lab::ViewKind View = Lab::ViewKind::Syst;
    bool StartSteady = false;  // the motion starts on the steady state
    bool Decompose = false;    // the transient is drawn with its constituents
    bool ShowPoincare = false; // Poincare sections are marked
    int TutorSection = 0;      // 0 before any section was opened
    int TutorSubPage = 1;
};

// Why the spectrum of the steady state cannot be shown.
struct SpectrumState {
    bool NoDrivingForce = false;     // the rod does not move
    bool UnboundedResonance = false; // no friction and a harmonic at the natural frequency
    bool Broken = false;             // the steady amplitude passes the break limit
};

const Lab::HelpTexts& HelpTexts();
Lab::Explanation Explanation(const HelpState& state);

// The first warning that applies, tested in the order of SpectrumState; none when the spectrum can be shown.
std::optional<Core::BoxText> SpectrumWarning(const SpectrumState& state);

Core::BoxText ExplainEquilibriumShift();
Core::BoxText ExplainSquareWaveTreatment();
Core::BoxText ExplainNonSinusoidalResponse();
Core::BoxText ExplainTransientSuperposition();
Core::BoxText ExplainSteadyPhaseTrajectory();
Core::BoxText ExplainPoincareSections();
Core::BoxText ExplainAmplitudeGrowth();
Core::BoxText ExplainSourceEnergyExchange();
Core::BoxText ExplainSpectrum();
Core::BoxText ExplainPhysicalSystem();
Core::BoxText ExplainQualityFactor();
Core::BoxText ExplainSquareWaveTorque();
Core::BoxText ExplainResonanceCurves();
Core::BoxText ExplainLcrAnalogy();

Core::BoxText WarnNoDrivingForce();
Core::BoxText WarnNoSteadyStateSpectrum();
Core::BoxText WarnSteadyAmplitudeTooLarge();
Core::BoxText WarnBroken();

// The context help of the Settings dialog and the help of the Options dialog.
Core::BoxText ShowFrequencyFieldHelp();
Core::BoxText ShowAmplitudeFieldHelp();
Core::BoxText ShowQualityFieldHelp();
Core::BoxText ShowInitAngleFieldHelp();
Core::BoxText ShowInitVelocityFieldHelp();
Core::BoxText ShowFrictionCheckHelp();
Core::BoxText ShowSettingsPanelHelp();
Core::BoxText ShowOptionsPanelHelp();

} // namespace Square
