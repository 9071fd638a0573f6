#include "Gorvel/Plots.h"

#include "Common/Core/NumberPattern.h"
#include "Common/Lab/Parametric/ParametricPanel.h"
#include "Common/Lab/Plots/ParametricScales.h"
#include "Gorvel/HLP_GRV.h"

#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace Gorvel {

namespace {

constexpr int SubframesPerColumn = 4;
const QColor ModulationBlue(0, 0, 255);

// A parameter text as the value labels show it: its first six characters as a number in the pattern.
std::string Shown(const std::string& text, const char* pattern) {
    return " " + Core::Format(Core::TextValue(text.substr(0, 6)), pattern);
}

} // namespace

const Lab::PlotsSpec& PlotsSpec() {
    using Lab::SystCommand;
    using Lab::SystMenu;
    static const Lab::PlotsSpec spec{
        .View =
            {
                .Name = "Plots",
                .Code = Core::FormCode::Pl,
                .View = Lab::ViewKind::Plots,
                .ExitButton = "Command_Exit_Ph",
                .SpeedBar = "Speed_Scroll1",
                .Panel = Lab::PanelLayout::TwoColumns,
                .PropertiesFrame = "Frame3D4",
                .InitialFrame = "Frame3D5",
                .Caption = " Plots of Time Dependence",
                .WindowTwips = {12300, 9600},
                .ResizeMinTwips = {12300, 9600},
                .Properties = {{"Label_Period_Name", " Period of Modulation:", "Label_Frequency", "Label_Period_Unit",
                                " ( in natural periods  To ) ", true},
                               {"Label_Depth_Name", " Depth of Modulation:", "Label_Amplitude", "Label_Depth_Unit",
                                " ( in percent )", true},
                               {"Label_Q_Name", " Quality Factor Q:", "Label_Quality", nullptr, nullptr, true}},
                .Initial = {{"Label_Angle_Name", " Deflection Angle:", "Label_Angle", "Label_Angle_Unit",
                             " ( in degrees )", true},
                            {"Label_Velocity_Name", " Angular Velocity:", "Label_Velocity", "Label_Velocity_Unit",
                             " ( in natural frequency units )", true}},
                .StepButton = true,
                .ButtonsPerRow = 3,
                .OptionsButton = true,
                .SpeedMin = -30,
                .SpeedMax = 2,
                .SpeedLargeChange = 2,
                .AnimationFrame = "Frame3D6",
                .SkipUnit = " periods  of  modulation ",
                .Skip = {.RangeText = "Admissible values are from 2 to 200", .RangeTitle = "Skip animation"},
                .Results = {{"Label_T", "Time:", "Label_Time"}, {"Label_O", "Oscill.:", "Label_Osc"}},
                .PictureTwips = {3375, 3495},
                .Geometry = {.RotorDivisor = 2.7,
                             .HubDivisor = 11,
                             .RingDivisor = 7,
                             .ArcFraction = 0.65,
                             .SpringOuterDivisor = 3,
                             .SpringInnerDivisor = 6,
                             .Rotor = Lab::RotorKind::Weighted,
                             .ZeroMarkExtra = 3},
                .Return = Lab::SystReturn::Resume,
                .Close = Lab::SystClose::ExitAndUnload,
                .Menus = {SystMenu::File, SystMenu::Tutorial, SystMenu::View, SystMenu::Zoom, SystMenu::Settings,
                          SystMenu::Options, SystMenu::ExamplesWindow, SystMenu::Explanation, SystMenu::Manual,
                          SystMenu::Help, SystMenu::Quit},
                .ViewMenu = {{"Mnu_System", "The &Physical System", "Syst"},
                             {"Mnu_Phase", "Phase &Trajectory", "Phase"},
                             {"Mnu_Energy", "&Energy Transformations", "Energy"},
                             {"Mnu_Spectr", "Spectrum of &Oscillations", "Spectr"}},
                .ManualCaption = "&Manual",
                .HelpMenu = {{"Mnu_General", "&General Instructions", &Lab::HelpTexts::GeneralInstructions},
                             {"Mnu_Scr_Config", "&Screen Configuration", &Lab::HelpTexts::ScreenConfig},
                             {"Mnu_Scr_Controls", "On-Screen &Controls", &Lab::HelpTexts::ViewControls},
                             {"Mnu_Change_Prop", "Changing &Properties", &Lab::HelpTexts::ChangingProperties},
                             {"Mnu_Choose_Options", "Choosing &Options", &Lab::HelpTexts::ChoosingOptions},
                             {"Mnu_Sep1"},
                             {"Mnu_Help_Ph", "&Help on Physics"},
                             {"Mnu_Sep2"},
                             {"Mnu_About", "&About...", &Lab::HelpTexts::About}},
                .Context = {{SystCommand::StartPause, "Start / Pause"},
                            {SystCommand::Step, "Step"},
                            {SystCommand::Erase, "Erase"},
                            {SystCommand::Restart, "Restart"},
                            {SystCommand::Separator},
                            {SystCommand::Explain, "Explain"},
                            {SystCommand::Input, "Input"},
                            {SystCommand::Options, "Options"},
                            {SystCommand::Exit, "Exit"}},
            },
        .ChartsCaption = "    Deflection  Angle  and  Angular  Velocity",
        .AreaExtra = 0,
        .TimeScale = {.Maximum = 30,
                      .RangeText = "Admissible values are from 1 to 30",
                      .DigitWarning = "You ought to input a digit !",
                      .Unit = "(periods of modul.)"},
        .DefaultPeriods = 16,
        .EvenColumns = true,
        .StepTicks = 1,
        .Steps = Lab::StepCounting::Counted,
        .AfterErase = Lab::EraseThen::RunOnUnlessPauseMode,
        .AnglePeriodLines = &Core::Palette::AxisColor,
    };
    return spec;
}

