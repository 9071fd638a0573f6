#include "Lintum/Syst.h"

#include "Common/Core/NumberPattern.h"
#include "Common/Lab/Parametric/ParametricPanel.h"
#include "Lintum/HLP_LTM.h"
#include "Lintum/PanelRows.h"

#include <cmath>

namespace Lintum {

namespace {

constexpr int FramesPerPeriod = 60;
constexpr int SubframesPerFrame = 4;

} // namespace

const Lab::SystSpec& SystSpec() {
    using Lab::SystMenu;
    static const Lab::SystSpec spec{
        .Caption = "Parametric Sinusoidal Excitation",
        .WindowTwips = {12300, 9600},
        .SettingsAtTwips = {645, 215},
        .Layout = {.Heading = "The weights are forced to move sinusoidally along the rod",
                   .Properties = {{"Label_Period_Name", " Period of Modulation:", *Rows::Syst.Period,
                                   "Label_Period_Unit", "  ( T in natural periods  To )", true},
                                  {"Label_Depth_Name", " Depth of Modulation:", *Rows::Syst.Depth, "Label_Depth_Unit",
                                   "  ( m  value in percent )", true},
                                  Lab::ParametricQualityRow(Rows::Syst)},
                   .Initial = {{"Label_Angle_Name", " Deflection Angle:", *Rows::Syst.Angle, "Label_Angle_Unit",
                                "  ( in degrees ) ", true},
                               {"Label_Velocity_Name", " Angular Velocity:", *Rows::Syst.Velocity,
                                "Label_Velocity_Unit", "  ( in natural frequency units )  ", true}},
                   .StepButton = true,
                   .OptionsButton = true,
                   .Speed = {.Slow = -12, .Fast = 2, .LargeChange = 2},
                   .AnimationFrame = "Frame_Animation",
                   .SkipUnit = "periods of the parameter modulation",
                   .Skip = {.RangeText = "Admissible values are from 1 to 200",
                            .RangeTitle = "Skip animation",
                            .Minimum = 1},
                   .Results = {{"Label_T", "Time:", Lab::TimeRow}, {"Label_O", "Oscillations:", Lab::OscillationsRow}},
                   .PictureTwips = {5100, 4880},
                   .Geometry = {.RotorDivisor = 2.75,
                                .HubDivisor = 14,
                                .RingDivisor = 8,
                                .SpringOuterDivisor = 3,
                                .SpringInnerDivisor = 6,
                                .BarStartExtra = 1,
                                .Rotor = Lab::RotorKind::Weighted},
                   .GoHintRunning = "Click to make pause in the simulation",
                   .Hints = {{"Command_Rest", "Click to restart the simulation from the initial time instant"},
                             {"Command_Change", "Click to change parameters or initial conditions"},
                             {"Command_Skip", "Click to skip animation for the indicated number of periods"},
                             {"Command_Exit", "Click to return to the Title page"},
                             {"Frame_Animation", "Move the slide to speed up or to slow down the animation"},
                             {"Frame_Prop", "To change properties click the < Input > button"},
                             {"Frame_Init", "To change initial conditions click the < Input > button"},
                             {"Frame3D1", ""},
                             {"Panel3D1", ""}},
                   .HintAtStart = "To change  Properties  or  Initial  Conditions  click  the < Input >  button"},
        .Behaviour = {.GlideOnReturn = false,
                      .Return = Lab::SystReturn::Resume,
                      .Close = Lab::SystClose::ExitAndUnload},
        .Menus = {.Bar = {SystMenu::File, SystMenu::Tutorial, SystMenu::View, SystMenu::Settings, SystMenu::Options,
                          SystMenu::ExamplesWindow, SystMenu::Explanation, SystMenu::Help, SystMenu::Blank,
                          SystMenu::Quit},
                  .ViewMenu = {{"Mnu_Plots", "&Plots of Time Dependence", Lab::Win::Plots},
                               {"Mnu_Phase", "Phase &Trajectory", Lab::Win::Phase},
                               {"Mnu_Energy", "&Energy Transformations", Lab::Win::Energy},
                               {"Mnu_Sep_Spectr"},
                               {"Mnu_Spectr", "&Spectrum of Oscillations", Lab::Win::Spectr}},
                  .HelpMenu = Lab::StandardHelpMenu({.General = "&General Insructions", .Names = Lab::HelpNames::Long}),
                  .Context = Lab::StandardContextMenu({.Erase = false})},
    };
    return spec;
}

Syst::Syst(Lab::WindowSet& windows, Control& control)
    : HeldPhysics{control.Physics(Model::Course::NotingRestOnReturn)}
    , SystView(windows, SystSpec(), Rotor)
    , S(control.Shared())
    , C(control) {
    Places().ColouredSpeedLabels();
}

void Syst::SetSystTimeStep() {
    C.SetTimeStep(FramesPerPeriod, SubframesPerFrame, 60);
}

void Syst::OpeningExamples() {
    C.ChooseAutomaticScales();
    C.ForgetPeriodicity();
}

void Syst::EndSkip() {
    SystView::EndSkip();
    Rotor.ClearTurning();
    ShowTurningAngles(true);
}

void Syst::ShowSystProperties() {
    Lab::ShowParametricPanel(*this, Rows::Syst, Lab::ParametricReadoutOf(S));
    Skipping().ShowSkipPeriods();
}

} // namespace Lintum
