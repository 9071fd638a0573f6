// The torsion pendulum's Options dialog: the plotting mode, the needle image and the scales of the plots.
#pragma once

#include "Common/Lab/Dialogs/OptionsDialog.h"
#include "Torsion/Session.h"

namespace Torsion {

const Lab::OptionsPage& OptionsPage();

class Options : public Lab::OptionsDialog {
public:
    Options(Control& control, QWidget* parent);

private:
    std::optional<std::pair<double, double>> AutoMaxima() const override;
    const Session& S; // for the automatic maxima: the scales in force
};

} // namespace Torsion
