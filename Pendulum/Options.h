// The rigid pendulum's Options dialog: the plotting mode and the scales of the plots.
#pragma once

#include "Common/Lab/Dialogs/OptionsDialog.h"
#include "Pendulum/PENDL.h"

namespace Pendulum {

const Lab::OptionsPage& OptionsPage();

class Options : public Lab::OptionsDialog {
public:
    Options(Model& model, QWidget* parent);

private:
    std::optional<std::pair<double, double>> AutoMaxima() const override;
    void Committed() override { M.SetColorScheme(); }
    Model& M;
};

} // namespace Pendulum
