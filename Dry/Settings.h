// The dry-friction oscillator's Settings dialog: the dead zone, viscous friction and its quality factor, the initial
// deflection and velocity.
#pragma once

#include "Common/Lab/Dialogs/SettingsDialog.h"
#include "Dry/Session.h"
#include "Dry/ZOD1.h"

namespace Dry {

const Lab::SettingsPage& SettingsPage();

class Settings : public Lab::SettingsDialog {
public:
    Settings(Control& control, QWidget* parent);

private:
    std::optional<Core::BoxText> Apply(const Lab::SettingsEdits& edits) override;
    const Model& M;
    Control& C;
};

} // namespace Dry
