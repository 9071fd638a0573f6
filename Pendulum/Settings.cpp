#include "Pendulum/Settings.h"

#include "Common/Lab/Dialogs/SettingsRows.h"
#include "Pendulum/HLP_PDL.h"

namespace Pendulum {

namespace {

using Lab::Warning;

// Beyond 5 units the pendulum revolves; such velocities are taken after a warning, up to 100 units, beyond which one
// coarse step would already be a whole turn and the previous value comes back.
Lab::SettingsPage MakePage() {
    const auto velocityRange = Warning("Recommended values of the initial angular velocity \n"
                                       "lie in the interval (-5, 5) units of natural frequency.");
    return {
        .Caption = " Settings",
        .Properties = {},
        .Quality = Lab::QualityRow({.Least = 0.1,
                                    .BarMin = 10,
                                    .TooSmall = Warning("Values of Q smaller than 0.1 are inadmissible. ", "WARNING !"),
                                    .Help = ShowQualityFieldHelp()}),
        .Initial = {{.Field = {.Box = "Init_Angle",
                               .Bar = "Angle_Scroll",
                               .BarMin = -18000,
                               .BarMax = 18000,
                               .SmallChange = 10,
                               .LargeChange = 100,
                               .BarFactor = 100,
                               .BarPattern = "##0.0###",
                               .TypedPattern = "##0.0#######",
                               .Signed = true,
                               .WrapTurn = true},
                     .NameLabel = "Label2",
                     .Name = "  Deflection Angle:",
                     .UnitLabel = "Label8",
                     .Unit = "   (in degrees)",
                     .Code = 4,
                     .Help = ShowInitAngleFieldHelp()},
                    {.Field = {.Box = "Init_Vel",
                               .Bar = "Vel_Scroll",
                               .BarMin = -10000,
                               .BarMax = 10000,
                               .SmallChange = 20,
                               .LargeChange = 200,
                               .BarFactor = 2000,
                               .BarPattern = "##0.0##",
                               .TypedPattern = "0.0#######",
                               .Signed = true,
                               .Low = {.Value = -5, .Warning = velocityRange, .KeepUpTo = -100, .RestoreBeyond = true},
                               .High = {.Value = 5, .Warning = velocityRange, .KeepUpTo = 100, .RestoreBeyond = true}},
                     .NameLabel = "Label3",
                     .Name = "  Angular Velocity:",
                     .UnitLabel = "Label9",
                     .Unit = "  (natural frequency units) ",
                     .Code = 5,
                     .Help = ShowInitVelocityFieldHelp()}},
        .Friction = {.OffText = "   ---   ", .FocusQualityWhenTicked = true, .Help = ShowFrictionCheckHelp()},
        .PanelHelp = ShowSettingsPanelHelp(),
        .WindowTwips = {4305, 6600},
    };
}

} // namespace

const Lab::SettingsPage& SettingsPage() {
    static const Lab::SettingsPage page = MakePage();
    return page;
}

Settings::Settings(Controller& control, QWidget* parent)
    : Lab::SettingsDialog(SettingsPage(), Lab::SettingsTextsOf(control), parent)
    , C(control) {}

std::optional<Core::BoxText> Settings::Apply(const Lab::SettingsEdits& edits) {
    C.ApplySettings(edits);
    return std::nullopt;
}

} // namespace Pendulum
