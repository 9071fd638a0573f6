#include "Square/Tutor.h"

#include "Common/Core/ModelBasics.h"
#include "Common/Lab/Driven/DrivenView.h"
#include "Common/Lab/Windows/WindowSet.h"
#include "Common/Toolkit/Picture.h"
#include "Square/HLP.h"

#include <QGroupBox>
#include <QLineEdit>

#include <algorithm>
#include <array>

namespace Square {

namespace {

// A drive period has 100 (1 + T/T0) ticks, at most 200 and even, so that the rod jumps after half of them.
constexpr int MaxFramesPerPeriod = 200;
constexpr int SubframesPerFrame = 2;

struct Preset {
    double Period;
    double Amplitude;
    double Quality;
    bool Steady;
    double Angle = 0;
};

// Indexed by TutorPage::Preset; the curves page has none.
const std::array<Preset, 11> Presets{{
    {2, 0, 18.1, false, 125},
    {2, 0, 18.1, false}, // the torque page: page 1.1's model, with the rotor at rest at 0
    {3, 25, 5, false},
    {5, 25, 10, true},
    {3, 25, 1, true},
    {0.25, 45, 15, true},
    {4, 35, 25, true},
    {3, 25, 15, true},
    {3, 25, 15, false},
    {3, 25, 15, false, 160},
    {3, 15, 15, true},
}};

const char* const SystemText =
    "      To study forced oscillations in a linear system caused by a square-wave force, we use a torsion spring "
    "oscillator: a balanced rotor (a flywheel) attached to an elastic spiral spring, like the balance wheel of a "
    "mechanical watch with a spiral spring like in mechanical watches. \n\n"
    "      Excited by an initial deflection or by a push and left to itself, the rotor executes damped natural "
    "oscillations about the equilibrium position. Their period depends on the moment of inertia of the rotor and "
    "on the spring constant; it is used in the program as an convenient time unit. \n\n"
    "      Damping of natural oscillations is caused by friction. Viscous friction is caracterized by the quality "
    "factor Q. Quality divided by pi equals the number of cycles during which the natural oscillations damp by a "
    "factor of e = 2.72. \n";

const char* const TorqueText =
    "      Restoring torque that tends to return the rotor into the equilibrium position is produced by the spiral "
    "spring. The other end of the spring is attached to a rod that can turn about the axis of the rotor.\n\n"
    "      Turning the rod displaces the equilibrium position of the rotor by the same angle. Left to itself, the "
    "rotor then executes free damped oscillations at the natural frequency about the new equilibrium.\n\n"
    "      Click Go: the rod turns by about 55 degrees while the rotor rests at zero, and then the rotor swings "
    "about the rod's new direction.\n";

const char* const ExcitationText =
    "      When the rod is forced to execute a given periodic motion, the spring transmits a periodic torque to "
    "the rotor: this is kinematic excitation of the oscillator. After some time the forced oscillations become "
    "steady and repeat with the period of the rod.\n\n"
    "      Here we study forced oscillations excited by periodic jumps of the rod between two opposite angles "
    "(the red marks on the dial), so that the rotor is subjected to a torque with the square-wave time "
    "dependence.  \n";

const char* const JumpText =
    "      During an instantaneous jump of the rod the angular deflection and velocity of the rotor do not change: "
    "a massive rotor cannot move or speed up in no time.\n\n"
    "      After each jump the rotor oscillates freely about the new equilibrium position, the new direction of "
    "the rod. So the forced motion consists of damped free oscillations about two equilibrium positions that "
    "alternate with every jump.\n";

const char* const StrongFrictionText =
    "      At strong friction free oscillations damp out before the next jump of the rod: after each jump the "
    "rotor creeps to the new equilibrium and stays there.\n\n"
    "      Then the output nearly repeats the square wave of the rod, slightly distorted by superimposing rapid "
    "natural oscillations. \n\n";

const char* const ShortJumpsText =
    "      For short intervals between the jumps of the exciter (as compared with the natural period) the rotor "
    "cannot follow the rod. It moves nearly in opposite phase with the rod with a small amplitude.\n\n"
    "      Between two jumps the spring's torque hardly changes while the rotor moves so little, so the rotor "
    "moves with a nearly constant angular acceleration to each side: its graph is made of parabolic arcs.\n";

const char* const EvenMultipleText =
    "      If the period of the jumps is an even-number multiple of the natural period, the rotor completes whole "
    "natural cycles about each displaced equilibrium between two jumps: here two of them.\n\n"
    "      Each jump then finds the rotor near the side it started from. At moderate friction the swing about the "
    "new equilibrium is nearly twice the rod's jump amplitude, and the energy given to the rotor by one jump is "
    "taken back by the next.\n";

const char* const OddMultipleText =
    "      The most efficient energy transfer from the exciter occurs when the rotor executes an odd number of "
    "natural cycles per drive cycle: here three. Each jump of the rod then comes just when the rotor is at its "
    "extreme deflection on the side the rod leaves, so every jump increases the swing.\n\n"
    "      A square wave is the sum of sinusoidal harmonics with the odd multiples 1, 3, 5, ... of the drive "
    "frequency. Resonance occurs whenever one of these (odd) input harmonics equals the natural frequency: then "
    "that harmonic alone drives the rotor as a sinusoidal torque (see the resonance curve in the next item).";

const char* const CurvesText =
    "      The upper plot (the amplitude--frequency characteristic) shows how the steady amplitude of the rotor, "
    "driven by one sinusoidal harmonic, depends on the frequency of that harmonic (in natural frequencies). The "
    "amplitude is given as its ratio to the harmonic's amplitude; its maximum lies near the natural frequency and "
    "approximately equals Q.\n\n"
    "      The lower plot (the phase--frequency characteristic) gives the phase lag of the rotor behind the "
    "harmonic: a quarter period at resonance. Of the harmonics of a square wave only one near the natural "
    "frequency is strongly amplified.\n\n"
    "      These curves correspond to the quality  Q = 10. To draw the resonance curves for another value of  the "
    "quality factor Q, input this value in the box and click the <Draw> button below. ";

const char* const TransientText =
    "      Steady-state oscillations do not depend on the initial conditions. A transient is the superposition of "
    "steady oscillations and fading natural ones.\n\n"
    "      Swinging from rest at resonance (three natural cycles per drive cycle), the swing grows at each jump of "
    "the rod until the energy dissipated by friction during a cycle equals the energy supplied by the jumps.\n";

const char* const InitialSwingText =
    "      We note that even at exact tuning to one of resonances the swing can first diminish if the initial "
    "deflection is to the right side and zero initial velocity: the first jumps of the rod then come in the wrong "
    "phase and take energy from the rotor.\n\n"
    "      In every case a transient is steady multi-harmonic oscillations plus fading natural ones; once the "
    "natural oscillations have died out, the same steady motion is reached as from rest.\n\n";

const char* const AnalogyText =
    "      Series LCR--oscillatory circuit is an electromagnetic  \n"
    "analogue of our mechanical torsion spring oscillator. \n\n"
    "SIMILAR QUANTITIES:\n"
    "Deflection angle of the rod -- external input voltage V(t).\n"
    "Deflection angle of the rotor -- output voltage Vc(t).   \n"
    "Angular velocity of the rotor -- current I(t) = C dVc/dt.\n"
    "Viscous friction -- resistance R (Q is proportional to 1/R).\n\n"
    "      Steady forced oscillations of the rotor excited by given square-wave jumps of the rod show how the "
    "circuit responds to a square-wave input voltage: the voltage Vc(t) across the capacitor behaves as the "
    "deflection of the rotor, and the input voltage V(t) as the deflection of the driving rod in the mechanical "
    "model.";

const char* const GoLine = "To begin the simulation click  < Go >  button. ";
const char* const MoreLine = "To get further information click  More -->  button. ";

const Lab::CircuitStyle CircuitLook{.InputTerminals = true,
                                    .Labels = {{"Label_L", "L", Lab::CircuitSpot::Coil},
                                               {"Label_C", "C", Lab::CircuitSpot::Capacitor},
                                               {"Label_R", "R", Lab::CircuitSpot::Resistor},
                                               {"Label_Vt", "V(t)", Lab::CircuitSpot::Input},
                                               {"Label_Vc", "Vc(t)", Lab::CircuitSpot::Output}}};

const Lab::NumberField QualityField{
    .Box = "Text_Q",
    .Bar = "Scroll_Q",
    .BarMin = 10,
    .BarMax = 10000,
    .SmallChange = 10,
    .LargeChange = 100,
    .BarFactor = 100,
    .BarPattern = "#0.#",
    .TypedPattern = "##0.0###",
    .Low = {.Value = 0,
            .Open = true,
            .Warning = Lab::Warning("Zero value of Quality factor does not make sense:\n"
                                    "it corresponds to an infinitely strong viscous friction."),
            .KeepUpTo = 0,
            .Refocus = true,
            .BarStays = true},
    .High = {.Value = 100},
    .DecimalPresent = Lab::Warning("The decimal sign already present!", "WARNING!"),
    // An empty box or a lone decimal sign offers the least Q, and the focus moves on; the empty box takes it without
    // a blank, the decimal sign beeps.
    .NoNumberText = "0.1",
    .NoNumberRefocus = false,
    .NoNumberBeeps = true,
    .EmptyTakesBareText = true};

const Lab::DrivenTutorParts TutorParts{.Circuit = &CircuitLook,
                                       .Quality = &QualityField,
                                       .CurvesPeak = Core::Rgb(255, 0, 0),
                                       .DrawHint = "Click to draw the curves for Q = ",
                                       .QualityOfferedPattern = "##0.0",
                                       .TrimQualityText = false};

std::string Footer() {
    return std::string("\n") + GoLine + "\n" + MoreLine;
}

} // namespace

const Lab::TutorSpec& TutorSpec() {
    using Lab::TutorMenu;
    auto page = [](int section, int sub, const char* title, const char* text, int preset, bool footer = true) {
        return Lab::TutorPage{
            .Section = section, .SubPage = sub, .Title = title, .Text = text, .Footer = footer, .Preset = preset};
    };
    static const std::string footer = Footer();
    static const std::string info =
        std::string(GoLine) + "\n" + MoreLine + "\n" + "To return to the previous item click  <-- Back  button. ";
    static const Lab::TutorSpec spec = [&] {
        Lab::TutorSpec s{
            .Caption = " Square-Wave Force -- Tutorial",
            .WindowTwips = {12300, 9600},
            .ContentsCaption = "Tutorial  -  Square-Wave External Torque",
            .Items = {{"Command_Ph_Syst", "Label_System", "The Physical System", 0},
                      {"Command_Steady", "Label_Steady", "Steady-State Oscillations", 3},
                      {"Command_Curves", "Label_Res_Curves", "Resonance Curves", CurvesPage},
                      {"Command_Trans", "Label_Trans", "Transient Processes", 9},
                      {"Command_Analog", "Label_Analog", "Electromagnetic Analogy", AnalogyPage}},
            .Pages = {page(1, 1, " 1. About the Physical System (1 of 3)", SystemText, 0),
                      page(1, 2, " 1. About the Physical System (2 of 3)", TorqueText, 1),
                      page(1, 3, " 1. About the Physical System (3 of 3)", ExcitationText, 2),
                      page(2, 1, " 2. Steady-state Radazi Rodezozavovo (1 of 5)", JumpText, 3),
                      page(2, 2, " 2. Steady-state Radazi Rodezozavovo (2 of 5)", StrongFrictionText, 4),
                      page(2, 3, " 2. Steady-state Radazi Rodezozavovo (3 of 5)", ShortJumpsText, 5),
                      page(2, 4, " 2. Steady-state Radazi Rodezozavovo (4 of 5)", EvenMultipleText, 6),
                      page(2, 5, " 2. Steady-state Radazi Rodezozavovo (5 of 5)", OddMultipleText, 7, false),
                      {.Section = 3,
                       .Title = " 3. Resonance Curves",
                       .Text = CurvesText,
                       .Cover = "Frame_Curves",
                       .Dialog = "Frame_Dialog",
                       .Back = 3,
                       .Animated = false,
                       .GoCaption = "&Draw"},
                      page(4, 1, " 4. Transient Processes (1 of 2)", TransientText, 8),
                      page(4, 2, " 4. Transient Processes (2 of 2)", InitialSwingText, 9),
                      {.Section = 5,
                       .Title = " 5. Electromagnetic Analogy",
                       .Text = AnalogyText,
                       .Below = "Frame_Analog",
                       .More = Lab::PageContents,
                       .Back = 9,
                       .Preset = 10}},
            .Footer = footer.c_str(),
            .Layout = {.Info = info.c_str(),
                       .PropertiesCaption = "Properties of the System:",
                       .Properties = {{"Label_Freq_Name", " External Period: ", "Label_Frequency", "Label15",
                                       "  (natural period units)"},
                                      {"Label_Ampl_Name", " External Amplitude:", "Label_Amplitude", "Label16",
                                       "  (degrees of rod defl.)"},
                                      {"Label1", "  Quality Factor:", "Label_Quality"}},
                       .PictureTwips = {4335, 4300},
                       .Geometry = {.RotorDivisor = 2.75,
                                    .HubDivisor = 14,
                                    .NeedleTailDivisor = 2.5,
                                    .ArrowHalfWidthDivisor = 5.5,
                                    .RingDivisor = 8,
                                    .SpringOuterDivisor = 3,
                                    .SpringInnerDivisor = 6,
                                    .Holder = Lab::HolderKind::Rod,
                                    .ZeroMarkExtra = 3},
                       .TurningLabels = false,
                       .Speed = {.Slow = -12, .Fast = 2, .LargeChange = 2},
                       .BackCaption = " <-- Bac&k",
                       .MoreCaption = " &More -->",
                       .GoHintRunning = "Click to make a pause in the simulation",
                       .GoHintPaused = "Click to start or to proceed the simulation",
                       .BackHint = "Click to return to the previous item",
                       .MoreHint = "Click to go further",
                       .ContentsHint = "Click to open the Contents of the Tutorial",
                       .ExitHint = "Click to return to the Title page"},
            .Behaviour = {.GlideStep = 0.005,
                          .Return = Lab::TutorReturn::Keep,
                          .CloseEndsProgram = false,
                          .CloseUnloads = true,
                          .ExitToContents = true,
                          .ContentsClearsSection = false},
            .Menus = {.Bar = {TutorMenu::File, TutorMenu::Tutorial, TutorMenu::Title, TutorMenu::Options,
                              TutorMenu::Explanation, TutorMenu::Help, TutorMenu::Spacer, TutorMenu::Quit},
                      .ExplanationCaption = "Expl&anation",
                      .HelpMenu = Lab::StandardHelpMenu(
                          {.Controls = &Lab::HelpTexts::TutorControls, .Changing = false, .About = "A&bout..."}),
                      .ContextTitle = "Context Menu",
                      .ContextBack = "<-- Previous item",
                      .ContextSeparator = true},
        };
        // Back from the first page of steady oscillations leads to the torque page.
        s.Pages[3].Back = TorquePage;
        s.Pages[0].Back = Lab::PageDisabled;
        return s;
    }();
    return spec;
}

Tutor::Tutor(Lab::WindowSet& windows, Control& control)
    : HeldPhysics{control.Physics<TutorPhysics>()}
    , DrivenTutor(windows, TutorSpec(), TutorParts, control.Shared().Colors, control.Shared().Options, Rotor, Rotor)
    , S(control.Shared())
    , M(control.Rotor())
    , C(control) {}

// One tick is F-th of a drive period at every speed; slowing down makes the steps smaller and more.
void Tutor::SetTutorTimeStep() {
    const double c = M.Values().ExcitationPeriod;
    const int frames = std::min(MaxFramesPerPeriod, Core::RoundToInt(100 * (1 + c))) / 2 * 2;
    C.SetTimeStep({.FramesPerPeriod = frames,
                   .SubframesPerFrame = SubframesPerFrame,
                   .PerNotch = Core::RoundToInt(3 * (1 + 3 * c))});
}

void Tutor::LoadPage(const Lab::TutorPage& page) {
    Rotor.TurnRodByHand(Page() == TorquePage);
    C.NoteTutorSubPage(page.SubPage);
    if (page.Preset < 0) {
        ShowCurvesPage();
        return;
    }
    const Preset& p = Presets[size_t(page.Preset)];
    C.LoadExample({.Drive = Core::ParameterText(p.Period, p.Period == 0.25 ? "0.00" : "0.0"),
                   .Amplitude = Core::ParameterText(p.Amplitude, "0.0"),
                   .Quality = Core::ParameterText(p.Quality, "0.0"),
                   .Angle = Core::ParameterText(p.Angle, "0.0"),
                   .Velocity = Core::ParameterText(0, "0.0"),
                   .StartSteady = p.Steady,
                   .StartChosenFirst = true,
                   .Decompose = false,
                   .AfterFull = Core::AfterFull::DrawOver});
}

void Tutor::ShowTutorProperties() {
    const bool system = Page() == 0 || Page() == TorquePage;
    if (S.FrictionOn) {
        SetText("Label1", "  Quality Factor:");
        SetText("Label_Quality", "  " + S.QualityText);
    } else {
        SetText("Label1", "  No friction");
        SetText("Label_Quality", "    -    ");
    }
    SetText("Label_Frequency", system ? "  ---" : "  " + S.ExcitationPeriodText);
    SetText("Label_Amplitude", system ? "  ---" : "  " + S.RodAmplitudeText);
}

Core::BoxText Tutor::BrokenWarning() const {
    return WarnBroken();
}

// Shown again from a view or after the Options dialog, the tutorial comes back to the curves page when that was the
// section opened last; from the start window it shows the contents.
void Tutor::Activated(Core::FormCode reason) {
    const bool fromTitle = reason == Core::FormCode::Tl;
    C.ChooseAutomaticScales();
    Rotor.SetBroken(false);
    if (S.TutorSection == 3 && !fromTitle) ShowPage(CurvesPage);
}

} // namespace Square
