#include "Force/Options.h"

#include "Common/Lab/Dialogs/CustomScales.h"
#include "Common/Lab/Dialogs/OptionParts.h"
#include "Force/HLP_FRC.h"

#include <cmath>

namespace Force {

namespace {

Lab::OptionsPage MakePage() {
    Lab::OptionsPage page{
        .Caption = "OPTIONS",
        .PlottingFrame = "Plotting and Animation Mode",
        .DarkCaption = "Dark / White",
        .ThinCaption = "Thin / Thick",
        .MaxAngle = Lab::MaxAngleRow(360, 3600,
                                     "Допустимые значения максимального угла отклонения \n"
                                     "лежат в интервале (0.5 - 360) градусов."),
        .MaxVelocity = Lab::MaxVelocityRow(10, "Recommended values of maximal angular velocity \n"
                                               "lie in the interval (0.1 - 10) units of natural frequency."),
        .PanelHelp = ShowOptionsPanelHelp(),
        .WindowTwips = {4875, 7815},
    };
    page.MaxAngle.Initial = 90;
    page.MaxAngle.InitialPattern = "#0.0";
    page.MaxVelocity.Initial = 1;
    page.MaxAngle.OkRefusal = Lab::TooLargeMaxAngle("Maximal deflection should not exceed 360 degrees", "WARNING !");
    page.MaxVelocity.OkMax = 20;
    page.MaxVelocity.OkRefusal = Lab::TooLargeMaxVelocity("Maximal velocity should not exceed 20 units\n"
                                                          "of the frequency of natural oscillations",
                                                          "WARNING !");
    return page;
}

} // namespace

const Lab::OptionsPage& OptionsPage() {
    static const Lab::OptionsPage page = MakePage();
    return page;
}

Options::Options(Control& control, QWidget* parent)
    : Lab::OptionsDialog(OptionsPage(), control.Shared().Options, Lab::AppliedBy(control), parent)
    , M(control.Rotor()) {
    QWidget* panel = centralWidget();
    AddPart(std::make_unique<Lab::NeedleCheckPart>(panel));
    AddPart(std::make_unique<Lab::StartModePart>(panel, control.StartChoice()));
    AddPart(std::make_unique<Lab::PoincarePart>(panel));
}

std::optional<std::pair<double, double>> Options::AutoMaxima() const {
    // The look-ahead's velocity is per unit of drive phase; the boxes show natural-frequency units.
    return std::pair{std::fabs(M.Ahead().Angle) * Core::DegPerRad,
                     std::fabs(M.Ahead().AngVelocity) * M.Values().ExcitationFrequency};
}

std::string Options::AutoAngleText(double a) const {
    return Core::WithBlank(Core::Format(a, a < 1 ? "0.0###" : a < 10 ? "0.0##" : "##0.0"));
}

std::string Options::AutoVelocityText(double v) const {
    return Core::WithBlank(Core::Format(v, v < 0.001 ? "0.0####" : v < 0.1 ? "#0.0##" : "##0.0#"));
}

} // namespace Force
