// Help texts of the torsion pendulum: how to work the program, what the physics on the screen means, the manual
// and the About box. Every routine returns its box as data; the windows show it.
#pragma once

#include "Common/Lab/Help/HelpTexts.h"

namespace Torsion {

// What an Explanation item depends on.
struct HelpState {
    Lab::ViewKind View = Lab::ViewKind::Syst;
    bool FrictionOn = false;
    int TutorSection = 0; // 0 is the contents page
};

const Lab::HelpTexts& HelpTexts();
Lab::Explanation Explanation(const HelpState& state);

Core::BoxText ExplainPhysicalSystem();
Core::BoxText ExplainHarmonicMotion();
Core::BoxText ExplainGeometricDecay();
Core::BoxText ExplainPhaseDiagram();
Core::BoxText ExplainPhaseSpiral();
Core::BoxText ExplainEnergyExchange();
Core::BoxText ExplainEnergyAtExtremes();
Core::BoxText ExplainQualityFactor();
Core::BoxText ExplainLcrAnalogy();

// Shown by Settings when the look-ahead swing of new initial conditions exceeds a full turn.
Core::BoxText WarnTooHard();

// The context help of the Settings dialog and the help of the Options dialog.
Core::BoxText ShowQualityFieldHelp();
Core::BoxText ShowInitAngleFieldHelp();
Core::BoxText ShowInitVelocityFieldHelp();
Core::BoxText ShowFrictionCheckHelp();
Core::BoxText ShowSettingsPanelHelp();
Core::BoxText ShowOptionsPanelHelp();

} // namespace Torsion
