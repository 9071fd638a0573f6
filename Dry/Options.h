// The dry-friction oscillator's Options dialog: the plotting mode, the needle image and the scales of the plots.
#pragma once

#include "Common/Lab/Dialogs/OptionsDialog.h"
#include "Dry/Session.h"

namespace Dry {

const Lab::OptionsPage& OptionsPage();

class Options : public Lab::OptionsDialog {
public:
    Options(Control& control, QWidget* parent);

private:
    std::optional<std::pair<double, double>> AutoMaxima() const override;
    void Quit() override;
    const Session& S; // for the automatic maxima: the scales in force
};

} // namespace Dry
