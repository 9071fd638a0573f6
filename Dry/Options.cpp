#include "Dry/Options.h"

#include "Common/Lab/FreeRotor/FreeRotorControl.h"

#include "Common/Lab/Dialogs/CustomScales.h"
#include "Common/Lab/Dialogs/OptionParts.h"
#include "Common/Toolkit/Program.h"
#include "Dry/HLP_DRY.h"

#include <cmath>

namespace Dry {

namespace {

Lab::OptionsPage MakePage() {
    Lab::OptionsPage page{.MaxAngle = Lab::MaxAngleRow(),
                          .MaxVelocity = Lab::MaxVelocityRow(),
                          .PanelHelp = ShowOptionsPanelHelp(),
                          .ReturnCaption = "&Close",
                          .WindowTwips = {4875, 7320}};
    page.MaxAngle.OkRefusal = Lab::TooLargeMaxAngle("Maximal deflection should not exceed 360 degrees", "WARNING !");
    page.MaxVelocity.OkMax = 20;
    page.MaxVelocity.OkRefusal = Lab::TooLargeMaxVelocity("Maximal velocity should not exceed 20 units\n"
                                                          "of the frequency of natural small oscillations");
    return page;
}

} // namespace

const Lab::OptionsPage& OptionsPage() {
    static const Lab::OptionsPage page = MakePage();
    return page;
}

Options::Options(Control& control, QWidget* parent)
    : Lab::OptionsDialog(OptionsPage(), control.Shared().Options, Lab::AppliedBy(control), parent)
    , S(control.Shared()) {
    AddPart(std::make_unique<Lab::NeedleButtonsPart>(centralWidget()));
}

std::optional<std::pair<double, double>> Options::AutoMaxima() const {
    return std::pair{std::fabs(S.Scales.Angle) * Core::DegPerRad, double(std::fabs(S.Scales.AngVelocity))};
}

void Options::Quit() {
    hide();
    Toolkit::EndProgram();
}

} // namespace Dry
