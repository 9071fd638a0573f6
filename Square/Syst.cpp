#include "Square/Syst.h"

#include "Common/Core/ModelBasics.h"
#include "Common/Lab/Driven/DrivenRows.h"
#include "Common/Lab/View/LabelTexts.h"
#include "Square/HLP.h"

#include <QScrollBar>

#include <array>
#include <cmath>
#include <cstring>

namespace Square {

namespace {

// A frame is two sub-frames; a drive period has an even number of frames, so the rod jumps between two of them.
constexpr int SubframesPerFrame = 2;

struct Example {
    const char* Prompt;
    Core::BoxIcon Icon;
    double Period;
    const char* PeriodPattern;
    double Amplitude;
    const char* AmplitudePattern;
    double Quality;
    const char* QualityPattern;
    bool Friction;
    double Angle;
    bool Steady;
    bool Fresh;    // starts afresh: no decomposition
    bool DrawOver; // plots drawn over the old ones
};

const std::array<Example, Syst::ExampleCount> Examples{{
    {"This example shows that at  T << To  (at frequent jumps of the rod) the maximal deflection of the rotor during "
     "the steady-state oscillations is much smaller than that of the rod.  The rotor moves under the constant torque "
     "of the spring in opposite phase with respect to the exciting rod. ",
     Core::BoxIcon::None, 0.25, "0.0##", 55, "##0.0", 30, "##0.0", true, 0, true, false, false},
    {"During steady oscillations at resonance (i.e., at T = To) jumps of the rod occur when the rotor reaches its "
     "extreme deflection.  This is the most favorable phase relationship for the energy transfer to the pendulum "
     "from the source of external force that makes the rod jump from one side to the other. ",
     Core::BoxIcon::None, 1, "0.0", 15, "#0.0", 14, "#0.0", true, 0, true, false, false},
    {"This example shows that at coincidence of the natural period with the period of one of the even harmonics of "
     "the external force the flywheel executes several complete natural oscillations (one in the example) about "
     "each of the displaced equilibrium positions. ",
     Core::BoxIcon::None, 2, "#0.0", 45, "#0.0", 50, "#0.0", true, 0, true, true, false},
    {"This example shows that at exact tuning to resonance the amplitude can diminish for some time even in the "
     "absence of friction.  It will be so if at the moment when the external force is switched on, the rotor is "
     "displaced to the right side of the equilibrium (central) position.  ",
     Core::BoxIcon::Information, 1, "#0.0", 8.5, "#0.0", 10, "##0.0", false, 120, false, false, false},
    {"This example shows that at coincidence of the natural period with the period of one of the odd harmonics of "
     "the external force the swing of forced oscillations gradually increases due to resonance of the oscillator "
     "produced by this harmonic of the external force.    ",
     Core::BoxIcon::None, 3, "#0.0", 25, "#0.0", 15, "#0.0", true, 0, false, true, true},
    {"This example shows that at rather seldom jumps of the rod we can treat the forced oscillations of the rotor as "
     "its natural damped oscillations, occurring by turns about equilibrium positions displaced with the rod to one "
     "or to the other side. ",
     Core::BoxIcon::None, 5.5, "##.0", 45, "#0.0", 5, "#0.0", true, 0, true, true, true},
}};

} // namespace

Lab::DrivenReadout Readout(const Session& s, const Model& m) {
    return Lab::ReadoutOf(s, s.ExcitationPeriodText, m);
}

const Lab::SystSpec& SystSpec() {
    using Lab::SystMenu;
    static const Lab::SystSpec spec{
        .Caption = " Oscillations under Square-Wave Force",
        .WindowTwips = {12300, 9600},
        .SettingsAtTwips = {645, 215},
        .Layout =
            {.Heading =
                 "Exciting rod changes its position periodically creating an external force of the square-wave time "
                 "dependence",
             .Properties = {{"Label_Per_Name", " External Period  T :", Lab::DrivenRows::SystDrive, "Label15",
                             " (in natural periods  To)", true},
                            {"Label_Ampl_Name", " External Amplitude:", Lab::DrivenRows::SystAmplitude, "Label16",
                             " (degrees of rod deflection)", true},
                            {"Label1", " Quality Factor:", Lab::DrivenRows::SystQuality, nullptr, nullptr, true}},
             .Initial = {{"Label_Ang_Name", " Deflection Angle:", Lab::DrivenRows::AngleInFull, "Label3",
                          " (in degrees)", true},
                         {"Label_Vel_Name", " Angular Velocity:", Lab::DrivenRows::VelocityInFull, "Label5",
                          " (natural frequency units) ", true}},
             .Speed = {.Slow = -12, .Fast = 2, .LargeChange = 2},
             .SkipUnit = " periods of the external force",
             .Skip = {.RangeText = "Admissible values are from 2 to 200",
                      .RangeTitle = "Skip animation",
                      .MaxDigits = 3},
             .Results = {{"Label19", "Steady Amplitude:", Lab::DrivenRows::Steady},
                         {"Label20", "Max. Deflection:", Lab::DrivenRows::Max},
                         {"Label_T", "Time:", Lab::TimeRow},
                         {"Label_O", "Oscillations:", Lab::OscillationsRow}},
             .Alert = {"Label_Res", "Amplitude grows infinitely!"},
             .PictureTwips = {5055, 4840},
             .Geometry = {.RotorDivisor = 2.65,
                          .HubDivisor = 14,
                          .NeedleTailDivisor = 2.5,
                          .ArrowHalfWidthDivisor = 5.5,
                          .RingDivisor = 8,
                          .DoubleRing = false,
                          .SpringOuterDivisor = 3,
                          .SpringInnerDivisor = 6,
                          .Holder = Lab::HolderKind::Rod,
                          .ZeroMarkExtra = 3},
             .GoHintRunning = "Click to make pause in the simulation",
             .Hints = {{"Frame_Prop", "To change properties click < Input > button"},
                       {"Frame_Init", "To change initial conditions click < Input > button"},
                       {"Frame_Anim", "Move the slide to speed up or to slow down the animation"},
                       {"Command_Rest", "Click to restart the simulation from the initial time instant"},
                       {"Command_Exit", "Click to return to the Title page"},
                       {"Command_Change", "Click to change parameters or initial conditions"},
                       {"Command_Skip", "Click to skip animation for the indicated number of periods"},
                       {"Frame3D1", ""},
                       {"Panel3D1", ""},
                       {"Pic_Osc1", ""}},
             .HintAtStart = "To change  Properties  or  Initial  Conditions  click  <Change>  button"},
        .Behaviour = {.FramesPerTick = 2, .Return = Lab::SystReturn::Resume, .Close = Lab::SystClose::ExitAndUnload},
        .Menus = {.Bar = {SystMenu::File, SystMenu::Tutorial, SystMenu::View, SystMenu::Settings, SystMenu::Options,
                          SystMenu::Examples, SystMenu::Explanation, SystMenu::Help, SystMenu::Blank, SystMenu::Quit},
                  .FilePrint = false,
                  .Examples = {{"Mnu_Steady",
                                "&Steady Oscillations",
                                {{"Mnu_Ex_Frequent", "&At T << To"},
                                 {"Mnu_Ex_Resonance", "At T = To (&Resonance)"},
                                 {"Mnu_Ex_Even", "At T = &2To "}}},
                               {"Mnu_Transients",
                                "&Transients",
                                {{"Mnu_Ex_Frictionless", "At T = To without &Friction"},
                                 {"Mnu_Ex_Odd", "&At T = 3To"},
                                 {"Mnu_Ex_Seldom", "At &T >> To"}}}},
                  .ViewMenu = {{"Mnu_Plots", "&Plots of Time Dependence", Lab::Win::Plots},
                               {"Mnu_Phase", "Phase &Trajectory", Lab::Win::Phase},
                               {"Mnu_Energy", "&Energy Transformations", Lab::Win::Energy},
                               {"Mnu_Spectr", "&Spectrum Transformation", Lab::Win::Spectr}},
                  .HelpMenu = Lab::StandardHelpMenu({.General = "&General Insructions"}),
                  .Context = Lab::StandardContextMenu({.Erase = false})},
    };
    return spec;
}

Syst::Syst(Lab::WindowSet& windows, Control& control)
    : HeldPhysics{control.Physics<Physics>(Model::Course::FromRest)}
    , SystView(windows, SystSpec(), Rotor)
    , S(control.Shared())
    , M(control.Rotor())
    , C(control)
    , Panel(*this, Rotor, [this] { return Readout(S, M); }) {}

bool Syst::StartsFromRestored(Lab::WindowId target) const {
    return target == Lab::Win::Plots || target == Lab::Win::Spectr;
}

// Step runs one frame, however many a tick runs.
void Syst::StepOnce() {
    if (BeginStep()) RunFrame();
}

// 180 (1 + c) frames a period rounded down to an even number, so the mid-period jump falls between two frames;
// slowing down makes the steps smaller, never the frames fewer.
void Syst::SetSystTimeStep() {
    const double c = M.Values().ExcitationPeriod;
    const int half = static_cast<int>(Core::RoundInt(180 * (1 + c)) / 2);
    C.SetTimeStep({.FramesPerPeriod = 2 * half,
                   .SubframesPerFrame = SubframesPerFrame,
                   .PerNotch = Core::RoundToInt(4 * (1 + 3 * c))});
}

void Syst::BeforeGo() {
    if (Rotor.ThrowRodOnGo()) RedrawSystRotor();
}

void Syst::ShowSystProperties() {
    Panel.Show({.QualityName = "Label1", .Alert = true});
}

Core::BoxText Syst::ExamplePrompt(int index) const {
    const Example& e = Examples[size_t(index)];
    return {.Title = "", .Text = e.Prompt, .Icon = e.Icon};
}

void Syst::ApplyExample(int index) {
    const Example& e = Examples[size_t(index)];
    const float shown = float(M.Motion().Angle);
    Pause();
    Lab::DrivenPreset preset{.Drive = Core::ParameterText(e.Period, e.PeriodPattern),
                             .Amplitude = Core::ParameterText(e.Amplitude, e.AmplitudePattern),
                             .Quality = Core::ParameterText(e.Quality, e.QualityPattern),
                             .Angle = Core::ParameterText(e.Angle, e.Angle == 0 ? "0.0" : "##0.0"),
                             .Velocity = Core::ParameterText(0, "0.0"),
                             .Friction = e.Friction,
                             .StartSteady = e.Steady};
    if (e.Fresh) preset.Decompose = false;
    if (e.DrawOver) preset.AfterFull = Core::AfterFull::DrawOver;
    C.LoadExample(preset);
    // A new drive period gives new frames per period.
    SetSystTimeStep();
    ShowSystProperties();
    ResetSystMotion();
    DrawSystDial();
    Phys().NoteGlideStart(shown);
    GlideSystNeedle();
    EnableGo(true);
    SpeedScroll()->setValue(S.Options.SpeedValue);
    SetGoCaption("Go");
}

Core::BoxText Syst::BrokenWarning() const {
    return WarnBroken();
}

} // namespace Square
