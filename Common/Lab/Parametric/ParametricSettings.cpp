#include "Common/Lab/Parametric/ParametricSettings.h"

#include "Common/Lab/Dialogs/SettingsRows.h"

namespace Lab {

SettingsPage ParametricSettingsPage(const ParametricSettingsData& data) {
    const auto periodRange = Warning(data.PeriodRange);
    const auto velocityRange = Warning("Admissible values of the initial velocity are within the interval (-10, 10) "
                                       "units of the frequency of natural oscillations.");
    return {
        .Caption = data.Caption,
        .Properties = {{.Field = {.Box = "Amplitude",
                                  .Bar = "Ampl_Scroll",
                                  .BarMin = 0,
                                  .BarMax = 32000,
                                  .SmallChange = 40,
                                  .LargeChange = 400,
                                  .BarFactor = 400,
                                  .BarPattern = "##0.0###",
                                  .TypedPattern = "##0.0######",
                                  .High = {.Value = 80,
                                           .Warning = Warning("The depth of modulation shouldn't exceed 80 percent!",
                                                              "Warning !")}},
                        .NameLabel = "Label4",
                        .Name = " Depth of Modulation:",
                        .UnitLabel = "Label6",
                        .Unit = " ( m value  in percent )",
                        .Code = 2,
                        .Help = data.Help.Depth},
                       {.Field = {.Box = "Frequency",
                                  .Bar = "Freq_Scroll",
                                  .BarMin = 100,
                                  .BarMax = data.PeriodBarMax,
                                  .SmallChange = 10,
                                  .LargeChange = 100,
                                  .BarFactor = data.PeriodBarFactor,
                                  .BarPattern = "#0.0####",
                                  .TypedPattern = "#0.0#######",
                                  .Low = {.Value = 0.1, .Warning = periodRange},
                                  .High = {.Value = data.PeriodMaximum, .Warning = periodRange}},
                        .NameLabel = "Label5",
                        .Name = " Period of Modulation:",
                        .UnitLabel = "Label7",
                        .Unit = " ( T in natural periods To)",
                        .Code = 1,
                        .Help = data.Help.Period}},
        .Quality = QualityRow({.BarPattern = data.QualityBarPattern,
                               .TooSmall = Warning("Values of Q smaller than 0.2 are inadmissible. "),
                               .Help = data.Help.Quality}),
        .Initial = {InitAngleRow({.Help = data.Help.Angle}),
                    InitVelocityRow({.Range = velocityRange, .Help = data.Help.Velocity})},
        .Friction = {.QualityOn = " Quality Factor Q: ",
                     .QualityOff = " No friction ",
                     .OffText = "",
                     .FocusQualityWhenTicked = true,
                     .Help = data.Help.Friction},
        .PanelHelp = data.Help.Panel,
        .InformationPanel = true,
        .WindowTwips = data.WindowTwips,
    };
}

std::optional<Refusal> RefuseZeroStart(const SettingsEdits& edits, const Core::BoxText& warning) {
    if (edits.Value(AngleNumber) == 0 && edits.Value(VelocityNumber) == 0) return Refusal{warning, DepthNumber};
    return std::nullopt;
}

} // namespace Lab
