#include "Gorvel/Syst.h"

#include "Common/Core/NumberPattern.h"
#include "Common/Lab/Parametric/ParametricPanel.h"
#include "Gorvel/HLP_GRV.h"

#include <QPushButton>

#include <cmath>

namespace Gorvel {

namespace {

constexpr int FramesPerPeriod = 30;
constexpr int SubframesPerFrame = 4;

} // namespace

const Lab::SystSpec& SystSpec() {
    using Lab::SystCommand;
    using Lab::SystMenu;
    static const Lab::SystSpec spec{
        .Caption = "Parametric Square-Wave Excitation",
        .WindowTwips = {12300, 9600},
        .Heading = "Moment of inertia of the rotor is modulated with the square-wave time dependence ",
        .Properties = {{"Label_Period_Name", " Period of Modulation:", "Label_Frequency", "Label_Period_Unit",
                        "  ( T in natural periods  To )", true},
                       {"Label_Depth_Name", " Depth of Modulation:", "Label_Amplitude", "Label_Depth_Unit",
                        "  ( m  value in percent )", true},
                       {"Label1", "  Quality Factor Q:", "Label_Quality", nullptr, nullptr, true}},
        .Initial = {{"Label_Angle_Name", " Deflection Angle:", "Label_Angle", "Label_Angle_Unit", "  ( in degrees ) ",
                     true},
                    {"Label_Velocity_Name", " Angular Velocity:", "Label_Velocity", "Label_Velocity_Unit",
                     "  ( natural frequency units )  ", true}},
        .StepButton = true,
        .SpeedMin = -30,
        .SpeedMax = 2,
        .SpeedLargeChange = 2,
        .AnimationFrame = "Frame_Animation",
        .SkipUnit = "periods of the parameter modulation",
        .Skip = {.RangeText = "Admissible values are from 2 to 200", .RangeTitle = "Skip animation"},
        .Results = {{"Label_T", "Time:", "Label_Time"}, {"Label_O", "Oscillations:", "Label_Osc"}},
        .PictureTwips = {5100, 4880},
        .Geometry = {.RotorDivisor = 2.7,
                     .HubDivisor = 14,
                     .RingDivisor = 8,
                     .SpringOuterDivisor = 3,
                     .SpringInnerDivisor = 6,
                     .Rotor = Lab::RotorKind::Weighted,
                     .ZeroMarkExtra = 3},
        .Return = Lab::SystReturn::Resume,
        .Close = Lab::SystClose::ExitAndUnload,
        .GoHintRunning = "Click to make pause in the simulation",
        .Hints = {{"Command_Rest", "Click to restart the simulation from the initial time instant"},
                  {"Command_Change", "Click to change parameters or initial conditions"},
                  {"Command_Skip", "Click to skip animation for the indicated number of periods"},
                  {"Command_Exit", "Click to return to the Title page"},
                  {"Frame_Animation", "Move the slide to speed up or to slow down the animation"},
                  {"Frame_Prop", "To change properties click the < Input > button"},
                  {"Frame_Init", "To change initial conditions click the < Input > button"},
                  {"Frame3D1", ""},
                  {"Panel3D1", ""},
                  {"Pic_Osc1", ""}},
        .HintAtStart = "To change properties click the < Input > button",
        .Menus = {SystMenu::File, SystMenu::Tutorial, SystMenu::View, SystMenu::Settings, SystMenu::Options,
                  SystMenu::ExamplesWindow, SystMenu::Explanation, SystMenu::Help, SystMenu::Quit},
        .ViewMenu = {{"Mnu_Plots", "&Plots of Time Dependence", "Plots"},
                     {"Mnu_Phase", "Phase &Trajectory", "Phase"},
                     {"Mnu_Energy", "&Energy Transformations", "Energy"},
                     {"Mnu_Spectr", "Spectrum of &Oscillations", "Spectr"}},
        .HelpMenu = {{"Mnu_General", "&General Insructions", &Lab::HelpTexts::GeneralInstructions},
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
                    {SystCommand::Restart, "Restart"},
                    {SystCommand::Separator},
                    {SystCommand::Explain, "Explain"},
                    {SystCommand::Input, "Input"},
                    {SystCommand::Options, "Options"},
                    {SystCommand::Exit, "Exit"}},
    };
    return spec;
}

Syst::Syst(Lab::WindowSet& windows, Session& session, Model& model)
    : ManualView(windows, SystSpec(), session, model, {.Caption = "Manual Control"}) {}

void Syst::SetSystTimeStep() {
    M.SetViewTiming({.FramesPerPeriod = FramesPerPeriod,
                     .SubframesPerFrame = SubframesPerFrame,
                     .StepsPerSubframe = 540 - 240 * S.Options.SpeedValue});
}

bool Syst::EndFrame() {
    const bool period = ManualView::EndFrame();
    if (period) SavedInertia = M.InertiaState();
    return period;
}

void Syst::RestartMotion() {
    M.Restart();
    SavedInertia = Inertia::Large;
    Manual.Show();
}

// The checkpoint, whole: in manual mode the weights may have been in at the period start, and the velocity kept
// there belongs to them.
void Syst::ResumeMotion() {
    ManualView::ResumeMotion();
    if (M.Motion().PeriodCount == 0) M.NoteRestingStart();
}

void Syst::RestoreSystState() {
    M.Resume(SavedInertia);
    Manual.Show();
}

bool Syst::SkipOnePeriod() {
    if (!ManualView::SkipOnePeriod()) return false;
    SavedInertia = Inertia::Large;
    return true;
}

void Syst::ShowSystProperties() {
    static constexpr Lab::ParametricLabels labels{
        .QualityName = "Label1", .QualityCaption = "  Quality Factor Q:", .NoFriction = "  No friction"};
    SetTexts(Lab::ParametricPanelTexts(labels, {.FrictionOn = S.FrictionOn,
                                                .Quality = "  " + S.QualityText,
                                                .Period = "  " + S.ExcitationPeriodText,
                                                .Depth = "  " + S.DepthText,
                                                .Angle = "  " + S.InitAngleText,
                                                .Velocity = "  " + S.InitVelocityText}));
    Manual.Show();
    Skipping().ShowSkipPeriods();
}

} // namespace Gorvel
