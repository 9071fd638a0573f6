// The rigid pendulum's Settings dialog: friction and its quality factor, the initial deflection (wrapped into a half
// turn) and the initial velocity.
#pragma once

#include "Common/Lab/Dialogs/SettingsDialog.h"
#include "Pendulum/PENDL.h"

namespace Pendulum {

const Lab::SettingsPage& SettingsPage();

class Settings : public Lab::SettingsDialog {
public:
    Settings(Model& model, QWidget* parent);

private:
    std::optional<Core::BoxText> Recompute() override;
    Model& M;
};

} // namespace Pendulum
