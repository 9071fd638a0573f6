// Help texts of the pendulum whose moment of inertia is modulated sinusoidally: instructions, the explanation of
// each view, the manual, the About box and the break warning, returned as data for the windows to show.
#pragma once

#include "Common/Lab/Help/HelpTexts.h"

namespace Lintum {

// What an Explanation item depends on.
struct HelpState {
    Lab::ViewKind View = Lab::ViewKind::Syst;
    bool ShowPoincare = false; // Poincare sections are marked in the phase view
};

const Lab::HelpTexts& HelpTexts();
Lab::Explanation Explanation(const HelpState& state);

Core::BoxText ExplainMovableWeights();
Core::BoxText ExplainModulationInPlots();
Core::BoxText ExplainModulationPhase();
Core::BoxText ExplainPoincareSections();
Core::BoxText ExplainModulationEnergy();
Core::BoxText ExplainSpectrum();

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

} // namespace Lintum
