// The square-wave driven oscillator's Settings dialog: the drive period (in the box named Frequency) and the rod
// amplitude, friction and its quality factor, the initial deflection and velocity.
#pragma once

#include "Common/Lab/Dialogs/SettingsDialog.h"
#include "Square/Control.h"

namespace Square {

const Lab::SettingsPage& SettingsPage();

class Settings : public Lab::SettingsDialog {
public:
    // The dialog edits a copy of the session's texts; OK hands it to the control, which applies it to the model.
    Settings(Control& control, QWidget* parent);

private:
    std::optional<Lab::Refusal> Refuse(const Lab::SettingsEdits& edits) const override;
    std::optional<Core::BoxText> Apply(const Lab::SettingsEdits& edits) override;
    Control& C;
};

} // namespace Square
