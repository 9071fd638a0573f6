#include "Torsion/Options.h"

#include "Common/Lab/Dialogs/CustomScales.h"
#include "Common/Lab/Dialogs/OptionParts.h"
#include "Torsion/HLP_TRS.h"

#include <cmath>

namespace Torsion {

const Lab::OptionsPage& OptionsPage() {
    static const Lab::OptionsPage page{
        .MaxAngle = Lab::MaxAngleRow(), .MaxVelocity = Lab::MaxVelocityRow(), .PanelHelp = ShowOptionsPanelHelp()};
    return page;
}

Options::Options(Model& model, QWidget* parent)
    : Lab::OptionsDialog(OptionsPage(), model.Options, model.LastFormCode, parent)
    , M(model) {
    AddPart(std::make_unique<Lab::NeedleButtonsPart>(centralWidget(), model.Options));
}

std::optional<std::pair<double, double>> Options::AutoMaxima() const {
    return std::pair{std::fabs(M.RunMaxAngle) * Core::DegPerRad, double(std::fabs(M.RunMaxAngVelocity))};
}

} // namespace Torsion
