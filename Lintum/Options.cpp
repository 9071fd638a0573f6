#include "Lintum/Options.h"

#include "Common/Lab/Dialogs/CustomScales.h"
#include "Common/Lab/Dialogs/OptionParts.h"
#include "Lintum/HLP_LTM.h"

#include <cmath>

namespace Lintum {

namespace {

Lab::OptionsPage MakePage() {
    Lab::OptionsPage page{.MaxAngle = Lab::MaxAngleRow(360, 3600,
                                                       "Допустимые значения максимального угла отклонения \n"
                                                       "лежат в интервале (0.5 - 360) градусов."),
                          .MaxVelocity = Lab::MaxVelocityRow(100),
                          .PanelHelp = ShowOptionsPanelHelp(),
                          .WindowTwips = {4215, 7230}};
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
    AddPart(std::make_unique<Lab::PoincarePart>(centralWidget()));
}

// None before the first look-ahead run.
std::optional<std::pair<double, double>> Options::AutoMaxima() const {
    if (M.LastMaxima().Angle == 0 || M.LastMaxima().AngVelocity == 0) return std::nullopt;
    return std::pair{std::fabs(M.LastMaxima().Angle) * Core::DegPerRad,
                     std::fabs(M.LastMaxima().AngVelocity) * M.ExcitationFrequency()};
}

} // namespace Lintum
