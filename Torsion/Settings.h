// The torsion pendulum's Settings dialog: friction and its quality factor, the initial deflection and velocity.
#pragma once

#include "Common/Lab/Dialogs/SettingsDialog.h"
#include "Torsion/Session.h"
#include "Torsion/ZADAZOV1.h"

namespace Torsion {

const Lab::SettingsPage& SettingsPage();

class Settings : public Lab::SettingsDialog {
public:
    Settings(Control& control, QWidget* parent);

private:
    std::optional<Core::BoxText> Apply(const Lab::SettingsEdits& edits) override;
    const Model& M;
    Control& C;
};

} // namespace Torsion
