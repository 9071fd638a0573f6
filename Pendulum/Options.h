// The rigid pendulum's Options dialog: the plotting mode and the scales of the plots.
#pragma once

#include "Common/Lab/Dialogs/OptionsDialog.h"
#include "Pendulum/PENDL.h"
#include "Pendulum/Session.h"

namespace Pendulum {

const Lab::OptionsPage& OptionsPage();

class Options : public Lab::OptionsDialog {
public:
    // The dialog edits the session's options; the automatic maxima it offers are the model's last scales.
    Options(Session& session, const Model& model, QWidget* parent);

private:
    std::optional<std::pair<double, double>> AutoMaxima() const override;
    void Committed() override { S.SetColorScheme(); }
    Session& S;
    const Model& M;
};

} // namespace Pendulum
