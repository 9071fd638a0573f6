#include "Square/HLP.h"

#include "Common/Lab/Dialogs/DialogTexts.h"
#include "Common/Lab/Help/SharedTexts.h"

namespace Square {

using Core::BoxIcon;
using Lab::ViewKind;

namespace {

Core::BoxText Instructions(std::string_view text) {
    return Lab::MakeBox(Lab::InstructionsTitle, text, BoxIcon::Information);
}
Core::BoxText Context(std::string_view text) {
    return Lab::MakeBox(Lab::ContextExplanationTitle, text);
}

constexpr std::string_view GeneralInstructionsText =
    "If you have used any Windows application programs earlier, you will find familiar all control functions in the "
    "program.  With the mouse you click the command buttons and the items of the menu, and drag the slides of the "
    "scroll bars.  With the keyboard you make a control active by pressing the <Tab> key successively "
    "( or <Shift> + <Tab> to move backward ). "
    "\n\n"
    "At first acquaintance with the program you can either use the 'Tutorial', or survey the program by choosing "
    "various 'Examples' in the menu, without any input of your own.  The set of examples depends on the screen "
    "configuration chosen by the 'View' item.  Before you proceed to detailed experimental work of your own, reading "
    "the Manual is strongly recommended.";

constexpr std::string_view SpectrControlsText = "Command buttons perform the following functions:\n"
                                                "\n"
                                                "Draw -- show the plots of the next input and output harmonic;\n"
                                                "Add -- show the plots of the sum of all harmonics already drawn;\n"
                                                "Draw all -- show the plots of all input and output harmonics;\n"
                                                "Add all -- show the plots of the sum of all harmonics (up to 20);\n"
                                                "Start, Pause, Go -- begin the simulation, make a pause, resume;\n"
                                                "Erase -- remove the old plots before going on;\n"
                                                "Change -- call out the control panel to change properties;\n"
                                                "Exit -- return to the starting page of the program;\n"
                                                "Time Scale -- change the number of periods displayed on the plots;\n"
                                                "Animation -- speed up or slow down the animation.";

constexpr std::string_view TutorControlsText = "Command buttons perform the following functions: \n"
                                               "\n"
                                               "Go, Pause -- begin the simulation, make a pause, resume; \n"
                                               "<-- Back -- return to the preceding item of the Tutorial; \n"
                                               "More --> -- go to the next page of the Tutorial;\n"
                                               "Contents -- call the contents of the Tutorial;\n"
                                               "Exit -- return to the starting page of the program;\n"
                                               "Animation -- speed up or slow down the animation.\n"
                                               "Q--value for the next curve -- type a value into the box.";

constexpr std::string_view ChangingPropertiesText =
    "To change the properties of the system (the quality factor, the period and amplitude of the external driving "
    "torque) or the initial conditions (the angular deflection and angular velocity at t = 0), click on the button "
    "<Change> or the item 'Settings' in the menu.  Then a control panel will appear, where you can type the new "
    "values into the corresponding boxes, or change the values by dragging the slides on the scroll bars."
    "\n\n"
    "Instead of making the input, you can choose a case you are interested in from the 'Examples' item of the "
    "menu; the set of examples depends on the configuration chosen by the 'View' item.";

constexpr std::string_view ChoosingOptionsText =
    "If you click on the button <Options> or the item 'Options' in the menu, a control panel will appear, where you "
    "can choose a mode of the simulation and a mode of displaying information wich better fits your requirements.  "
    "When all the place for the plots is used, the simulation can pause and wait for your command, or go on drawing "
    "over the old plots, or erase them first.  For transients, the option 'Decomposition' shows the steady and the "
    "natural constituents of the motion.  You can choose whether to display Poincaré Sections of the phase "
    "trajectory, and whether to restore their history on restart.  If the automatic choice of the scales does not "
    "satisfy you, select the option 'Custom Scale' and indicate the maximal values.";

constexpr std::string_view PrintText =
    "You can make a hard copy of the plots by using your system printer.  Choose the plot and its width and height, "
    "the time scale (the number of periods of the external force) and the initial instant of the interval.  The "
    "plot is computed with the current values of the parameters.  A caption and a heading, the legend and the "
    "values of the parameters are printed on request.\n\n"
    "If you check the box 'Write to ASCII file', the data are written to a file instead of being printed, for later "
    "processing in other programs such as ORIGIN or PSYPLOT.";

constexpr std::string_view AboutText = "This program is a part of the educational\n"
                                       "software package Vibrarium, developed by\n"
                                       "Tavin Marlund, professor of Korvath.\n"
                                       "\n"
                                       "The program simulates forced oscillations\n"
                                       "of a linear torsion spring pendulum under\n"
                                       "a square-wave driving torque.  The simulations\n"
                                       "are based on an adequate mathematical model\n"
                                       "of the physical system.\n";

} // namespace

const Lab::HelpTexts& HelpTexts() {
    static const Lab::HelpTexts texts{
        .GeneralInstructions =
            Lab::MakeBox(Lab::GeneralInstructionsTitle, GeneralInstructionsText, BoxIcon::Information),
        .ScreenConfig = Instructions(Lab::FourConfigurationsCompactText),
        .ViewControls = Instructions(Lab::DrivenViewControlsText),
        .TutorControls = Instructions(TutorControlsText),
        .SpectrControls = Instructions(SpectrControlsText),
        .ChangingProperties = Instructions(ChangingPropertiesText),
        .ChoosingOptions = Instructions(ChoosingOptionsText),
        .Print = Instructions(PrintText),
        .About = Lab::MakeBox("About the program", AboutText, BoxIcon::Information),
        .Manual = {"Square-Wave Excitation of a Linear Oscillator", "Square_Manual.pdf", 4},
    };
    return texts;
}

Core::BoxText ExplainPhysicalSystem() {
    return Context(
        "To study forced oscillations in a linear system that are caused by a square-wave external action, we exploit "
        "here a torsion spring oscillator -- a balanced rotor (flywheel) attached to one end of a spiral spring -- "
        "much like the oscillators used in mechanical watches.  The other end of the spring is attached to the "
        "driving rod, which can turn about the axis of the rotor.  Turning the rod displaces the equilibrium position "
        "of the rotor by the same angle, and about this position the rotor executes damped free oscillations.");
}

Core::BoxText ExplainEquilibriumShift() {
    return Context(
        "A displacement of the equilibrium position of the flywheel is equivalent to some additional external "
        "constant torque exerted on the flywheel.  Therefore the periodic abrupt changes of the rod position act on "
        "the flywheel as a square-wave, piecewise constant driving torque.  This is a convenient example of a "
        "periodic but non-sinusoidal external force.");
}

Core::BoxText ExplainSquareWaveTorque() {
    return Context(
        "Exertion of a periodic external square-wave torque can be realized by abrupt forced regular displacements of "
        "the driving rod alternately in opposite directions through the same angle in equal time intervals.  The "
        "displacements are so fast that the flywheel has no time to turn or to change its velocity noticeably while "
        "the rod moves; the model treats them as instantaneous.");
}

Core::BoxText ExplainSquareWaveTreatment() {
    return Context(
        "The treatment of forced oscillations excited by the square-wave external torque as natural oscillations "
        "about the alternating equilibrium positions allows us to understand many peculiarities not only of "
        "steady-state oscillations but also of transient processes.\n"
        "      For example, when the period of the rod equals the natural period, every jump of the rod happens just "
        "when the rotor stops at its extreme deflection on the side from which the rod moves away.  Each half-cycle "
        "then adds twice the angle of the rod to the swing, and the amplitude grows from one half-cycle to the next "
        "until the losses caused by friction balance the gain.  The same resonant growth occurs when the period of the "
        "rod is an odd multiple (3, 5, ...) "
        "of the natural period, only more slowly, since the rotor then makes several swings between two jumps.");
}

Core::BoxText ExplainNonSinusoidalResponse() {
    return Context(
        "In the case of a sinusoidal external force, steady-state oscillations acquire not only the period of the "
        "driving force but also reproduce its shape (i.e., they are purely sinusoidal).  Under any other periodic "
        "force only the period stays the same.  Here the output oscillations differ in shape from the square wave "
        "of the input: each half-period is a piece of damped natural oscillation about the current equilibrium "
        "position.");
}

Core::BoxText ExplainTransientSuperposition() {
    return Context(
        "Complex oscillations that take place during a transition to steady-state periodic oscillations can be "
        "represented as the superposition of these steady oscillations (having a definite shape and the period of "
        "the external force) and of damped oscillations, having the natural period.  The fading part depends on "
        "the initial conditions.  In the simulation it is obtained by subtracting the steady-state oscillation from "
        "the transient computed for the given initial conditions.");
}

Core::BoxText ExplainSteadyPhaseTrajectory() {
    return Context(
        "Steady-state oscillations are described by a phase trajectory which has the central symmetry about the "
        "origin of the phase plane.  It is made of two spiral segments of damped free oscillations about the two "
        "alternating equilibrium positions; the representative point passes the closed curve once in each period of "
        "the rod.");
}

Core::BoxText ExplainPoincareSections() {
    return Context(
        "In this simulation positions of the representative point are singled out that correspond to the time "
        "instants at which the driving rod jumps changing its position from the left side of the zero point of the "
        "dial to the right side.  They are shown as bright points, one in each period of the external force.  The "
        "succession of these Poincaré sections concentrates towards a limiting point, which belongs to the phase "
        "trajectory of the steady state.");
}

Core::BoxText ExplainAmplitudeGrowth() {
    return Context(
        "A process of gradual growth of the amplitude of oscillations results eventually in stationary oscillations.  "
        "When the oscillator starts from rest, the phase trajectory begins at the origin as a spiral around the focus "
        "at the displaced (right) equilibrium position; after the rod has jumped to the left, it continues as a "
        "similar spiral around the symmetric point, and so on, each turn wider than the one before, until the "
        "steady closed curve is reached.");
}

Core::BoxText ExplainSourceEnergyExchange() {
    return Context(
        "The energy exchange between the oscillator and the source of the external force that drives the rod takes "
        "place only when the driving rod jumps from one position to the other.  During the intervals between the "
        "jumps, while the oscillator executes damped free oscillations about one of the displaced equilibrium "
        "positions, only alternating mutual conversions of elastic potential energy of the strained spring into "
        "kinetic energy of the flywheel and backwards take place, as well as the dissipation of mechanical energy "
        "caused by friction.  The point representing the total energy travels back and forth between the walls of "
        "the corresponding potential well descending gradually to its bottom due to the energy losses caused by "
        "friction.");
}

Core::BoxText ExplainSpectrum() {
    return Context(
        "In the steady-state response of the oscillator, each output harmonic corresponds to one of the input "
        "harmonics (of the same frequency) in the spectrum of the periodic external force.  The square wave contains "
        "only odd harmonics, whose amplitudes fall as 1/n.  The oscillator enhances strongly the harmonics whose "
        "frequencies lie near its natural frequency, and suppresses those far from the resonance maximum.");
}

Core::BoxText ExplainQualityFactor() {
    return Context(Lab::DrivenQualityFactorText);
}

Core::BoxText ExplainResonanceCurves() {
    return Context(Lab::ResonanceCurvesText);
}

Core::BoxText ExplainLcrAnalogy() {
    return Context(
        "Oscillations of the electric charge q(t) of a capacitor C in a series LCR--circuit with an input square-wave "
        "voltage V(t) obey just the same differential equation as forced oscillations of our mechanical torsion "
        "oscillator excited by periodic abrupt jumps (turns) of the rod.  The output voltage Vc = q/C corresponds to "
        "the deflection angle, and the current I(t) = dq/dt to the angular velocity.  Like the oscillator, the "
        "circuit responds selectively to the harmonics of the input voltage.");
}

Core::BoxText WarnNoDrivingForce() {
    return Context(
        "At the conditions you have chosen there is no external driving force to produce steady-state forced "
        "oscillations in the system (only natural, free oscillations can occur after an initial excitation).  A "
        "non-zero amplitude of the constrained motion of the driving rod is introduced in order to provide forced "
        "oscillations. Then you will be able to observe the spectral decomposition of steady oscillations. ");
}

Core::BoxText WarnNoSteadyStateSpectrum() {
    return Context(
        "In the absence of friction at coincidence of the natural frequency with the frequency of one of harmonics of "
        "the external force, steady-state oscillations don't exist (in an idealized system remaining linear at "
        "arbitrarily large deflections).  To observe the spectral decomposition choose different conditions that "
        "would provide existence of steady oscillations. ");
}

Core::BoxText WarnSteadyAmplitudeTooLarge() {
    return Instructions(
        "At the conditions you have chosen the amplitude of steady-state oscillations is too large for poor "
        "oscillator -- it may be broken at such amplitudes!  Be generous and choose different conditions which "
        "provide a moderate amplitude of steady-state oscillations.  Than you will be able to observe the spectral "
        "decomposition of steady-state oscillations. ");
}

Core::BoxText WarnBroken() {
    return Lab::MakeBox(Lab::WarningTitle, Lab::TransientBreakText, BoxIcon::Critical);
}

std::optional<Core::BoxText> SpectrumWarning(const SpectrumState& state) {
    if (state.NoDrivingForce) return WarnNoDrivingForce();
    if (state.UnboundedResonance) return WarnNoSteadyStateSpectrum();
    if (state.Broken) return WarnSteadyAmplitudeTooLarge();
    return std::nullopt;
}

namespace {

Lab::Explanation TutorExplanation(int section, int page) {
    switch (section) {
    case 0:
        return {ExplainPhysicalSystem()};
    case 1:
        if (page == 1) return {ExplainPhysicalSystem()};
        if (page == 2) return {ExplainQualityFactor()};
        if (page == 3) return {ExplainEquilibriumShift()};
        return {};
    case 2:
        if (page == 1 || page == 5) return {ExplainSquareWaveTorque()};
        if (page >= 2 && page <= 4) return {ExplainNonSinusoidalResponse()};
        return {};
    case 3:
        return {ExplainResonanceCurves()};
    case 4:
        return {ExplainSquareWaveTreatment()};
    case 5:
        return {ExplainLcrAnalogy()};
    default:
        return {};
    }
}

} // namespace

Lab::Explanation Explanation(const HelpState& s) {
    switch (s.View) {
    case ViewKind::Syst:
        return {s.StartSteady ? ExplainEquilibriumShift() : ExplainSquareWaveTreatment()};
    case ViewKind::Plots:
        if (s.StartSteady) return {ExplainNonSinusoidalResponse()};
        return {s.Decompose ? ExplainTransientSuperposition() : ExplainSquareWaveTreatment()};
    case ViewKind::Phase:
        if (s.StartSteady) return {ExplainSteadyPhaseTrajectory()};
        if (s.Decompose) return {ExplainTransientSuperposition()};
        return {s.ShowPoincare ? ExplainPoincareSections() : ExplainAmplitudeGrowth()};
    case ViewKind::Energy:
        return {ExplainSourceEnergyExchange()};
    case ViewKind::Spectr:
        return {ExplainSpectrum()};
    case ViewKind::Tutor:
        return TutorExplanation(s.TutorSection, s.TutorSubPage);
    default:
        return {};
    }
}

Core::BoxText ShowFrequencyFieldHelp() {
    return Lab::MakeBox("Settings",
                        "The period of forced motion of the exciting rod \n"
                        "must be expressed in units of the natural period \n"
                        "and lie somewhere in the interval 0.1 -- 10. ",
                        Core::BoxIcon::Information);
}

Core::BoxText ShowAmplitudeFieldHelp() {
    return Lab::MakeBox("Settings",
                        "The amplitude of forced motion of the exciting rod \n"
                        "you are going to input must be expressed in degrees\n"
                        "of angle and shouldn't exceed 170 degrees.",
                        Core::BoxIcon::Information);
}

Core::BoxText ShowQualityFieldHelp() {
    return Lab::MakeBox("Settings", "The strength of viscous friction in an oscillatory  \n"
                                    "system can be characterized either by the so called \n"
                                    "damping factor having the frequency dimensions, or  \n"
                                    "by dimensionless Q value (quality factor) that equals\n"
                                    "the ratio of natural frequency of the oscillator to \n"
                                    "the doubled damping factor. The Q value divided by pi\n"
                                    "is the number of full oscillations during which the \n"
                                    "the swing of natural oscillations reduces by e = 2.72.\n"
                                    "For steady forced oscillations Q value equals the   \n"
                                    "ratio of the swing of the rotor to the amplitude of \n"
                                    "constrained motion of the exciting rod.         ");
}

Core::BoxText ShowInitAngleFieldHelp() {
    return Lab::MakeBox("Context Help",
                        "Initial deflection you are going to input  \n"
                        "must be expressed in degrees of angle and  \n"
                        "lie somewhere in the interval (-180, 180). ",
                        Core::BoxIcon::Information);
}

Core::BoxText ShowInitVelocityFieldHelp() {
    return Lab::MakeBox("Context Help",
                        "Initial angular velocity you are going    \n"
                        "to input must be expressed in the units   \n"
                        "of the frequency of natural oscillations. ",
                        Core::BoxIcon::Information);
}

Core::BoxText ShowFrictionCheckHelp() {
    return Lab::MakeBox("Settings", Lab::FrictionCheckText, Core::BoxIcon::Information);
}

Core::BoxText ShowSettingsPanelHelp() {
    return Lab::MakeBox("Settings", "This control panel allows you to change properties \n"
                                    "of the system (the quality factor and the frequency \n"
                                    "and the amplitude of the external action), as well  \n"
                                    "as the initial conditions (initial deflection angle \n"
                                    "and initial angular velocity). You can input desired\n"
                                    "values, typing them into the corresponding boxes, or\n"
                                    "using the scroll-bars (dragging the slides on them  \n"
                                    "by the mouse or by arrow-keys). With the keyboard,  \n"
                                    "first make the control active by pressing <Tab> key \n"
                                    "(or <Shift> + <Tab> to move backward). When ready,  \n"
                                    "press <OK> button (or <Cancel> button to restore the\n"
                                    "old values that were before you have changed them).");
}

Core::BoxText ShowOptionsPanelHelp() {
    return Lab::MakeBox("Options", "This control panel allows you to change conditions \n"
                                   "of graphical presentation of information, as well as\n"
                                   "the character of displayed information. When all the\n"
                                   "the space for the plots is used, further operation  \n"
                                   "of the program depends on your choice of one of the \n"
                                   "three appointed possibilities. You can also choose  \n"
                                   "whether to present transient or the steady terminal \n"
                                   "oscillations at once, and whether to show the simple\n"
                                   "components of the transient on the plots. There are \n"
                                   "options permitting to present Poincaré sections of  \n"
                                   "the phase trajectory, and to restore the history of\n"
                                   "theese sections, when you erase old plots or simply\n"
                                   "restart the the simulation with the same values of \n"
                                   "parameters and initial conditions. And you can also\n"
                                   "choose automatic or custom scale on the plots.");
}

} // namespace Square
