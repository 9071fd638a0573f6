// Help texts of the torsion oscillator with dry friction: instructions, the physics of dry and viscous damping as
// each view shows it, the manual and the About box, returned as data for the windows to show.
#pragma once

#include "Common/Lab/Help/HelpTexts.h"

namespace Dry {

// What an Explanation item depends on. FrictionOn is the viscous switch; dry friction always acts.
struct HelpState {
    Lab::ViewKind View = Lab::ViewKind::Syst;
    bool FrictionOn = false;
    int TutorSection = 0; // 0 before any item of the tutorial was chosen
};

const Lab::HelpTexts& HelpTexts();
Lab::Explanation Explanation(const HelpState& state);

Core::BoxText ExplainDryFrictionModel();
Core::BoxText ExplainDryDamping();
Core::BoxText ExplainDryAndViscousDamping();
Core::BoxText ExplainPhaseDryFriction();
Core::BoxText ExplainPhaseDryAndViscous();
Core::BoxText ExplainEnergyDryFriction();
Core::BoxText ExplainEnergyDryAndViscous();

// The context help of the Settings dialog and the help of the Options dialog.
Core::BoxText ShowDeadZoneFieldHelp();
Core::BoxText ShowQualityFieldHelp();
Core::BoxText ShowInitAngleFieldHelp();
Core::BoxText ShowInitVelocityFieldHelp();
Core::BoxText ShowFrictionCheckHelp();
Core::BoxText ShowSettingsPanelHelp();
Core::BoxText ShowOptionsPanelHelp();

} // namespace Dry
