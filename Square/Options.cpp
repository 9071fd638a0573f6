#include "Square/Options.h"

#include "Common/Lab/Dialogs/CustomScales.h"
#include "Common/Lab/Dialogs/OptionParts.h"
#include "Square/HLP.h"

#include <cmath>

namespace Square {

namespace {

// The bars start at 0; a maximum of 0 becomes the least one a view can divide by when it is committed.
Lab::OptionsPage MakePage() {
    Lab::OptionsPage page{
        .DarkCaption = "Dark / White",
        .ThinCaption = "Thin / Thick",
        .MaxAngle = Lab::MaxAngleRow(),
        .MaxVelocity = Lab::MaxVelocityRow(),
        .PanelHelp = ShowOptionsPanelHelp(),
    };
    Lab::NumberField& angle = page.MaxAngle.Field;
    angle.BarMin = 0;
    angle.BarMax = 7200;
    angle.Low = {};
    angle.Low.Value = -Lab::Unbounded;
    angle.High = {.Value = 360,
                  .Warning = Lab::Warning("Admissible values of the maximal angle \n"
                                          "lie in the interval (-360, 360) degrees.")};
    page.MaxAngle.Initial = 90;
    page.MaxAngle.InitialPattern = "##0.0";
    page.MaxAngle.CommitMin = 1;
    page.MaxAngle.OkMax = Lab::Unbounded;
    Lab::NumberField& velocity = page.MaxVelocity.Field;
    velocity.BarMin = 0;
    velocity.Low = {.Value = 0, .Open = true, .ClampTo = 0.05};
    velocity.High = {.Value = 10,
                     .Warning = Lab::Warning("Recommended values of the maximal angular velocity \n"
                                             "lie in the interval (-10, 10) units of the natural frequency.")};
    page.MaxVelocity.Initial = 1;
    page.MaxVelocity.CommitMin = 0.2;
    page.MaxVelocity.OkMax = Lab::Unbounded;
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

// In auto mode the custom boxes are preset from the quick test of the transient.
std::optional<std::pair<double, double>> Options::AutoMaxima() const {
    return std::pair{std::fabs(M.Values().TransientMaxAngle) * Core::DegPerRad,
                     std::fabs(M.Values().TransientMaxVelocity) * M.Values().ExcitationFrequency};
}

std::string Options::AutoAngleText(double degrees) const {
    return Core::WithBlank(Core::Format(degrees, "##0.0##"));
}

std::string Options::AutoVelocityText(double velocity) const {
    return Core::WithBlank(Core::Format(velocity, "##0.0##"));
}

} // namespace Square
