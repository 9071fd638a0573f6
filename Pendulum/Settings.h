// The rigid pendulum's Settings dialog: friction and its quality factor, the initial deflection (wrapped into a half
// turn) and the initial velocity.
#pragma once

#include "Common/Lab/Dialogs/SettingsDialog.h"
#include "Pendulum/Controller.h"

namespace Pendulum {

const Lab::SettingsPage& SettingsPage();

class Settings : public Lab::SettingsDialog {
public:
    // The dialog edits the session's texts; OK applies them to the model.
    Settings(Controller& control, QWidget* parent);

private:
    std::optional<Core::BoxText> Recompute() override;
    Controller& C;
};

} // namespace Pendulum
