// The driven oscillator's Settings dialog: the drive frequency and the rod amplitude, friction and its quality
// factor, the initial deflection and velocity. Initial conditions too hard for the oscillator are refused before
// anything is committed.
#pragma once

#include "Common/Lab/Dialogs/SettingsDialog.h"
#include "Force/Control.h"

namespace Force {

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

} // namespace Force
