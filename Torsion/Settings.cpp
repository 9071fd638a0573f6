#include "Torsion/Settings.h"

#include "Common/Lab/Dialogs/SettingsRows.h"
#include "Torsion/HLP_TRS.h"

namespace Torsion {

namespace {

using Lab::Warning;

Lab::SettingsPage MakePage() {
    const auto velocityRange = Warning("Recommended values of the initial angular velocity \n"
                                       "lie in the interval (-6, 6) units of natural frequency.");
    return {
        .Properties = {},
        .Quality = Lab::QualityRow(
            {.Least = 0.1,
             .BarMin = 10,
             .TooSmall = Warning("Values of Q smaller than 0.1 are inadmissible. ", "WARNING !"),
             .Help = ShowQualityFieldHelp(),
             .Ok = {.Min = 0.1, .Refusal = Warning("Admissible values of the quality factor exceed 0.1 ")}}),
        .Initial = {Lab::InitAngleRow({.Name = "  Deflection Angle:",
                                       .Unit = "   (in degrees)",
                                       .Help = ShowInitAngleFieldHelp(),
                                       .Refusal = Warning("Initial deflection shouldn't exceed 360 degrees")}),
                    Lab::InitVelocityRow({.Name = "  Angular Velocity:",
                                          .Unit = "  (natural frequency units) ",
                                          .Limit = 6,
                                          .BarFactor = 2000,
                                          .SmallChange = 20,
                                          .Range = velocityRange,
                                          .Help = ShowInitVelocityFieldHelp(),
                                          .Refusal = Warning("Initial velocity shouldn't exceed 6 units\n"
                                                             "of the frequency of natural oscillations")})},
        .Friction = {.Help = ShowFrictionCheckHelp()},
        .PanelHelp = ShowSettingsPanelHelp(),
        .WindowTwips = {4320, 6600},
    };
}

} // namespace

const Lab::SettingsPage& SettingsPage() {
    static const Lab::SettingsPage page = MakePage();
    return page;
}

Settings::Settings(Control& control, QWidget* parent)
    : Lab::SettingsDialog(SettingsPage(), Lab::SettingsTextsOf(control), parent)
    , M(control.Rotor())
    , C(control) {}

std::optional<Core::BoxText> Settings::Apply(const Lab::SettingsEdits& edits) {
    C.ApplySettings(edits);
    if (M.TooHard()) return WarnTooHard();
    return std::nullopt;
}

} // namespace Torsion
