// The Options dialog of the pendulum with modulated moment of inertia: the plotting mode, automatic or manual
// modulation, the Poincaré sections, and the scales of the plots.
#pragma once

#include "Common/Lab/Dialogs/OptionsDialog.h"
#include "Common/Lab/Parametric/ParametricControl.h"
#include "Gorvel/GORVEL1.h"
#include "Gorvel/Session.h"

namespace Gorvel {

const Lab::OptionsPage& OptionsPage();

class Options : public Lab::OptionsDialog {
public:
    Options(Control& control, QWidget* parent);

private:
    std::optional<std::pair<double, double>> AutoMaxima() const override;
    const Model& M;
};

} // namespace Gorvel
