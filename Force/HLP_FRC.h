// Help texts of the sinusoidally driven torsion oscillator: instructions, the explanations of resonance, transients
// and Poincare sections chosen by the state of the model, the manual, the About box and the break warning.
#pragma once

#include "Common/Lab/Help/HelpTexts.h"

namespace Force {

// What an Explanation item depends on.
struct HelpState {
    Lab::ViewKind View = Lab::ViewKind::Syst;
    bool StartSteady = false;       // the motion starts on the steady state
    bool Decompose = false;         // the transient is drawn with its constituents
    bool ShowPoincare = false;      // Poincare sections are marked
    double ExcitationFrequency = 1; // r, the drive frequency in units of the natural one
    double InitAngle = 0;           // rad
    int TutorSection = 0;           // 0 is the contents page
    int TutorSubPage = 1;
};

const Lab::HelpTexts& HelpTexts();
Lab::Explanation Explanation(const HelpState& state);

Core::BoxText ExplainPhysicalSystem();
Core::BoxText ExplainQualityFactor();
Core::BoxText ExplainSinusoidalForcing();
Core::BoxText ExplainSteadyStatePhase();
Core::BoxText ExplainTransitionCharacter();
Core::BoxText ExplainBeats();
Core::BoxText ExplainLowDriveFrequency();
Core::BoxText ExplainHighDriveFrequency();
Core::BoxText ExplainExactResonance();
Core::BoxText ExplainResonanceEnergyFlow();
Core::BoxText ExplainResonanceCurves();
Core::BoxText ExplainTransientSuperposition();
Core::BoxText ExplainTransientForgetting();
Core::BoxText ExplainSteadyPhaseTrajectory();
Core::BoxText ExplainPoincareSections();
Core::BoxText ExplainTransientEnergy();
Core::BoxText ExplainSteadyStateEnergy(double excitationFrequency);
Core::BoxText ExplainLcrAnalogy();

// The explanation of a transient started away from the steady state, by the band of r: below 0.25, up to 0.7, up to
// 1.3, below 3, and from 3 on.
Core::BoxText ExplainByFrequencyBand(double excitationFrequency);

// Shown when the angle passes the break limit.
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

} // namespace Force
