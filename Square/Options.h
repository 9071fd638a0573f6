// The square-wave driven oscillator's Options dialog: the plotting mode and needle, the steady or transient start
// with the decomposition of the transient, the Poincaré sections, and the scales of the plots.
#pragma once

#include "Common/Lab/Dialogs/OptionsDialog.h"
#include "Square/Control.h"

namespace Square {

const Lab::OptionsPage& OptionsPage();

class Options : public Lab::OptionsDialog {
public:
    // The dialog edits a copy of the session's options, which the control takes; the start mode and the
    // decomposition are chosen through the control.
    Options(Control& control, QWidget* parent);

private:
    std::optional<std::pair<double, double>> AutoMaxima() const override;
    std::string AutoAngleText(double degrees) const override;
    std::string AutoVelocityText(double velocity) const override;
    const Model& M;
};

} // namespace Square
