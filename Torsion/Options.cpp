#include "Torsion/Options.h"

#include "Common/Lab/FreeRotor/FreeRotorControl.h"

#include "Common/Lab/Dialogs/CustomScales.h"
#include "Common/Lab/Dialogs/OptionParts.h"
#include "Torsion/HLP_TRS.h"

#include <cmath>

namespace Torsion {

const Lab::OptionsPage& OptionsPage() {
    static const Lab::OptionsPage page{.MaxAngle = Lab::MaxAngleRow(),
                                       .MaxVelocity = Lab::MaxVelocityRow(),
                                       .PanelHelp = ShowOptionsPanelHelp(),
                                       .WindowTwips = {4815, 7320}};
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

} // namespace Torsion
