// The dry-friction oscillator's Options dialog: the plotting mode, the needle image and the scales of the plots.
#pragma once

#include "Common/Lab/Dialogs/OptionsDialog.h"
#include "Dry/ZOD1.h"

namespace Dry {

const Lab::OptionsPage& OptionsPage();

class Options : public Lab::OptionsDialog {
public:
    Options(Model& model, QWidget* parent);

private:
    std::optional<std::pair<double, double>> AutoMaxima() const override;
    void Quit() override;
    Model& M;
};

} // namespace Dry
