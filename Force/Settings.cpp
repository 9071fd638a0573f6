#include "Force/Settings.h"

#include "Common/Lab/Dialogs/SettingsRows.h"
#include "Force/HLP_FRC.h"

#include <cmath>

namespace Force {

namespace {

using Lab::Warning;

enum Number : std::size_t { Frequency, Amplitude, Quality, Angle, Velocity };

Lab::SettingsPage MakePage() {
    const auto frequencyRange = Warning("The frequency of the exciter should be in the interval 0.1 - 30 units of the "
                                        "natural frequency.");
    const auto velocityRange = Warning("Recommended values of the initial angular velocity \n"
                                       "lie in the interval (-10, 10) units of natural frequency.");
    return {
        .Properties = {{.Field = {.Box = "Frequency",
                                  .Bar = "Freq_Scroll",
                                  .BarMin = 100,
                                  .BarMax = 30000,
                                  .SmallChange = 10,
                                  .LargeChange = 100,
                                  .BarFactor = 1000,
                                  .BarPattern = "##0.0##",
                                  .TypedPattern = "#0.0#######",
                                  .Low = {.Value = 0.1, .Warning = frequencyRange},
                                  .High = {.Value = 30, .Warning = frequencyRange}},
                        .NameLabel = "Label4",
                        .Name = " External Frequency:",
                        .UnitLabel = "Label6",
                        .Unit = " (natural frequency units)",
                        .Code = 1,
                        .Help = ShowFrequencyFieldHelp(),
                        .Ok = {.Min = 0.1,
                               .Max = 30,
                               .Refusal = Warning("Admissible values of frequency\nlie in the range 0.1 - 30 units.")}},
                       {.Field = {.Box = "Amplitude",
                                  .Bar = "Ampl_Scroll",
                                  .BarMin = 0,
                                  .BarMax = 17000,
                                  .SmallChange = 50,
                                  .LargeChange = 500,
                                  .BarFactor = 100,
                                  .BarPattern = "##0.0###",
                                  .TypedPattern = "##0.0######",
                                  .High = {.Value = 170,
                                           .Warning =
                                               Warning("The amplitude of the exciter should not exceed 170 degrees.")}},
                        .NameLabel = "Label5",
                        .Name = " External Amplitude:",
                        .UnitLabel = "Label7",
                        .Unit = "  (degrees of rod defl.)",
                        .Code = 2,
                        .Help = ShowAmplitudeFieldHelp(),
                        .Ok = {.Max = 170,
                               .Refusal = Warning("Amplitude of the rod shouldn't exceed 170 degrees", "WARNING !")}}},
        .Quality =
            Lab::QualityRow({.TooSmall = Warning("Values of Q smaller than 0.2 are inadmissible. "),
                             .Help = ShowQualityFieldHelp(),
                             .Ok = {.Min = 0.2, .Refusal = Warning("The value of quality factor must exceed 0.2")}}),
        .Initial = {Lab::InitAngleRow(
                        {.Unit = "  (in degrees)",
                         .BarLimit = 24000,
                         .BarFactor = 100,
                         .ClampTo = 240,
                         .Help = ShowInitAngleFieldHelp(),
                         .Refusal = Warning("Initial deflection shouldn't exceed 360 degrees", "WARNING !")}),
                    Lab::InitVelocityRow({.Range = velocityRange,
                                          .Help = ShowInitVelocityFieldHelp(),
                                          .Refusal = Warning("Initial velocity shouldn't exceed 10 units\n"
                                                             "of the frequency of natural small oscillations",
                                                             "WARNING !")})},
        .Friction = {.OffText = "", .Help = ShowFrictionCheckHelp()},
        .PanelHelp = ShowSettingsPanelHelp(),
        .WindowTwips = {4305, 8040},
    };
}

} // namespace

const Lab::SettingsPage& SettingsPage() {
    static const Lab::SettingsPage page = MakePage();
    return page;
}

Settings::Settings(Control& control, QWidget* parent)
    : Lab::SettingsDialog(SettingsPage(), Lab::SettingsTextsOf(control), parent)
    , C(control) {}

std::optional<Lab::Refusal> Settings::Refuse(const Lab::SettingsEdits& edits) const {
    for (const Number row : {Quality, Frequency, Amplitude})
        if (auto refusal = RowCheck(edits, row)) return refusal;
    // The swing of the natural part of the motion: sqrt(phi0^2 + v0^2), phi0 in radians, v0 in natural units.
    if (std::hypot(edits.Value(Angle) * Core::RadPerDeg, edits.Value(Velocity)) > 4)
        return Lab::Refusal{Warning("These initial conditions are too hard for poor pendulum!\n"
                                    "Please choose different initial conditions.",
                                    "Warning !"),
                            Velocity};
    for (const Number row : {Angle, Velocity})
        if (auto refusal = RowCheck(edits, row)) return refusal;
    return std::nullopt;
}

std::optional<Core::BoxText> Settings::Apply(const Lab::SettingsEdits& edits) {
    C.ApplySettings(edits);
    return std::nullopt;
}

} // namespace Force
