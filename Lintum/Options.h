// The Options dialog of the pendulum with modulated moment of inertia: the plotting mode, the Poincaré sections, and
// the scales of the plots.
#pragma once

#include "Common/Lab/Dialogs/OptionsDialog.h"
#include "Common/Lab/Parametric/ParametricControl.h"
#include "Lintum/LINTUMO1.h"
#include "Lintum/Session.h"

namespace Lintum {

const Lab::OptionsPage& OptionsPage();

class Options : public Lab::OptionsDialog {
public:
    Options(Control& control, QWidget* parent);

private:
    std::optional<std::pair<double, double>> AutoMaxima() const override;
    const Model& M;
};

} // namespace Lintum
