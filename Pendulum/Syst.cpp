#include "Pendulum/Syst.h"

#include "Pendulum/PendulumShape.h"
#include "Pendulum/WindowIds.h"

#include "Common/Core/ModelBasics.h"
#include "Common/Core/NumberPattern.h"
#include "Common/Lab/View/LabelTexts.h"
#include "Common/Toolkit/Program.h"
#include "Pendulum/PanelRows.h"

#include <QLabel>
#include <QPushButton>

#include <array>
#include <cmath>

namespace Pendulum {

namespace {

// One tick is a hundredth of a natural period: 8 sub-frames of 6 steps of 2 pi / 4800.
constexpr Core::ViewTiming SystTiming{.FramesPerPeriod = 100, .SubframesPerFrame = 8, .StepsPerSubframe = 6};

const std::array<Example, Syst::ExampleCount> Examples{{
    {"This example shows natural free oscillations without friction.  The pendulum is excited by an initial "
     "displacement at a large angle from the equilibrium position. ",
     18.12, "#0.0#", false, -165, "##0.0", 0, "#0.0", true, true, false},
    {"This example shows the limiting motion of the pendulum in the absence of friction, when the total energy is "
     "equal to the potential energy of the inverted pendulum.  This case separates oscillations from rotations of "
     "the pendulum. ",
     25, "#0.0", false, 0, "##0.0", 2, "#0.0", true, true, false},
    {"This example shows rotation of the pendulum after a strong enough initial push.  Due to friction rotation "
     "gradually slows down, and eventually it is replaced by damped oscillations.  ",
     18.12, "#0.0##", true, 0, "##0.0", 2.8, "#0.0", true, true, false},
}};

} // namespace

const Lab::SystSpec& SystSpec() {
    using Lab::SystCommand;
    using Lab::SystMenu;
    constexpr const char* Panel = "To change properties or init. cond. click <Change> button";
    static const Lab::SystSpec spec{
        .Caption = "Rigid  Pendulum",
        .WindowTwips = {12360, 8730},
        .Layout =
            {.Heading =
                 "The force of gravity creates a restoring torque that is proportional to the sine of the deflection "
                 "angle ",
             .Properties = {{"Label1", " Quality Factor:", Rows::SystQuality, nullptr, nullptr, true}},
             .Initial = {{"Label2", " Deflection Angle:", Rows::SystAngle, "Label3", "  (in degrees)"},
                         {"Label4", " Angular Velocity:", Rows::SystVelocity, "Label5", "  (natural frequency units) ",
                          true}},
             .StepButton = true,
             .Speed = {.Slow = 50, .Fast = 0, .LargeChange = 5},
             .SkipUnit = "   periods",
             .Skip = {.RangeText = "Admissible values are from 2 to 200", .RangeTitle = "Skip Animation"},
             .Results = {{"Label19", "Maximal Deflection Angle:", Rows::SystMaxAngle},
                         {"Label20", "Maximal Angular Velocity:", Rows::SystMaxVel},
                         {"Label_T", "Current time:", Lab::TimeRow},
                         {"Label_Rev", "Revolutions:", Rows::Revolutions},
                         {"Label8", "Oscillations:", Rows::Oscillations}},
             .PictureTwips = {5070, 4980},
             .Geometry = {.RotorDivisor = 2.7,
                          .HubDivisor = 17,
                          .BarStartExtra = 2,
                          .Shape = &LargePendulum,
                          .AxleDivisor = 2,
                          .ThickAxleRing = false,
                          .ThickCircles = {{{.Divisor = 1, .Offset = -1, .HubColored = true},
                                            {.Divisor = 3, .Offset = -1}}}},
             .Hints = {{"Frame3D1", Panel},
                       {"Panel3D1", Panel},
                       {"Pic_Wait", ""},
                       {"Frame_Prop", "To change properties click  < Input >  button"},
                       {"Frame_Init", "To change initial conditions click  < Input >  button"},
                       {"Frame_Anim", "Move the slide to speed up or to slow down the animation"},
                       {"Command_Rest", "Click to restart the simulation from the initial time instant"},
                       {"Command_Skip", "Click to skip animation for the indicated number of periods"},
                       {"Command_Change", "Click to change properties or initial conditions"},
                       {"Command_Exit", "Click to return to the Title page"}},
             .HintAtStart = "To change properties or init.cond. click <Change> button"},
        .Behaviour = {.GlideOnReturn = false, .Return = Lab::SystReturn::Resume, .Close = Lab::SystClose::EndProgram},
        .Menus = {.Bar = {SystMenu::File, SystMenu::Tutorial, SystMenu::Examples, SystMenu::View, SystMenu::Settings,
                          SystMenu::Options, SystMenu::Explanation, SystMenu::Manual, SystMenu::Help, SystMenu::Quit},
                  .PauseForExamples = Lab::ExamplesPause::OnMenu,
                  .Examples = {{.Items = {{"Mnu_Ex_Large", "Large &Oscillations without Friction"},
                                          {"Mnu_Ex_Limiting", "&Limiting Motion without Friction"},
                                          {"Mnu_Ex_Rotations", "&Rotations and Damped Oscillations"}}}},
                  .ViewMenu = {{"Mnu_Plots", "Plots of &Time Dependence", Win::Plots},
                               {"Mnu_Phase", "Phase &Trajectory", Win::Phase},
                               {"Mnu_Energy", "&Energy Transformations", Win::Energy},
                               {"Mnu_Portrait", "&Phase Portrait and T(E)", Win::Portrait},
                               {"Mnu_Spectrum", "Spectrum of &Oscillations", Win::Spectr}},
                  .ManualCaption = "&Manual",
                  .HelpMenu = Lab::StandardHelpMenu({.General = "&General Insructions"}),
                  .Context =
                      Lab::StandardContextMenu({.StartPause = "Start / Stop", .Erase = false, .ResetTimer = true})},
    };
    return spec;
}

Syst::Syst(Lab::WindowSet& windows, const Session& session, const Model& model, Controller& control,
           Lab::Physics& physics)
    : SystView(windows, SystSpec(), physics)
    , S(session)
    , M(model)
    , C(control) {
    // Reset Timer and Reset Counter, in a row of their own under Go and Restart.
    AddHint(AddSecondRowButton(Lab::SystCommand::ResetTimer, "Command_Timer", "Reset Timer "),
            "Click to reset Timer to zero");
    AddHint(AddSecondRowButton(Lab::SystCommand::ResetCounter, "Command_Counter", "Reset Counter "),
            "Click to reset the counters to zero");
}

// A skip begun while running leaves the pendulum paused.
void Syst::AfterSkip(bool) {
    SystView::AfterSkip(false);
}

// File > Exit ends the program, as the close box does.
void Syst::FileExit() {
    Toolkit::EndProgram();
}

void Syst::Load() {
    SystView::Load();
    ResetSystMotion();
    ShowRevolutions(false);
}

void Syst::SetSystTimeStep() {
    C.SetTimeStep(SystTiming);
}

// A restart begins with no revolutions: their counter hides until the pendulum goes over the top.
void Syst::Restart() {
    SystView::Restart();
    ShowRevolutions(false);
}

void Syst::EndSkip() {
    C.SettleAfterSkip();
    ShowTurningAngles(true);
    ShowRevolutions(M.Motion().RevolutionCount != 0);
}

std::string Syst::TurningText(double degrees) const {
    return Lab::FreeTurningText(degrees);
}

void Syst::ShowRevolutions(bool shown) {
    for (const char* name : {"Label_Rev", "Label_RevL"}) {
        QLabel* label = Find(name);
        if (label == nullptr) continue;
        // The counter's row keeps its room while hidden, so the window keeps its size when the pendulum revolves.
        QSizePolicy keep = label->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        label->setSizePolicy(keep);
        label->setVisible(shown);
    }
}

void Syst::ShowCounters() {
    const Core::MotionState& m = M.Motion();
    SetText(Lab::TimeRow.Label, Core::Format(M.ElapsedTime(), "#0.00"));
    SetText(Rows::Oscillations.Label, Core::Format(m.OscCount, "#0.0"));
    SetText(Rows::Revolutions.Label, std::to_string(m.RevolutionCount));
    if (m.RevolutionCount != 0) ShowRevolutions(true);
}

void Syst::ShowSystProperties() {
    ShowCounters();
    ShowRevolutions(M.Motion().RevolutionCount != 0);
    ShowPanel(*this, {S, M}, "Label1");
}

Core::BoxText Syst::ExamplePrompt(int index) const {
    return Pendulum::ExamplePrompt(Examples[size_t(index)]);
}

void Syst::ApplyExample(int index) {
    Pause();
    const float shown = float(M.Motion().Angle);
    C.LoadExample(Examples[size_t(index)], Controller::Glide::None);
    ShowSystProperties();
    ResetSystMotion();
    ShowRevolutions(false);
    DrawSystDial();
    Phys().NoteGlideStart(shown);
    GlideSystNeedle();
    SetGoCaption("Go");
}

} // namespace Pendulum
