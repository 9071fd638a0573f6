// The rigid pendulum's Options dialog: the plotting mode and the scales of the plots.
#pragma once

#include "Common/Lab/Dialogs/OptionsDialog.h"
#include "Pendulum/Controller.h"
#include "Pendulum/PENDL.h"

namespace Pendulum {

const Lab::OptionsPage& OptionsPage();

class Options : public Lab::OptionsDialog {
public:
    // The dialog edits a copy of the session's options, which the control takes; the automatic maxima it offers are
    // the model's last scales.
    Options(Controller& control, const Model& model, QWidget* parent);

private:
    std::optional<std::pair<double, double>> AutoMaxima() const override;
    void Committed() override { C.ApplyColorScheme(); }
    Controller& C;
    const Model& M;
};

} // namespace Pendulum
