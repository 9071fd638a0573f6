#include "Pendulum/Options.h"

#include "Common/Lab/Dialogs/CustomScales.h"
#include "Pendulum/HLP_PDL.h"

#include <cmath>

namespace Pendulum {

namespace {

// A pendulum swings at most half a turn: the maximal angle runs from 1 to 180 degrees on its bar. A typed angle down
// to half a degree and a refused velocity brought to the bar's least tenth are kept as the boxes show them.
Lab::OptionsPage MakePage() {
    Lab::OptionsPage page{.Caption = " Options",
                          .MaxAngle = Lab::MaxAngleRow(180, 1800,
                                                       "Admissible values of maximal angle \n"
                                                       "lie in the interval (0.5 - 180) degrees."),
                          .MaxVelocity = Lab::MaxVelocityRow(100),
                          .PanelHelp = ShowOptionsPanelHelp(),
                          .WindowTwips = {4350, 6645}};
    page.MaxAngle.Field.BarMin = 10;
    page.MaxAngle.Field.High.Open = true;
    page.MaxAngle.OkRefusal = Lab::TooLargeMaxAngle("Maximal deflection can't exceed 180 degrees", "WARNING !");
    const auto velocityRange = Lab::Warning("Admissible values of maximal angular velocity \n"
                                            "lie in the interval (0.2 - 10) units of natural frequency.");
    page.MaxVelocity.Field.Low = {.Value = 0.2, .Open = true, .Warning = velocityRange, .ClampTo = 0.1};
    page.MaxVelocity.Field.High = {.Value = 10, .Open = true, .Warning = velocityRange};
    page.MaxVelocity.OkRefusal = Lab::TooLargeMaxVelocity("Maximal velocity shouldn't exceed 10 units\n"
                                                          "of the frequency of natural small oscillations",
                                                          "WARNING !");
    return page;
}

} // namespace

const Lab::OptionsPage& OptionsPage() {
    static const Lab::OptionsPage page = MakePage();
    return page;
}

Options::Options(Controller& control, const Model& model, QWidget* parent)
    : Lab::OptionsDialog(OptionsPage(), control.Shared().Options, Lab::AppliedBy(control), parent)
    , C(control)
    , M(model) {}

std::optional<std::pair<double, double>> Options::AutoMaxima() const {
    const Maxima& scales = M.Scales();
    return std::pair{std::fabs(scales.Angle) * Core::DegPerRad, double(std::fabs(scales.AngVelocity))};
}

} // namespace Pendulum
