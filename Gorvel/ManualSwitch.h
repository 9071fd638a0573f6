// The manual modulation of the views: the check box that turns the timed switches off and the button between the
// arrows that moves the weights in or out by hand. A press of the mouse on the button, or of any key while it has the
// focus, switches at once, as a student works a lever.
#pragma once

#include "Common/Lab/Parametric/ParametricControl.h"
#include "Gorvel/GORVEL1.h"
#include "Gorvel/Session.h"

#include <functional>

class QCheckBox;
class QPushButton;
class QWidget;

namespace Gorvel {

// How a view shows the switch: its caption and the names of its two controls; the caption beside the check box in a
// row with the button, or over the check box with the button under it.
struct ManualLook {
    const char* Caption = "Manual control:";
    const char* Check = "Check_Manl";
    const char* Button = "Command_Manl";
    bool Stacked = false;
};

class ManualSwitch {
public:
    // `switched` runs after a switch by hand, with the model's velocity already jumped.
    ManualSwitch(QWidget* parent, Control& control, const ManualLook& look, std::function<void()> switched);

    QWidget* Row() const { return Frame; }
    QPushButton* Button() const { return Command_Manl; }
    // The check box and the arrows as the session and the model have them.
    void Show();
    // A switch by hand, as a press on the button does it; nothing unless the mode is manual.
    void Press();
    // `changed` runs when a click on the check box turns the manual mode on or off.
    void OnModeChange(std::function<void(bool)> changed) { ModeChanged = std::move(changed); }

private:
    const Session& S;
    const Model& M;
    Control& C;
    std::function<void()> Switched;
    std::function<void(bool)> ModeChanged;
    QWidget* Frame;
    QCheckBox* Check_Manl;
    QPushButton* Command_Manl;
};

} // namespace Gorvel