Plots::Plots(Lab::WindowSet& windows, Model& model)
    : ManualView(windows, PlotsSpec(), model, " Manual ") {}

int Plots::TimeScaleFor(const Model& m) {
    if (m.ExcitationPeriod < 0.6) return 16;
    return std::clamp(2 * Core::RoundToInt(6 * m.ExcitationFrequency), 1, 30);
}

// One column is 1/C of a period in four sub-frames; the work per column grows with the time scale and falls with
// the speed, so a period costs about the same at any time scale.
void Plots::SetSystTimeStep() {
    M.SetViewTiming({.FramesPerPeriod = ColumnsPerPeriod(),
                     .SubframesPerFrame = SubframesPerColumn,
                     .StepsPerSubframe = PeriodsShown() * 3 * (9 - 4 * M.Options.SpeedValue)});
}

void Plots::DrawJump() {
    VelocityChart().Jump(VelocityTrace(), M.AngVelocity * PxPerVel(), Slot(&Core::Palette::VelocityColor),
                         CurveWidth());
}

void Plots::RestartMotion() {
    M.Restart();
    if (M.InitAngVelocity == 0 && M.InitAngle != 0) M.Turning.Note(M.InitAngle);
    Manual.Show();
}

Lab::PlotScales Plots::FitScales() {
    return Lab::ParametricScales(M, PeriodsShown());
}

double Plots::NaturalPeriodColumns() const {
    return float(ColumnsPerPeriod() * M.ExcitationFrequency);
}

void Plots::DrawPlotsColumn() {
    const double level = M.Depth * int(M.InertiaState) * AngleChart().HalfHeight();
    VelocityChart().Dot(level, ModulationBlue);
    AngleChart().Dot(level, ModulationBlue);
    PlotsView::DrawPlotsColumn();
}

void Plots::ShowSystProperties() {
    static constexpr Lab::ParametricLabels labels{.QualityOff = "    -  "};
    SetTexts(Lab::ParametricPanelTexts(labels, {.FrictionOn = M.FrictionOn,
                                                .Quality = Shown(M.QualityText, "###0.0##"),
                                                .Period = Shown(M.ExcitationPeriodText, "0.0#####"),
                                                .Depth = Shown(M.DepthText, "#0.0####"),
                                                .Angle = Shown(M.InitAngleText, "##0.0##"),
                                                .Velocity = Shown(M.InitVelocityText, "#0.0###")}));
    ShowCounters();
    Manual.Show();
    Skipping().ShowSkipPeriods();
}

} // namespace Gorvel
