#include "Torsion/Options.h"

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

Options::Options(Session& session, QWidget* parent)
    : Lab::OptionsDialog(OptionsPage(), session.Options, parent)
    , S(session) {
    AddPart(std::make_unique<Lab::NeedleButtonsPart>(centralWidget(), session.Options));
}

std::optional<std::pair<double, double>> Options::AutoMaxima() const {
    return std::pair{std::fabs(S.Scales.Angle) * Core::DegPerRad, double(std::fabs(S.Scales.AngVelocity))};
}

} // namespace Torsion
