#include "Torsion/Settings.h"

#include "Torsion/HLP_TRS.h"

namespace Torsion {

namespace {

using Lab::Limit;
using Lab::Warning;

Lab::SettingsPage MakePage() {
    const auto angleRange = Warning("Admissible values of the initial angle \n"
                                    "are within the interval (-360, 360) degrees.");
    const auto velocityRange = Warning("Recommended values of the initial angular velocity \n"
                                       "lie in the interval (-6, 6) units of natural frequency.");
    return {
        .Properties = {},
        .Quality = {.Field = {.Box = "Quality",
                              .Bar = "Q_Scroll",
                              .BarMin = 10,
                              .BarMax = 30000,
                              .SmallChange = 10,
                              .LargeChange = 100,
                              .BarFactor = 100,
                              .BarPattern = "###0.0#",
                              .TypedPattern = "#0.0#########",
                              .Low = {.Value = 0.1,
                                      .Warning =
                                          Warning("Values of Q smaller than 0.1 are inadmissible. ", "WARNING !")},
                              .High = {.Value = 300, .KeepUpTo = Lab::Unbounded}},
                    .Code = 3,
                    .Help = ShowQualityFieldHelp(),
                    .Ok = {.Min = 0.1, .Refusal = Warning("Admissible values of the quality factor exceed 0.1 ")}},
        .Initial = {{.Field = {.Box = "Init_Angle",
                               .Bar = "Angle_Scroll",
                               .BarMin = -18000,
                               .BarMax = 18000,
                               .SmallChange = 10,
                               .LargeChange = 100,
                               .BarFactor = 50,
                               .BarPattern = "##0.0###",
                               .TypedPattern = "#0.0#########",
                               .Signed = true,
                               .Low = {.Value = -360, .Warning = angleRange},
                               .High = {.Value = 360, .Warning = angleRange}},
                     .NameLabel = "Label2",
                     .Name = "  Deflection Angle:",
                     .UnitLabel = "Label8",
                     .Unit = "   (in degrees)",
                     .Code = 4,
                     .Help = ShowInitAngleFieldHelp(),
                     .Ok = {.Max = 360,
                            .Magnitude = true,
                            .Refusal = Warning("Initial deflection shouldn't exceed 360 degrees")}},
                    {.Field = {.Box = "Init_Vel",
                               .Bar = "Vel_Scroll",
                               .BarMin = -12000,
                               .BarMax = 12000,
                               .SmallChange = 20,
                               .LargeChange = 200,
                               .BarFactor = 2000,
                               .BarPattern = "##0.0##",
                               .TypedPattern = "0.0#######",
                               .Signed = true,
                               .Low = {.Value = -6, .Warning = velocityRange},
                               .High = {.Value = 6, .Warning = velocityRange}},
                     .NameLabel = "Label3",
                     .Name = "  Angular Velocity:",
                     .UnitLabel = "Label9",
                     .Unit = "  (natural frequency units) ",
                     .Code = 5,
                     .Help = ShowInitVelocityFieldHelp(),
                     .Ok = {.Max = 6,
                            .Magnitude = true,
                            .Refusal = Warning("Initial velocity shouldn't exceed 6 units\n"
                                               "of the frequency of natural oscillations")}}},
        .Friction = {.Help = ShowFrictionCheckHelp()},
        .PanelHelp = ShowSettingsPanelHelp(),
    };
}

} // namespace

const Lab::SettingsPage& SettingsPage() {
    static const Lab::SettingsPage page = MakePage();
    return page;
}

Settings::Settings(Model& model, QWidget* parent)
    : Lab::SettingsDialog(SettingsPage(), {&model.QualityText, &model.InitAngleText, &model.InitVelocityText},
                          model.FrictionOn, model.LastFormCode, parent)
    , M(model) {}

std::optional<Core::BoxText> Settings::Recompute() {
    M.RecomputeModel();
    if (M.TooHard()) return WarnTooHard();
    return std::nullopt;
}

} // namespace Torsion
