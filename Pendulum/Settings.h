// The rigid pendulum's Settings dialog: friction and its quality factor, the initial deflection (wrapped into a half
// turn) and the initial velocity.
#pragma once

#include "Common/Lab/Dialogs/SettingsDialog.h"
#include "Pendulum/Controller.h"

namespace Pendulum {

const Lab::SettingsPage& SettingsPage();

class Settings : public Lab::SettingsDialog {
public:
    // The dialog edits a copy of the session's texts; OK hands it to the control, which applies it to the model.
    Settings(Controller& control, QWidget* parent);

private:
    std::optional<Core::BoxText> Apply(const Lab::SettingsEdits& edits) override;
    Controller& C;
};

} // namespace Pendulum
