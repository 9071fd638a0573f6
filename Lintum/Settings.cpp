#include "Lintum/Settings.h"

#include "Lintum/HLP_LTM.h"
#include "Lintum/Instability.h"

namespace Lintum {

namespace {

using Lab::Warning;

enum Number : std::size_t { Depth, Period, Quality, Angle, Velocity };

Lab::SettingsPage MakePage() {
    const auto periodRange =
        Warning("Admissible values of the modulation period lie \\nin the range 0.1 - 10 average natural periods.");
    const auto angleRange = Warning("Admissible values of the initial angle \n"
                                    "are within the interval (-360, 360) degrees.");
    const auto velocityRange = Warning("Admissible values of the initial velocity are within the interval (-10, 10) "
                                       "units of the frequency of natural oscillations.");
    return {
        .Caption = "Settings",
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
                        .Help = ShowAmplitudeFieldHelp()},
                       {.Field = {.Box = "Frequency",
                                  .Bar = "Freq_Scroll",
                                  .BarMin = 100,
                                  .BarMax = 10000,
                                  .SmallChange = 10,
                                  .LargeChange = 100,
                                  .BarFactor = 1000,
                                  .BarPattern = "#0.0####",
                                  .TypedPattern = "#0.0#######",
                                  .Low = {.Value = 0.1, .Warning = periodRange},
                                  .High = {.Value = 10, .Warning = periodRange}},
                        .NameLabel = "Label5",
                        .Name = " Period of Modulation:",
                        .UnitLabel = "Label7",
                        .Unit = " ( T in natural periods To)",
                        .Code = 1,
                        .Help = ShowFrequencyFieldHelp()}},
        .Quality = {.Field = {.Box = "Quality",
                              .Bar = "Q_Scroll",
                              .BarMin = 20,
                              .BarMax = 30000,
                              .SmallChange = 10,
                              .LargeChange = 100,
                              .BarFactor = 100,
                              .BarPattern = "###0.0#########",
                              .TypedPattern = "#0.0#########",
                              .Low = {.Value = 0.2,
                                      .Warning = Warning("Values of Q smaller than 0.2 are inadmissible. ")},
                              .High = {.Value = 300, .KeepUpTo = Lab::Unbounded}},
                    .Code = 3,
                    .Help = ShowQualityFieldHelp()},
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
                     .Name = " Deflection Angle:",
                     .UnitLabel = "Label8",
                     .Unit = " ( in degrees )",
                     .Code = 4,
                     .Help = ShowInitAngleFieldHelp()},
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
                               .Low = {.Value = -10, .Warning = velocityRange},
                               .High = {.Value = 10, .Warning = velocityRange}},
                     .NameLabel = "Label3",
                     .Name = " Angular Velocity:",
                     .UnitLabel = "Label9",
                     .Unit = " (natural frequency units) ",
                     .Code = 5,
                     .Help = ShowInitVelocityFieldHelp()}},
        .Friction = {.QualityOn = " Quality Factor Q: ",
                     .QualityOff = " No friction ",
                     .OffText = "",
                     .FocusQualityWhenTicked = true,
                     .Help = ShowFrictionCheckHelp()},
        .PanelHelp = ShowSettingsPanelHelp(),
        .InformationPanel = true,
    };
}

} // namespace

const Lab::SettingsPage& SettingsPage() {
    static const Lab::SettingsPage page = MakePage();
    return page;
}

Settings::Settings(Model& model, QWidget* parent)
    : Lab::SettingsDialog(SettingsPage(),
                          {&model.DepthText, &model.ExcitationPeriodText, &model.QualityText, &model.InitAngleText,
                           &model.InitVelocityText},
                          model.FrictionOn, model.LastFormCode, parent)
    , M(model) {}

std::optional<Lab::Refusal> Settings::Refuse(const Lab::SettingsEdits& edits) const {
    if (edits.Value(Angle) == 0 && edits.Value(Velocity) == 0)
        return Lab::Refusal{
            Warning("At zero initial conditions parametric excitation is impossible and the pendulum will remain "
                    "at rest all the time -- nothing to study! Choose non-zero initial deflection or "
                    "non-zero initial velocity. "),
            Depth};
    return SettingsDialog::Refuse(edits);
}

std::optional<Core::BoxText> Settings::Recompute() {
    M.RecomputeModel(); // clears the Poincaré record and the break
    return std::nullopt;
}

// The panel computes from the edited texts alone; the model is not touched until OK.
Lab::SettingsDialog::Information Settings::Inform(const Lab::SettingsEdits& edits) const {
    const PanelTexts texts = RefreshExcitationInfo({.DepthText = edits.Texts[Depth],
                                                    .PeriodText = edits.Texts[Period],
                                                    .QualityText = edits.Texts[Quality],
                                                    .AngleText = edits.Texts[Angle],
                                                    .VelocityText = edits.Texts[Velocity],
                                                    .FrictionOn = edits.FrictionOn});
    return {{texts.Info1, texts.Info2, texts.Info3}, texts.Info1FontSize};
}

} // namespace Lintum
