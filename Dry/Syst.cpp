#include "Dry/Syst.h"

#include "Common/Core/ModelBasics.h"
#include "Common/Core/NumberPattern.h"
#include "Common/Lab/FreeRotor/QualityInfo.h"
#include "Common/Lab/View/LabelTexts.h"
#include "Dry/PanelRows.h"

#include <QScrollBar>

#include <array>
#include <cmath>

namespace Dry {

namespace {

constexpr int SubframesPerFrame = 16;
constexpr int StepsPerSubframe = 4;

const std::array<Lab::FreeExample, Syst::ExampleCount> Examples{{
    {.Prompt = "This example shows damping of free oscillations caused by dry friction. The pendulum is excited by an "
               "initial displacement of the flywheel from the equilibrium position. ",
     .DeadZone = 10.0,
     .DeadZonePattern = "#0.0",
     .Quality = 18.12,
     .QualityPattern = "#0.0#",
     .Friction = false,
     .Angle = 145.0,
     .AnglePattern = "##0.0",
     .Velocity = 0.0,
     .VelocityPattern = "0.0",
     .AutoScale = true},
    {.Prompt = "In this example the early stage of damping is caused mainly by viscous friction.   When the amplitude "
               "becomes small enough, dry friction is more essential, and it causes the final halt. ",
     .DeadZone = 5.0,
     .DeadZonePattern = "#0.0",
     .Quality = 10.0,
     .QualityPattern = "#0.0#",
     .Friction = true,
     .Angle = 135.0,
     .AnglePattern = "##0.0",
     .Velocity = 0.0,
     .VelocityPattern = "0.0",
     .AutoScale = false},
    {.Prompt = "This example shows how the flywheel of a critically damped oscillator moves to the nearest boundary of "
               "the dead zone after excitation by an initial push. ",
     .DeadZone = 10.0,
     .DeadZonePattern = "#0.0",
     .Quality = 0.51,
     .QualityPattern = "#0.0#",
     .Friction = true,
     .Angle = 0.0,
     .AnglePattern = "##0.0",
     .Velocity = 6.5,
     .VelocityPattern = "0.0",
     .AutoScale = true},
}};

} // namespace

const Lab::SystSpec& SystSpec() {
    using Lab::SystMenu;
    static const Lab::SystSpec spec{
        .Caption = "Torsion Pendulum with Dry Friction",
        .WindowTwips = {12300, 9600},
        .SettingsAtTwips = {645, 415},
        .Layout = {.Heading = "The spiral spring creates a restoring torque proportional to the angle of deflection",
                   .Properties = {{"Label_Dead_Name", " Dead Zone:", Rows::SystDeadZone, "Label9", "  (in degrees)",
                                   true},
                                  {"Label_Q_Name", " Quality Factor:", Rows::SystQuality, nullptr, nullptr, true}},
                   .Initial = {{"label_Ang_Name", " Deflection Angle:", Rows::SystAngle, "Label3", "  (in degrees)"},
                               {"Label_Vel_Name", " Angular Velocity:", Rows::SystVelocity, "Label5",
                                "  (natural frequency units) ", true}},
                   .Info = "Static dry friction can counterbalance the spring torque anywhere within the dead zone",
                   .StepButton = true,
                   .Speed = {.Slow = -30, .Fast = 2, .LargeChange = 2},
                   .Skip = {.RangeText = "Admissible values are from 2 to 200", .RangeTitle = "Skip animation"},
                   .Results = {{"Label19", "Maximal Deflection:", Rows::SystMaxAngle},
                               {"Label20", "Max. Ang. Velocity:", Rows::SystMaxVel},
                               {"Label_T", "Current Time:", Lab::TimeRow}},
                   .PictureTwips = {5055, 4840},
                   .Geometry = {.ArrowHalfWidthDivisor = 6,
                                .DoubleRing = false,
                                .ZeroMarkWidth = 0,
                                .AxleDivisor = 2,
                                .AxleOffset = -1,
                                .ThickAxleRing = false},
                   .Hints = {{"Command_Rest", "Click to restart the simulation from the initial time instant"},
                             {"Command_Change", "Click to change properties or initial conditions"},
                             {"Command_Skip", "Click to skip animation for the indicated number of periods"},
                             {"Command_Exit", "Click to return to the Title page"},
                             {"Frame_Anim", "Move the slide to speed up or to slow down the animation"},
                             {"Frame_Prop", "To change properties click  < Input >  button"},
                             {"Frame_Init", "To change initial conditions click  < Input >  button"},
                             {"Panel3D1", "To change properties or initial conditions click  < Input >  button"},
                             {"Frame3D1", "To change properties or initial conditions click  < Input >  button"},
                             {"Pic_Wait", "To change properties or initial conditions click  < Input >  button"}}},
        .Behaviour = {.GlideStep = 0.03, .Close = Lab::SystClose::ExitAndUnload},
        .Menus = {.Bar = {SystMenu::File, SystMenu::Tutorial, SystMenu::Examples, SystMenu::View, SystMenu::Settings,
                          SystMenu::Options, SystMenu::Explanation, SystMenu::Manual, SystMenu::Help, SystMenu::Quit},
                  .Examples = {{.Items = {{"Mnu_Ex_Dry", "&Damping by Dry Friction"},
                                          {"Mnu_Ex_Both", "&Both Dry and Viscous Friction"},
                                          {"Mnu_Ex_Critical", "&Critical Viscous Damping"}}}},
                  .ViewMenu = {{"Mnu_Plots", "&Plots of Time Dependence", Lab::Win::Plots},
                               {"Mnu_Phase", "Phase &Trajectory", Lab::Win::Phase},
                               {"Mnu_Energy", "&Energy Transformations", Lab::Win::Energy}},
                  .ManualCaption = "&Manual",
                  .HelpMenu = Lab::StandardHelpMenu({.General = "&General Insructions"}),
                  .Context = Lab::StandardContextMenu({.Erase = false})},
    };
    return spec;
}

Syst::Syst(Lab::WindowSet& windows, Control& control)
    : HeldPhysics{control.Physics({.LargestOfFirstPeriod = true})}
    , SystView(windows, SystSpec(), Rotor)
    , S(control.Shared())
    , M(control.Rotor())
    , C(control) {}

Core::BoxText Syst::ExamplePrompt(int index) const {
    return Lab::FreeExamplePrompt(Examples, index);
}

void Syst::SetSystTimeStep() {
    C.SetTimeStep(Rotor, {.SubframesPerFrame = SubframesPerFrame,
                          .StepsPerSubframe = StepsPerSubframe,
                          .Grows = Lab::FreeTimeStep::Slowed::Frames,
                          .PerNotch = 10});
}

void Syst::EndSkip() {
    SystView::EndSkip();
    ShowTurningAngles();
}

void Syst::ShowSystProperties() {
    Phys().ClearTurning();
    ShowTurningAngles(true);
    ShowPanel(*this, {S, M}, " No viscous friction");
    std::string info = SystSpec().Layout.Info;
    if (S.FrictionOn && M.DeadZone() == 0)
        info = Lab::QualityInfo(S.QualityText, M.InvQ(),
                                {.Halves = "  the amplitude of oscillations halves during  ",
                                 .HalvesPattern = "###.##",
                                 .Ratio = "  each next in turn maximal deflection equals  ",
                                 .Overdamped = "  initially excited pendulum returns to the equilibrium position "
                                               "without oscillations"});
    SetText("Label_Info", info);
}

void Syst::ApplyExample(int index) {
    const Lab::FreeExample& e = Examples[size_t(index)];
    const float shown = float(M.Motion().Angle);
    C.LoadExampleParameters(e);
    ShowSystProperties();
    ResetSystMotion();
    DrawSystDial();
    Phys().NoteGlideStart(shown);
    GlideSystNeedle();
    SpeedScroll()->setValue(S.Options.SpeedValue);
    SetGoCaption("Go");
    GoOrPause();
}

} // namespace Dry
