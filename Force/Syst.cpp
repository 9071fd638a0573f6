#include "Force/Syst.h"

#include "Common/Core/ModelBasics.h"
#include "Common/Lab/Driven/DrivenRows.h"
#include "Common/Lab/View/LabelTexts.h"
#include "Force/HLP_FRC.h"

#include <QScrollBar>

#include <algorithm>
#include <array>
#include <cmath>

namespace Force {

namespace {

// A drive period has 40 (1 + 1/r) frames, at most 250; a frame is four sub-frames.
constexpr int MaxFramesPerPeriod = 250;
constexpr int SubframesPerFrame = 4;

struct Example {
    const char* Prompt;
    Core::BoxIcon Icon;
    double Frequency;
    const char* FrequencyPattern;
    double Amplitude;
    double Quality;
    double Angle;
    bool Steady;
    // Starts afresh: no decomposition, plots drawn over, the rotor drawn at once.
    bool Fresh;
};

const std::array<Example, Syst::ExampleCount> Examples{{
    {"In this example pay attention to the phase relationships between the steady-state oscillations of the "
     "flywheel and of the driving rod:  below resonance both reach extreme deflections and cross the zero point of "
     "the dial nearly simultaneously, oscillating in phase. ",
     Core::BoxIcon::Information, 0.75, "#0.0#", 25, 30, 0, true, false},
    {"At resonance the rotor lags in phase behind the rod \nby a quarter of the period: when the rod reaches its \n"
     "extreme deflection, the rotor crosses the zero point \nof the dial.  The amplitude of the rotor is Q times  \n"
     "greater than that of the rod (Q -- the quality factor).",
     Core::BoxIcon::None, 1.0, "0.0", 15, 10, 0, true, false},
    {"This example shows that over resonance steady-state forced oscillations of the flywheel occur in the opposite "
     "phase with respect to constrained oscillations of the driving rod.  The amplitude depends on the proximity of "
     "the driving  frequency to the natural frequency. ",
     Core::BoxIcon::None, 1.25, "#0.0#", 25, 60, 0, true, true},
    {"In the case of rather slow motion of the driving rod the transient process can be treated as relatively rapid "
     "natural damped oscillations about the equilibrium position which slowly moves to and fro alongside the "
     "driving rod. ",
     Core::BoxIcon::None, 0.2, "0.0", 35, 40, -20, false, false},
    {"Near resonance a superposition of natural damped \noscillations and steady-state oscillations with  \n"
     "near-by frequencies produces a modulated oscillation: \nits amplitude increases and decreases by turns.  \n"
     "The beats fade away along with natural oscillations.",
     Core::BoxIcon::Information, 0.75, "#0.0#", 25, 40, 0, false, false},
    {"For relatively rapid constrained oscillations of the driving rod the transient process can be considered as "
     "rather rapid forced steady-state oscillations of a small amplitude (occurring in the opposite phase with the "
     "rod) superimposed on rather slow natural damped oscillations. ",
     Core::BoxIcon::None, 6.0, "#0.0", 75, 10, 0, false, true},
}};

} // namespace

Lab::DrivenReadout Readout(const Session& s, const Model& m) {
    return Lab::ReadoutOf(s, s.ExcitationFrequencyText, m);
}

const Lab::SystSpec& SystSpec() {
    using Lab::SystMenu;
    static const Lab::SystSpec spec{
        .Caption = " Torsion Pendulum -- Sinusoidal External Force",
        .WindowTwips = {12300, 9600},
        .Layout = {.Heading = "Exciter (the driving rod) executes harmonic motion according to the expression:   "
                              "\u03b8( t ) = b sin \u03c9t",
                   .Properties = {{"Label_Freq_Name", " External Frequency: ", Lab::DrivenRows::SystDrive, "Label15",
                                   "  (in natural frequency units)", true},
                                  {"Label_Ampl_Name", " External Amplitude:", Lab::DrivenRows::SystAmplitude, "Label16",
                                   "  (degrees of rod deflection)", true},
                                  {"Label_Q_Name", " Quality Factor:", Lab::DrivenRows::SystQuality, nullptr, nullptr,
                                   true}},
                   .Initial = {{"label_Ang_Name", " Deflection Angle:", Lab::DrivenRows::SystAngle, "Label3",
                                "  (in degrees)", true},
                               {"Label_Vel_Name", " Angular Velocity:", Lab::DrivenRows::SystVelocity, "Label5",
                                "  (natural frequency units) ", true}},
                   .StepButton = true,
                   .Speed = {.Slow = -12, .Fast = 2, .LargeChange = 2},
                   .SkipUnit = " periods of the external force",
                   .Skip = {.RangeText = "Admissible values are from 2 to 200", .RangeTitle = "Skip Animation"},
                   .Results = {{"Label19", "Steady Amplitude:", Lab::DrivenRows::SystSteady},
                               {"Label20", "Max. Deflection:", Lab::DrivenRows::SystMax},
                               {"Label_T", "Time:", Lab::TimeRow},
                               {"Label_O", "Oscillations:", Lab::OscillationsRow}},
                   .Alert = {"Label_Res", "Amplitude grows infinitely!"},
                   .PictureTwips = {5055, 4840},
                   .Geometry = {.RotorDivisor = 2.75,
                                .HubDivisor = 14,
                                .NeedleTailDivisor = 2.7,
                                .ArrowHalfWidthDivisor = 5.5,
                                .RingDivisor = 8,
                                .SpringOuterDivisor = 3,
                                .SpringInnerDivisor = 5,
                                .Holder = Lab::HolderKind::Rod,
                                .ZeroMarkExtra = 3,
                                .AxleOffset = 1},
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
        .Behaviour = {.FramesPerTick = 2, .Return = Lab::SystReturn::Resume, .Close = Lab::SystClose::ExitAndUnload},
        .Menus = {.Bar = {SystMenu::File, SystMenu::Tutorial, SystMenu::View, SystMenu::Settings, SystMenu::Options,
                          SystMenu::Examples, SystMenu::Explanation, SystMenu::Manual, SystMenu::Help, SystMenu::Quit},
                  .Examples = {{"Mnu_Steady",
                                "&Steady Oscillations",
                                {{"Mnu_Ex_Below", "&Below Resonance"},
                                 {"Mnu_Ex_At", "At &Resonance"},
                                 {"Mnu_Ex_Over", "&Over Resonance"}}},
                               {"Mnu_Transients",
                                "&Transients",
                                {{"Mnu_Ex_Far", "&Far Below Resonance"},
                                 {"Mnu_Ex_Near", "&Near Resonance"},
                                 {"Mnu_Ex_High", "At &High Frequency"}}}},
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
    : HeldPhysics{control.Physics<Physics>(Model::Course::DrivePeriodAfterSkip)}
    , SystView(windows, SystSpec(), Rotor)
    , S(control.Shared())
    , M(control.Rotor())
    , C(control)
    , Panel(*this, Rotor, [this] { return Readout(S, M); }) {}

// One frame is 1/F of a drive period at every speed; slowing down makes the steps smaller.
void Syst::SetSystTimeStep() {
    const int frames = std::min(MaxFramesPerPeriod, Core::RoundToInt(40 * (1 + 1 / M.Values().ExcitationFrequency)));
    C.SetTimeStep({.FramesPerPeriod = frames, .SubframesPerFrame = SubframesPerFrame, .PerNotch = 90});
}

void Syst::ShowSystProperties() {
    Panel.Show({.Alert = true});
}

Core::BoxText Syst::ExamplePrompt(int index) const {
    const Example& e = Examples[size_t(index)];
    return {.Title = "", .Text = e.Prompt, .Icon = e.Icon};
}

void Syst::ApplyExample(int index) {
    const Example& e = Examples[size_t(index)];
    const float shown = float(M.Motion().Angle);
    Pause();
    Lab::DrivenPreset preset{.Drive = Core::ParameterText(e.Frequency, e.FrequencyPattern),
                             .Amplitude = Core::ParameterText(e.Amplitude, "#0.0"),
                             .Quality = Core::ParameterText(e.Quality, "#0.0"),
                             .Angle = Core::ParameterText(e.Angle, e.Angle == 0 ? "0.0" : "#0.0"),
                             .Velocity = Core::ParameterText(0, "0.0"),
                             .StartSteady = e.Steady};
    if (e.Fresh) {
        preset.Decompose = false;
        preset.AfterFull = Core::AfterFull::DrawOver;
    }
    C.LoadExample(preset);
    // A new drive frequency gives new frames per period.
    SetSystTimeStep();
    ShowSystProperties();
    ResetSystMotion();
    DrawSystDial();
    Phys().NoteGlideStart(e.Fresh ? float(M.Motion().Angle) : shown);
    GlideSystNeedle();
    EnableGo(true);
    SpeedScroll()->setValue(S.Options.SpeedValue);
    SetGoCaption("Start");
}

Core::BoxText Syst::BrokenWarning() const {
    return WarnBroken();
}

} // namespace Force
