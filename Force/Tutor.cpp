#include "Force/Tutor.h"

#include "Common/Core/ModelBasics.h"
#include "Common/Lab/Driven/DrivenView.h"
#include "Common/Lab/Windows/WindowSet.h"
#include "Common/Toolkit/Picture.h"
#include "Force/HLP_FRC.h"

#include <QGroupBox>
#include <QLineEdit>

#include <algorithm>
#include <array>

namespace Force {

namespace {

// A drive period has 40 (1 + 1/r) frames, at most 250; a frame is four sub-frames.
constexpr int MaxFramesPerPeriod = 250;
constexpr int SubframesPerFrame = 4;
constexpr int ContentsSpeedFloor = -12;

struct Preset {
    double Frequency;
    const char* FrequencyPattern;
    double Amplitude;
    const char* AmplitudePattern;
    double Quality;
    const char* QualityPattern;
    bool Steady;
    double Angle = 0;
    const char* AnglePattern = "0.0";
    // The page's own speed: SpeedChange steps when the speed is at least (slower) or below (faster) SpeedWhen.
    int SpeedChange = 0;
    int SpeedWhen = 0;
    bool KeepsInitialTexts = false; // a steady page that leaves the initial conditions as they were
    const char* VelocityPattern = "0.0";
};

// Indexed by TutorPage::Preset; the curves page has none.
const std::array<Preset, 13> Presets{{
    {1, "#0.0", 0, "0.0", 18.1, "##0.0", false, 125, "##0.0#", 0, 0, false, "#0.0"},
    {1, "#0.0", 0, "0.0", 18.1, "#0.0#", false}, // the torque page: page 1/1's drive, with the rotor at rest at 0
    {0.75, "#0.0#", 25, "#0.0#", 10, "#0.0", false},
    {0.15, "0.0#", 25, "#0.0", 15, "#0.0#", true, 0, "0.0", -2, -9},
    {0.75, "0.0##", 25, "#0.0#", 20, "#0.0#", true},
    {1.25, "#0.0#", 25, "#0.0#", 15, "#0.0#", true},
    {4, "#0.0#", 35, "#0.0", 15, "#0.0#", true, 0, "0.0", 1, 2},
    {1, "0.0", 15, "#0.0", 10, "#0.0", true},
    {1, "#0.0", 15, "#0.0", 10, "#0.0", false},
    {0.75, "#0.0#", 25, "#0.0", 40, "#0.0#", false},
    {0.2, "#0.0#", 35, "#0.0#", 40, "##0.0", false, -20, "##0.0", -1, -1},
    {3.5, "#0.0#", 35, "#0.0#", 10, "#0.0#", false, 20, "##0.0", 1, 2},
    {0.9, "#0.0#", 25, "#0.0#", 20, "#0.0#", true, 0, "0.0", 0, 0, true},
}};

const char* const SystemText =
    "      A torsion spring oscillator serves here to study forced oscillations of a linear system under a "
    "sinusoidal external force. It consists of a balanced rotor (a flywheel) attached to a spiral spring, like the "
    "balance wheel of a mechanical watch.\n\n"
    "      Excited by an initial deflection or by a push and then left to itself, the rotor executes damped natural "
    "oscillations about the equilibrium position. Their period depends on the moment of inertia of the rotor and "
    "on the spring constant; the natural period serves in the program as the unit of time.\n\n"
    "      Damping of natural oscillations is caused by friction. Viscous friction is characterized by the quality "
    "factor Q: Q divided by pi is the number of cycles during which the amplitude of natural oscillations "
    "decreases by a factor of e = 2.72.\n";

const char* const TorqueText =
    "      The restoring torque that returns the rotor to its equilibrium position is produced by the spiral "
    "spring. The other end of the spring is attached to a rod that can turn about the axis of the rotor.\n\n"
    "      Turning the rod displaces the equilibrium position of the rotor by the same angle: the spring is "
    "unstrained when the rotor stands where the rod points. Left to itself, the rotor then executes damped free "
    "oscillations at the natural frequency about the new, displaced equilibrium.\n\n"
    "      Click Go: the rod turns by 45 degrees while the rotor rests at zero, and then the rotor swings about the "
    "rod's new direction.\n";

const char* const KinematicText =
    "      When the rod is forced into a given periodic motion, the spring transmits a periodic driving torque to "
    "the rotor. This way of driving an oscillator through an element that moves in a prescribed way is called "
    "kinematical excitation. Here the rod turns sinusoidally to and fro; the two red marks on the dial show its "
    "extreme positions.\n\n"
    "      After some time the forced oscillations become steady: the rotor then oscillates with the period of "
    "the external action and, for a sinusoidal drive, also sinusoidally.\n\n"
    "      The amplitude of the steady oscillations depends on how close the driving frequency is to the natural "
    "frequency, and on the quality factor Q.\n";

const char* const LowFrequencyText =
    "      At a low driving frequency the rod moves so slowly that the rotor has time to follow it at every "
    "instant. The rotor simply stays at the bottom of the potential well, whose position is displaced together "
    "with the rod.\n\n"
    "      Therefore the rotor oscillates with nearly the same amplitude as the rod and nearly in the same phase: "
    "the needle and the rod reach their extreme deflections and cross zero almost simultaneously.\n";

const char* const BelowResonanceText =
    "      When the driving frequency is lower than the natural frequency, the steady oscillations of the rotor "
    "occur nearly in phase with the rod; friction causes only a small lag behind it.\n\n"
    "      The nearer the driving frequency to the natural frequency, the greater the amplitude of the steady "
    "oscillations. At r = 0.75 the rotor already swings more than twice as far as the rod. This growth of the "
    "amplitude near the natural frequency is called resonance.\n";

const char* const AboveResonanceText =
    "      When the driving frequency is higher than the natural frequency, the steady oscillations of the rotor "
    "occur nearly in opposite phase to the rod: when the rod is at its extreme deflection to one side, the rotor "
    "is at its extreme deflection to the other side.\n\n"
    "      The amplitude is again large when the driving frequency is close to the natural one, and it decreases "
    "as the driving frequency moves further away from it.\n";

const char* const HighFrequencyText =
    "      At high driving frequencies the steady oscillations occur in opposite phase to the rod, as just above "
    "the natural frequency.\n\n"
    "      Their amplitude is very small: the massive rotor cannot follow the rapid motion of the rod. The spring "
    "is stretched to and fro by the rod, but before the rotor gains any speed the torque has already reversed. "
    "At four times the natural frequency the rotor swings about 15 times less than the rod.\n";

const char* const ResonanceText =
    "      At coincidence of the driving frequency with the natural frequency the amplitude of the steady "
    "oscillations becomes very large: this is resonance.\n\n"
    "      At resonance the rotor lags behind the rod by a quarter of a period: the needle crosses the zero mark "
    "of the dial just when the rod reaches an extreme deflection. The driving torque then acts in the direction of "
    "the velocity during the whole cycle and delivers the most energy.\n\n"
    "      The steady amplitude at resonance is Q times the amplitude of the rod: here 10 times 15 degrees, that "
    "is 150 degrees.\n";

const char* const CurvesText =
    "      The upper plot (the amplitude-frequency characteristic) shows the ratio of the steady amplitude of the "
    "rotor to the amplitude of the rod at various driving frequencies. Its maximum lies near the natural frequency "
    "(unless Q is too small), and the maximal ratio approximately equals Q.\n\n"
    "      The lower plot (the phase-frequency characteristic) shows the phase lag of the rotor behind the rod. At "
    "resonance the rotor lags by a quarter of a period. Both curves characterize only steady oscillations.\n\n"
    "      The curves are plotted for Q = 10. To plot them for another Q, type the value into the box below or set "
    "it with the slide, and click Draw.\n";

const char* const TransientText =
    "      Steady oscillations do not depend on the initial conditions. The transient process is a superposition "
    "of the steady oscillation and natural oscillations that fade away; it lasts as long as the natural "
    "oscillations need to die out. At certain initial conditions (those of the steady motion itself) there is no "
    "transient at all.\n\n"
    "      Starting from rest at resonance, the amplitude grows monotonically to its steady value, which is about "
    "Q times the amplitude of the rod.\n";

const char* const BeatsText =
    "      Near resonance the natural oscillations and the steady oscillations have near-by frequencies. Their "
    "superposition gives beats: the two oscillations come in phase and out of phase by turns, so that the "
    "amplitude rises and falls.\n\n"
    "      The beats fade away along with the natural oscillations, and the motion settles to the steady "
    "oscillation at the driving frequency.\n";

const char* const SlowRodText =
    "      When the rod moves slowly, the transient process is a relatively rapid natural damped oscillation about "
    "an equilibrium position that moves slowly to and fro together with the rod.\n\n"
    "      As the natural oscillations die out, only the slow steady motion remains: the rotor follows the rod.\n";

const char* const FastRodText =
    "      At a high driving frequency the rotor executes rapid steady oscillations of a small amplitude about a "
    "middle position, and this middle position itself moves slowly, with the natural frequency.\n\n"
    "      These slow natural oscillations are damped by friction, and the middle position settles at the zero "
    "of the dial, where only the small rapid steady oscillations remain.\n";

const char* const AnalogyText =
    "      Series LCR--oscillatory circuit is an electromagnetic analogue of the mechanical torsion spring "
    "oscillator.\n\n"
    "      SIMILAR QUANTITIES:\n"
    "Deflection angle of the exciter -- external voltage V(t). \n"
    "Anglular displacement of the rotor -- output voltage Vc(t). \n"
    "Angular velocity of the rotor -- current  I(t) = C dVc/dt. \n"
    "Viscous friction -- resistance R (Q is proportional to 1/R). \n\n"
    "      The steady forced oscillations of the rotor show how the circuit turns the sinusoidal input voltage "
    "V(t) into the output voltage Vc(t) across the capacitor. Near resonance Vc can be much greater than V, just "
    "as the amplitude of the rotor can exceed that of the rod.\n";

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
    .BarPattern = "#0.0#",
    .TypedPattern = "##0.0###",
    .Low = {.Value = 0,
            .Open = true,
            .Warning = Lab::Warning("Zero value of Quality factor doesn't make sense:\n"
                                    "it corresponds to infinitely strong viscous friction.",
                                    "WARNING!"),
            .KeepUpTo = 0,
            .Refocus = true,
            .BarStays = true},
    .High = {.Value = 100},
    .DecimalPresent = Lab::Warning("The decimal sign already present!", "WARNING!"),
    .DigitExpectedTitle = "WARNING !",
    .NoNumberText = "0"};

const Lab::DrivenTutorParts TutorParts{
    .Circuit = &CircuitLook,
    .Quality = &QualityField,
    .QualityHint = "To change Q move the slide or type in a value into the box",
    .DrawHint = "Click this button to draw the curves for Q = ",
};

} // namespace

