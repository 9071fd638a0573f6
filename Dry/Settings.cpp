#include "Dry/Settings.h"

#include "Common/Lab/Dialogs/SettingsRows.h"
#include "Dry/HLP_DRY.h"

#include <cmath>

namespace Dry {

namespace {

using Lab::Warning;

// The box keeps angles up to 360 degrees, while the bar reaches 240; a velocity beyond the recommended 6 units is
// kept after the warning up to the bar's 10.
Lab::SettingsPage MakePage() {
    const auto velocityRange = Warning("Recommended values of the initial angular velocity \n"
                                       "lie in the interval (-6, 6) units of natural frequency.");
    const auto deadZone = Warning("The half-width of the dead zone shouldn't exceed 40 degrees.");
    return {
        .Properties = {{.Field = {.Box = "Dead_Zone",
                                  .Bar = "Dead_Scroll",
                                  .BarMin = 0,
                                  .BarMax = 4000,
                                  .SmallChange = 10,
                                  .LargeChange = 100,
                                  .BarFactor = 100,
                                  .BarPattern = "##0.0###",
                                  .TypedPattern = "0.0#######",
                                  .High = {.Value = 40, .Warning = deadZone}},
                        .NameLabel = "Label5",
                        .Name = "  Dead Zone:",
                        .UnitLabel = "Label7",
                        .Unit = "   ( half-width in degrees )",
                        .Code = 2,
                        .Help = ShowDeadZoneFieldHelp(),
                        .Ok = {.Max = 40,
                               .Refusal = Warning("The half-width of the dead zone shouldn't exceed 40 degrees")}}},
        .Quality = Lab::QualityRow(
            {.Least = 0.1,
             .BarMin = 10,
             .TooSmall = Warning("Values of Q smaller than 0.1 are inadmissible. ", "WARNING !"),
             .Help = ShowQualityFieldHelp(),
             .Ok = {.Min = 0.1, .Refusal = Warning("Admissible values of the quality factor exceed 0.1 ")}}),
        .Initial = {Lab::InitAngleRow({.Name = "  Deflection Angle:",
                                       .Unit = "   ( in degrees )",
                                       .BarLimit = 24000,
                                       .BarFactor = 100,
                                       .ClampTo = 240,
                                       .Help = ShowInitAngleFieldHelp(),
                                       .Refusal = Warning("Initial deflection shouldn't exceed 360 degrees")}),
                    {.Field = {.Box = "Init_Vel",
                               .Bar = "Vel_Scroll",
                               .BarMin = -10000,
                               .BarMax = 10000,
                               .SmallChange = 10,
                               .LargeChange = 100,
                               .BarFactor = 1000,
                               .BarPattern = "##0.0##",
                               .TypedPattern = "0.0#######",
                               .Signed = true,
                               .Low = {.Value = -6, .Warning = velocityRange, .KeepUpTo = -10},
                               .High = {.Value = 6, .Warning = velocityRange, .KeepUpTo = 10}},
                     .NameLabel = "Label3",
                     .Name = "  Angular Velocity:",
                     .UnitLabel = "Label9",
                     .Unit = " (natural frequency units) ",
                     .Code = 5,
                     .Help = ShowInitVelocityFieldHelp(),
                     .Ok = {.Max = 10,
                            .Magnitude = true,
                            .Refusal = Warning("Initial velocity shouldn't exceed 10 units\n"
                                               "of the frequency of natural small oscillations")}}},
        .Friction = {.QualityOff = " No viscous friction ",
                     .QualityOffAtActivate = "  No Viscous Friction",
                     .Help = ShowFrictionCheckHelp()},
        .PanelHelp = ShowSettingsPanelHelp(),
        .ForgetFieldWhenCovered = true,
        .WindowTwips = {4275, 7560},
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
    if (std::fabs(M.MaxAngleDeg()) > 360)
        return Warning("These initial conditions are too hard for poor oscillator.\n"
                       "It may be broken!  Choose different initial conditions.",
                       "Warning!", Core::BoxIcon::Critical);
    return std::nullopt;
}

} // namespace Dry
