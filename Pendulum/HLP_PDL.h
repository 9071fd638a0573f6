// Help texts of the rigid pendulum: instructions for each kind of view, the physics of oscillations and revolutions
// as each view shows it, the manual and the About box, returned as data for the windows to show.
#pragma once

#include "Common/Lab/Help/HelpTexts.h"

namespace Pendulum {

// What an Explanation item depends on.
struct HelpState {
    Lab::ViewKind View = Lab::ViewKind::Syst;
    bool FrictionOn = false;
};

const Lab::HelpTexts& HelpTexts();
Lab::Explanation Explanation(const HelpState& state);
// The phase portrait's own: its on-screen controls and its Explanation item.
const Core::BoxText& PortraitControls();
Lab::Explanation PortraitExplanation();

Core::BoxText ExplainPhysicalPendulum();
Core::BoxText ExplainSmallDampedOscillations();
Core::BoxText ExplainOscillationsAndRevolutions();
Core::BoxText ExplainPhaseDiagram();
Core::BoxText ExplainEnergyAtExtremes();
Core::BoxText ExplainEnergyExchange();
Core::BoxText ExplainPhasePortrait();
Core::BoxText ExplainSpectrum();

// The context help of the Settings dialog and the help of the Options dialog.
Core::BoxText ShowQualityFieldHelp();
Core::BoxText ShowInitAngleFieldHelp();
Core::BoxText ShowInitVelocityFieldHelp();
Core::BoxText ShowFrictionCheckHelp();
Core::BoxText ShowSettingsPanelHelp();
Core::BoxText ShowOptionsPanelHelp();

} // namespace Pendulum