const Lab::TutorSpec& TutorSpec() {
    using Lab::TutorMenu;
    auto page = [](int section, int sub, const char* title, const char* text, int preset, bool footer = true) {
        return Lab::TutorPage{
            .Section = section, .SubPage = sub, .Title = title, .Text = text, .Footer = footer, .Preset = preset};
    };
    static const Lab::TutorSpec spec = [&] {
        Lab::TutorSpec s{
            .Caption = " Radazi Rodezozavovo -- Tutorial",
            .WindowTwips = {12300, 9600},
            .ContentsCaption = "Tutorial -- Radazi Rodezozavovo ",
            .Items = {{"Command_Ph_Syst", "Label_System", "The Physical System", 0},
                      {"Command_Steady", "Label_Steady", "Steady Oscillations", 3},
                      {"Command_Curves", "Label_Res_Curves", "Resonance Curves", CurvesPage},
                      {"Command_Trans", "Label_Trans", "Transient Processes", 9},
                      {"Command_Analog", "Label_Analog", "Electromagnetic Analogue", AnalogyPage}},
            .Pages = {page(1, 1, " 1. About the Physical System (1 of 3)", SystemText, 0),
                      page(1, 2, " 1. About the Physical System (2 of 3)", TorqueText, 1),
                      page(1, 3, " 1. About the Physical System (3 of 3)", KinematicText, 2),
                      page(2, 1, " 2. Steady-state Oscillations (1 of 5)", LowFrequencyText, 3),
                      page(2, 2, " 2. Steady-state Oscillations (2 of 5)", BelowResonanceText, 4),
                      page(2, 3, " 2. Steady-state Oscillations (3 of 5)", AboveResonanceText, 5),
                      page(2, 4, " 2. Steady-state Oscillations (4 of 5)", HighFrequencyText, 6),
                      page(2, 5, " 2. Steady-state Oscillations (5 of 5)", ResonanceText, 7, false),
                      {.Section = 3,
                       .Title = " 3. Resonance Curves",
                       .Text = CurvesText,
                       .Cover = "Frame_Curves",
                       .Dialog = "Frame_Dialog",
                       .Back = 6,
                       .ViewMenu = false,
                       .Animated = false,
                       .GoCaption = "Draw"},
                      page(4, 1, " 4. Transient Processes (1 of 4)", TransientText, 8),
                      page(4, 2, " 4. Transient Processes (2 of 4)", BeatsText, 9),
                      page(4, 3, " 4. Transient Processes (3 of 4)", SlowRodText, 10),
                      page(4, 4, " 4. Transient Processes (4 of 4)", FastRodText, 11),
                      {.Section = 5,
                       .Title = " 5. Electromagneric Analogue",
                       .Text = AnalogyText,
                       .Below = "Frame_Analog",
                       .More = Lab::PageContents,
                       .ViewMenu = false,
                       .Preset = 12}},
            .Footer = "\nTo start the simulation, click   < Go >  button.\n"
                      "To go to the next item, click    More >>  button.",
            .Layout = {.Info = "To begin the simulation click  < Go >  button. \n"
                               "To get further information click  More >>  button.\n"
                               "To return to the previous item click  << Back  button.\n",
                       .PropertiesCaption = "Properties of the System:",
                       .Properties = {{"Label_Freq_Name", " External Frequency: ", "Label_Frequency", "Label15",
                                       "  (natural frequency units)"},
                                      {"Label_Ampl_Name", " External Amplitude:", "Label_Amplitude", "Label16",
                                       "  (degrees of rod deflection)"},
                                      {"Label_Q_Name", " Quality Factor:", "Label_Quality"}},
                       .PictureTwips = {4335, 4215},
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
                       .TurningLabels = false,
                       .Speed = {.Slow = ContentsSpeedFloor, .Fast = 2, .LargeChange = 2}},
            .Behaviour = {.GlideStep = 0.01,
                          .Return = Lab::TutorReturn::Keep,
                          .CloseEndsProgram = false,
                          .CloseUnloads = true,
                          .ExitToContents = false,
                          .ContentsClearsSection = false},
            .Menus = {.Bar = {TutorMenu::File, TutorMenu::Tutorial, TutorMenu::View, TutorMenu::Settings,
                              TutorMenu::Options, TutorMenu::Explanation, TutorMenu::Help, TutorMenu::Spacer,
                              TutorMenu::Quit},
                      .ViewMenu = {{"Mnu_Syst", "Physical &System", Lab::Win::Syst},
                                   {"Mnu_Plots", "&Plots of Time Dependence", Lab::Win::Plots},
                                   {"Mnu_Phase", "Phase &Trajectory", Lab::Win::Phase},
                                   {"Mnu_Energy", "&Energy Transformations", Lab::Win::Energy}},
                      .HelpMenu =
                          Lab::StandardHelpMenu({.Controls = &Lab::HelpTexts::TutorControls, .Changing = false}),
                      .ContextTitle = "Context menu",
                      .ContextBack = "<-- Previous item",
                      .ContextSeparator = false},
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

// One tick is F-th of a drive period at every speed; slowing down makes the steps smaller.
void Tutor::SetTutorTimeStep() {
    const int frames = std::min(MaxFramesPerPeriod, Core::RoundToInt(40 * (1 + 1 / M.Values().ExcitationFrequency)));
    C.SetTimeStep({.FramesPerPeriod = frames, .SubframesPerFrame = SubframesPerFrame, .PerNotch = 90});
}

void Tutor::LoadPage(const Lab::TutorPage& page) {
    Rotor.TurnRodByHand(Page() == TorquePage);
    C.NoteTutorSubPage(page.SubPage);
    if (page.Preset < 0) {
        ShowCurvesPage();
        return;
    }
    const Preset& p = Presets[size_t(page.Preset)];
    Lab::DrivenPreset preset{.Drive = Core::ParameterText(p.Frequency, p.FrequencyPattern),
                             .Amplitude = Core::ParameterText(p.Amplitude, p.AmplitudePattern),
                             .Quality = Core::ParameterText(p.Quality, p.QualityPattern),
                             // the maxima, the steady energy and the Poincare entry 0 follow the page's model
                             .StartSteady = p.Steady,
                             .StartChosenFirst = true,
                             .Decompose = false};
    if (!p.KeepsInitialTexts) {
        preset.Angle = Core::ParameterText(p.Angle, p.AnglePattern);
        preset.Velocity = Core::ParameterText(0, p.VelocityPattern);
    }
    C.LoadExample(preset);
    const int speed = S.Options.SpeedValue;
    if (p.SpeedChange < 0 && speed >= p.SpeedWhen) C.ChooseSpeed(std::max(ContentsSpeedFloor, speed + p.SpeedChange));
    if (p.SpeedChange > 0 && speed < p.SpeedWhen) C.ChooseSpeed(std::min(2, speed + p.SpeedChange));
}

void Tutor::ShowTutorProperties() {
    const bool system = Page() == 0 || Page() == TorquePage;
    if (S.FrictionOn) {
        SetText("Label_Q_Name", " Quality Factor:");
        SetText("Label_Quality", system ? "  " + S.QualityText : S.QualityText.substr(0, 9));
    } else {
        SetText("Label_Q_Name", " No friction");
        SetText("Label_Quality", "    -    ");
    }
    SetText("Label_Frequency", system ? "  ---" : S.ExcitationFrequencyText.substr(0, 9));
    SetText("Label_Amplitude", system ? "  ---" : S.RodAmplitudeText.substr(0, 9));
}

Core::BoxText Tutor::BrokenWarning() const {
    return WarnBroken();
}

void Tutor::Activated(Core::FormCode /*reason*/) {
    C.ChooseAutomaticScales();
    Rotor.SetBroken(false);
    if (Page() == CurvesPage) ShowPage(CurvesPage); // the curves were erased: the page opens again
}

} // namespace Force
