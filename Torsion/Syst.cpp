#include "Torsion/Syst.h"

#include "Common/Core/ModelBasics.h"
#include "Common/Core/NumberPattern.h"
#include "Common/Lab/View/LabelTexts.h"
#include "Common/Lab/Windows/WindowSet.h"
#include "Torsion/PanelRows.h"
#include "Torsion/Plots.h"

#include <array>
#include <cmath>

namespace Torsion {

namespace {

constexpr FrictionTexts Friction{
    .CaptionLabel = "Label1",
    .Caption = " Quality Factor Q:",
    .Info = {.Halves = "  the amplitude of oscillations is halved during  ",
             .Ratio = "  each next in turn maximal deflection equals  ",
             .Overdamped = "  initially excited pendulum returns to the equilibrium position without oscillations"},
    .Frictionless = "Without friction the amplitude of free oscillations remains constant"};

constexpr int FramesPerPeriod = 30;
constexpr int SubframesPerFrame = 8;

// The plot views' examples under the boxes of this view, which leave the scales as they are.
constexpr Lab::FreeExample InThisView(Lab::FreeExample example, const char* prompt) {
    example.Prompt = prompt;
    example.AutoScale = false;
    return example;
}

const std::array<Lab::FreeExample, Syst::ExampleCount> Examples{{
    InThisView(
        FreeOscillations,
        " This example shows natural (or free) oscillations \n in the absence of friction. The pendulum is excited \n"
        " by an initial displacement of the rotor from the   \n equilibrium position. "),
    InThisView(ViscousDamping,
               " In this example you will see natural (or free)  \n oscillations excited by an initial displacement \n"
               " from the equilibrium position, and gradually   \n (exponentially) damping due to viscous friction. "),
    InThisView(CriticalDamping,
               " This example shows how the rotor of critically \n damped oscillator returns to the equilibrium   \n"
               " position after excitation by an initial push.  "),
}};

} // namespace

const Lab::SystSpec& SystSpec() {
    using Lab::SystMenu;
    static const Lab::SystSpec spec{
        .Caption = " Torsion Pendulum",
        .WindowTwips = {12750, 8730},
        .SettingsAtTwips = {645, 415},
        .Layout = {.Heading = "The spiral spring creates a restoring torque proportional to the angle of deflection",
                   .Properties = {{"Label1", " Quality Factor:", Rows::SystQuality, nullptr, nullptr, true}},
                   .Initial = {{"label2", " Deflection Angle:", Rows::SystAngle, "Label3", "  (in degrees)"},
                               {"Label4", " Angular Velocity:", Rows::SystVelocity, "Label5",
                                "  (natural frequency units) ", true}},
                   .Info = " ",
                   .Speed = {.Slow = -30, .Fast = 2, .LargeChange = 4},
                   .Results = {{"Label19", "Maximal Deflection:", Rows::SystMaxAngle},
                               {"Label20", "Max. Ang. Velocity:", Rows::MaxVel},
                               {"Label_T", "Current Time:", Lab::TimeRow}},
                   .PictureTwips = {5100, 4880},
                   .Hints = {{"Command_Rest", "Click to reproduce the initial conditions"},
                             {"Command_Change", "Click to change properties or initial conditions"},
                             {"Command_Skip", "Click to skip animation for the indicated number of periods"},
                             {"Command_Exit", "Click to return to the Title page"},
                             {"Frame_Anim", "Move the slide to speed up or to slow down the animation"},
                             {"Frame_Prop", "To change properties click  < Input >  button"},
                             {"Frame_Init", "To change initial conditions click  < Input >  button"},
                             {"Panel3D1", "To change properties or initial conditions click  < Input >  button"},
                             {"Frame3D1", "To change properties or initial conditions click  < Input >  button"},
                             {"Pic_Wait", "To change properties or initial conditions click  < Input >  button"}}},
        .Menus = {.Bar = {SystMenu::File, SystMenu::Tutorial, SystMenu::Examples, SystMenu::View, SystMenu::Settings,
                          SystMenu::Options, SystMenu::Explanation, SystMenu::Manual, SystMenu::Help, SystMenu::Quit},
                  .PauseForExamples = Lab::ExamplesPause::OnMenu,
                  .Examples = {{.Items = {{"Mnu_Ex_Free", "&Oscillations without Friction"},
                                          {"Mnu_Ex_Viscous", "&Damping by Viscous Friction"},
                                          {"Mnu_Ex_Critical", "&Motion at Critical Damping"}}}},
                  .ViewMenu = {{"Mnu_Plots", "&Plots of Time Dependence", Lab::Win::Plots},
                               {"Mnu_Phase", "Phase &Trajectory", Lab::Win::Phase},
                               {"Mnu_Energy", "&Energy Transformations", Lab::Win::Energy}},
                  .ManualCaption = " &Manual",
                  .HelpMenu = Lab::StandardHelpMenu({.General = "&General Insructions"}),
                  .Context = Lab::StandardContextMenu({.Step = false, .Erase = false})},
    };
    return spec;
}

Syst::Syst(Lab::WindowSet& windows, Control& control)
    : HeldPhysics{control.Physics({.IntervalBeforeScroll = 5, .LargestOfFirstPeriod = true})}
    , SystView(windows, SystSpec(), Rotor)
    , S(control.Shared())
    , M(control.Rotor())
    , C(control) {}

Core::BoxText Syst::ExamplePrompt(int index) const {
    return Lab::FreeExamplePrompt(Examples, index);
}

void Syst::SetSystTimeStep() {
    C.SetTimeStep(Rotor, {.FramesPerPeriod = FramesPerPeriod, .SubframesPerFrame = SubframesPerFrame, .PerNotch = 120});
}

void Syst::ShowSystProperties() {
    ShowPanel(*this, {S, M}, Friction);
}

void Syst::ApplyExample(int index) {
    Pause();
    const float shown = float(M.Motion().Angle);
    C.LoadExampleParameters(Examples[size_t(index)]);
    ShowSystProperties();
    ResetSystMotion();
    DrawSystDial();
    Phys().NoteGlideStart(shown);
    GlideSystNeedle();
    SetGoCaption("Go");
}

} // namespace Torsion
