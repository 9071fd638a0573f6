#include "Common/Lab/Parametric/ParametricTutor.h"

namespace Lab {

namespace {

const CircuitStyle CircuitLook{.Labels = {{"Label_L", "L", CircuitSpot::Coil},
                                          {"Label_C", "C", CircuitSpot::Capacitor},
                                          {"Label_R", "R", CircuitSpot::Resistor},
                                          {"Label_V", "V(t)", CircuitSpot::Output}}};

} // namespace

ParametricTutor::ParametricTutor(WindowSet& windows, const TutorSpec& spec, const ParametricTutorParts& parts,
                                 const Core::Palette& colors, const Core::DisplayOptions& options, Physics& physics)
    : TutorWindow(windows, spec, physics)
    , Colors(colors)
    , Options(options)
    , Circuit(CircuitLook)
    , Curves(this, parts.Charts, parts.Row)
    , Dialog(parts.Quality) {
    AddFrame(Circuit.Frame(), Place::Below);
    AddFrame(Curves.Frame(), Place::Cover);
    AddFrame(Dialog.Frame(), Place::Dialog);
    for (QWidget* quiet : {static_cast<QWidget*>(Curves.Frame()), static_cast<QWidget*>(Dialog.Frame())})
        AddHint(quiet, [] { return QString(); });
    Curves.OnFinished([this] { EnableGo(true); });
}

void ParametricTutor::OpenChartPage() {
    Dialog.SetText(" 10.0");
    Dialog.SetDrawOver();
    Curves.OpenPage(Colors, Options);
    EnableGo(false);
}

void ParametricTutor::Draw() {
    EnableGo(false);
    Curves.DrawFrom(Dialog);
    if (!Curves.Drawing()) EnableGo(true);
}

std::string ParametricTutor::DrawHint() const {
    return Curves.DrawHint(Dialog.Text());
}

void ParametricTutor::DrawFrames() {
    Circuit.Draw(Colors, Options);
}

} // namespace Lab
