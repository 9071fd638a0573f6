// The Settings dialog of the pendulum with modulated moment of inertia: the depth and period of the modulation,
// friction and its quality factor, the initial deflection and velocity, and beside them the panel that tells where
// parametric resonance occurs for the values being edited.
#pragma once

#include "Common/Lab/Dialogs/SettingsDialog.h"
#include "Common/Lab/Parametric/ParametricControl.h"
#include "Lintum/LINTUMO1.h"
#include "Lintum/Session.h"

namespace Lintum {

const Lab::SettingsPage& SettingsPage();

class Settings : public Lab::SettingsDialog {
public:
    Settings(Control& control, QWidget* parent);

private:
    std::optional<Lab::Refusal> Refuse(const Lab::SettingsEdits& edits) const override;
    std::optional<Core::BoxText> Apply(const Lab::SettingsEdits& edits) override;
    Information Inform(const Lab::SettingsEdits& edits) const override;
    Control& C;
};

} // namespace Lintum
