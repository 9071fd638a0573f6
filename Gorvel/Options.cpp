#include "Gorvel/Options.h"

#include "Common/Lab/Dialogs/CustomScales.h"
#include "Common/Lab/Dialogs/OptionParts.h"
#include "Gorvel/HLP_GRV.h"

#include <cmath>

namespace Gorvel {

namespace {

Lab::OptionsPage MakePage() {
    Lab::OptionsPage page{
        .MaxAngle = Lab::MaxAngleRow(), .MaxVelocity = Lab::MaxVelocityRow(), .PanelHelp = ShowOptionsPanelHelp()};
    page.MaxAngle.Name = " Maximal Deflection Angle:";
    page.MaxVelocity.Name = " Maximal Angular Velocity:";
    page.DarkName = "Check3D1";
    page.DarkCaption = "Dark / White";
    page.ThinName = "Check3D2";
    page.ThinCaption = "Thin / Thick";
    page.MaxAngle.Field.High.Open = true;
    page.MaxVelocity.Field.High.Open = true;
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
    AddPart(std::make_unique<Lab::ModulationPart>(centralWidget(), control.Shared().ManualMode,
                                                  [&control](bool manual) { control.SetManualMode(manual); }));
    AddPart(std::make_unique<Lab::PoincarePart>(centralWidget()));
}

// None before the first look-ahead run.
std::optional<std::pair<double, double>> Options::AutoMaxima() const {
    if (M.LastMaxima().Angle == 0 || M.LastMaxima().AngVelocity == 0) return std::nullopt;
    return std::pair{double(float(std::fabs(M.LastMaxima().Angle) * Core::DegPerRad)),
                     std::fabs(M.LastMaxima().AngVelocity) * M.ExcitationFrequency()};
}

} // namespace Gorvel
