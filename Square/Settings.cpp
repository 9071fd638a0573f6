#include "Square/Settings.h"

#include "Common/Lab/Dialogs/SettingsRows.h"
#include "Square/HLP.h"

#include <cmath>

namespace Square {

namespace {

using Lab::Warning;

enum Number : std::size_t { Period, Amplitude, Quality, Angle, Velocity };

Lab::SettingsPage MakePage() {
    const auto periodRange = Warning("Admissible values of the external period\n"
                                     "lie in the range 0.1 - 10 natural periods.");
    const auto velocityRange = Warning("Recommended values of the initial angular velocity \n"
                                       "lie in the interval (-10, 10) units of natural frequency.");
    return {
        .Properties = {{.Field = {.Box = "Frequency",
                                  .Bar = "Freq_Scroll",
                                  .BarMin = 100,
                                  .BarMax = 10000,
                                  .SmallChange = 10,
                                  .LargeChange = 100,
                                  .BarFactor = 1000,
                                  .BarPattern = "#0.0##",
                                  .TypedPattern = "#0.0#######",
                                  .Low = {.Value = 0.1, .Warning = periodRange},
                                  .High = {.Value = 10, .Warning = periodRange}},
                        .NameLabel = "Label4",
                        .Name = "  External Period:",
                        .UnitLabel = "Label6",
                        .Unit = "  (in the natural periods To)",
                        .Code = 1,
                        .Help = ShowFrequencyFieldHelp(),
                        .Ok = {.Min = 0.1, .Max = 10, .Refusal = periodRange}},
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
                        .Name = "  Extrn. Amplitude:",
                        .UnitLabel = "Label7",
                        .Unit = "  (in degrees of the rod dfl.)",
                        .Code = 2,
                        .Help = ShowAmplitudeFieldHelp(),
                        .Ok = {.Max = 170, .Refusal = Warning("Amplitude of the rod should not exceed 170 degrees")}}},
        .Quality =
            Lab::QualityRow({.TooSmall = Warning("Values of Q smaller than 0.2 are inadmissible. "),
                             .Help = ShowQualityFieldHelp(),
                             .Ok = {.Min = 0.2, .Refusal = Warning("The value of quality factor must exceed 0.2")}}),
        .Initial = {Lab::InitAngleRow({.Name = "  Deflection Angle:",
                                       .Unit = "   (in degrees)",
                                       .Help = ShowInitAngleFieldHelp(),
                                       .Refusal = Warning("Initial deflection should not exceed 360 degrees.")}),
                    Lab::InitVelocityRow({.Name = "  Angular Velocity:",
                                          .Unit = " (in natural frequency units) ",
                                          .Range = velocityRange,
                                          .Help = ShowInitVelocityFieldHelp(),
                                          .Refusal = Warning("Initial velocity should not exceed 10 units\n"
                                                             "of the frequency of natural oscillations.")})},
        .Friction = {.OffText = "", .FocusQualityWhenTicked = true, .Help = ShowFrictionCheckHelp()},
        .PanelHelp = ShowSettingsPanelHelp(),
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
    for (const Number row : {Amplitude, Period})
        if (auto refusal = RowCheck(edits, row)) return refusal;
    const double angle = edits.Value(Angle), velocity = edits.Value(Velocity);
    if (std::hypot(float(angle * Core::RadPerDeg), float(velocity)) > 5)
        return Lab::Refusal{Warning("These initial conditions are too hard for poor pendulum.\n"
                                    "Please choose different initial conditions."),
                            Velocity};
    for (const Number row : {Angle, Velocity})
        if (auto refusal = RowCheck(edits, row)) return refusal;
    if (edits.Value(Amplitude) == 0 && angle == 0 && velocity == 0)
        return Lab::Refusal{Warning("In the absence of the external action and at zero initial conditions "
                                    "the oscillator will remain at rest all the time -- nothing to study! "
                                    "Please choose nonzero external amplitude or nonzero initial conditions. "),
                            Amplitude};
    return RowCheck(edits, Quality);
}

std::optional<Core::BoxText> Settings::Apply(const Lab::SettingsEdits& edits) {
    C.ApplySettings(edits);
    return std::nullopt;
}

} // namespace Square
