#include "Gorvel/Syst.h"

#include "Common/Core/NumberPattern.h"
#include "Common/Lab/Parametric/ParametricPanel.h"
#include "Gorvel/HLP_GRV.h"
#include "Gorvel/PanelRows.h"

#include <QPushButton>

#include <cmath>

namespace Gorvel {

namespace {

constexpr int FramesPerPeriod = 30;
constexpr int SubframesPerFrame = 4;

} // namespace

const Lab::SystSpec& SystSpec() {
    using Lab::SystMenu;
    static const Lab::SystSpec spec{
        .Caption = "Parametric Square-Wave Excitation",
        .WindowTwips = {12300, 9600},
        .Layout = {.Heading = "Moment of inertia of the rotor is modulated with the square-wave time dependence ",
                   .Properties = {{"Label_Period_Name", " Period of Modulation:", *Rows::Syst.Period,
                                   "Label_Period_Unit", "  ( T in natural periods  To )", true},
                                  {"Label_Depth_Name", " Depth of Modulation:", *Rows::Syst.Depth, "Label_Depth_Unit",
                                   "  ( m  value in percent )", true},
                                  Lab::ParametricQualityRow(Rows::Syst)},
                   .Initial = {{"Label_Angle_Name", " Deflection Angle:", *Rows::Syst.Angle, "Label_Angle_Unit",
                                "  ( in degrees ) ", true},
                               {"Label_Velocity_Name", " Angular Velocity:", *Rows::Syst.Velocity,
                                "Label_Velocity_Unit", "  ( natural frequency units )  ", true}},
                   .StepButton = true,
                   .Speed = {.Slow = -30, .Fast = 2, .LargeChange = 2},
                   .AnimationFrame = "Frame_Animation",
                   .SkipUnit = "periods of the parameter modulation",
                   .Skip = {.RangeText = "Admissible values are from 2 to 200", .RangeTitle = "Skip animation"},
                   .Results = {{"Label_T", "Time:", Lab::TimeRow}, {"Label_O", "Oscillations:", Lab::OscillationsRow}},
                   .PictureTwips = {5100, 4880},
                   .Geometry = {.RotorDivisor = 2.7,
                                .HubDivisor = 14,
                                .RingDivisor = 8,
                                .SpringOuterDivisor = 3,
                                .SpringInnerDivisor = 6,
                                .Rotor = Lab::RotorKind::Weighted,
                                .ZeroMarkExtra = 3},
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
                   .HintAtStart = "To change properties click the < Input > button"},
        .Behaviour = {.Return = Lab::SystReturn::Resume, .Close = Lab::SystClose::ExitAndUnload},
        .Menus = {.Bar = {SystMenu::File, SystMenu::Tutorial, SystMenu::View, SystMenu::Settings, SystMenu::Options,
                          SystMenu::ExamplesWindow, SystMenu::Explanation, SystMenu::Help, SystMenu::Quit},
                  .ViewMenu = {{"Mnu_Plots", "&Plots of Time Dependence", Lab::Win::Plots},
                               {"Mnu_Phase", "Phase &Trajectory", Lab::Win::Phase},
                               {"Mnu_Energy", "&Energy Transformations", Lab::Win::Energy},
                               {"Mnu_Spectr", "Spectrum of &Oscillations", Lab::Win::Spectr}},
                  .HelpMenu = Lab::StandardHelpMenu({.General = "&General Insructions", .Names = Lab::HelpNames::Long}),
                  .Context = Lab::StandardContextMenu({.Erase = false})},
    };
    return spec;
}

// The motion keeps the weights of its period starts (in manual mode they may be in, and the velocity kept there
// belongs to them), and a return at time 0 notes a start from rest.
Syst::Syst(Lab::WindowSet& windows, Control& control)
    : HeldPhysics{control.Physics(Model::Course::KeepingWeights)}
    , SystView(windows, SystSpec(), Rotor)
    , S(control.Shared())
    , C(control)
    , Manual(this, control, {.Caption = "Manual Control"}, [this] { RedrawSystRotor(); }) {
    AddPanelWidget(Manual.Row());
    Rotor.Tell({.Switched = [this] { RedrawSystRotor(); },
                .Restarted = [this] { Manual.Show(); },
                .Restored = [this] { Manual.Show(); }});
}

void Syst::SetSystTimeStep() {
    C.SetTimeStep(FramesPerPeriod, SubframesPerFrame, 60);
}

void Syst::EndSkip() {
    SystView::EndSkip();
    Rotor.ClearTurning();
    ShowTurningAngles(true);
}

// In manual mode any key switches the weights while the button has the focus.
void Syst::BeforeGo() {
    if (S.ManualMode) Manual.Button()->setFocus(Qt::OtherFocusReason);
}

void Syst::ShowSystProperties() {
    Lab::ShowParametricPanel(*this, Rows::Syst, Lab::ParametricReadoutOf(S));
    Manual.Show();
    Skipping().ShowSkipPeriods();
}

} // namespace Gorvel
