#include "Common/Lab/Dialogs/SettingsRows.h"

namespace Lab {

namespace {

// A refusal given turns a magnitude check on; none leaves the row unchecked at OK.
OkCheck MagnitudeCheck(double maximum, const Core::BoxText& refusal) {
    if (refusal.Text.empty()) return {};
    return {.Max = maximum, .Magnitude = true, .Refusal = refusal};
}

} // namespace

SettingsRow QualityRow(const QualityRowData& data) {
    return {.Field = {.Box = "Quality",
                      .Bar = "Q_Scroll",
                      .BarMin = data.BarMin,
                      .BarMax = 30000,
                      .SmallChange = 10,
                      .LargeChange = 100,
                      .BarFactor = 100,
                      .BarPattern = data.BarPattern,
                      .TypedPattern = "#0.0#########",
                      .Low = {.Value = data.Least, .Warning = data.TooSmall},
                      .High = {.Value = 300, .KeepUpTo = Unbounded}},
            .Code = 3,
            .Help = data.Help,
            .Ok = data.Ok};
}

SettingsRow InitAngleRow(const AngleRowData& data) {
    constexpr double Degrees = 360;
    const auto range = Warning("Admissible values of the initial angle \n"
                               "are within the interval (-360, 360) degrees.");
    const std::optional<double> low = data.ClampTo ? std::optional(-*data.ClampTo) : std::nullopt;
    return {.Field = {.Box = "Init_Angle",
                      .Bar = "Angle_Scroll",
                      .BarMin = -data.BarLimit,
                      .BarMax = data.BarLimit,
                      .SmallChange = 10,
                      .LargeChange = 100,
                      .BarFactor = data.BarFactor,
                      .BarPattern = "##0.0###",
                      .TypedPattern = "#0.0#########",
                      .Signed = true,
                      .Low = {.Value = -Degrees, .Warning = range, .ClampTo = low},
                      .High = {.Value = Degrees, .Warning = range, .ClampTo = data.ClampTo}},
            .NameLabel = "Label2",
            .Name = data.Name,
            .UnitLabel = "Label8",
            .Unit = data.Unit,
            .Code = 4,
            .Help = data.Help,
            .Ok = MagnitudeCheck(Degrees, data.Refusal)};
}

SettingsRow InitVelocityRow(const VelocityRowData& data) {
    const int barLimit = int(data.Limit * data.BarFactor);
    return {.Field = {.Box = "Init_Vel",
                      .Bar = "Vel_Scroll",
                      .BarMin = -barLimit,
                      .BarMax = barLimit,
                      .SmallChange = data.SmallChange,
                      .LargeChange = 10 * data.SmallChange,
                      .BarFactor = data.BarFactor,
                      .BarPattern = "##0.0##",
                      .TypedPattern = "0.0#######",
                      .Signed = true,
                      .Low = {.Value = -data.Limit, .Warning = data.Range},
                      .High = {.Value = data.Limit, .Warning = data.Range}},
            .NameLabel = "Label3",
            .Name = data.Name,
            .UnitLabel = "Label9",
            .Unit = data.Unit,
            .Code = 5,
            .Help = data.Help,
            .Ok = MagnitudeCheck(data.Limit, data.Refusal)};
}

} // namespace Lab
