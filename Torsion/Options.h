// The torsion pendulum's Options dialog: the plotting mode, the needle image and the scales of the plots.
#pragma once

#include "Common/Lab/Dialogs/OptionsDialog.h"
#include "Torsion/ZADAZOV1.h"

namespace Torsion {

const Lab::OptionsPage& OptionsPage();

class Options : public Lab::OptionsDialog {
public:
    Options(Model& model, QWidget* parent);

private:
    std::optional<std::pair<double, double>> AutoMaxima() const override;
    Model& M;
};

} // namespace Torsion
