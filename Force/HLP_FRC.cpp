#include "Force/HLP_FRC.h"

#include "Common/Lab/Dialogs/DialogTexts.h"
#include "Common/Lab/Help/SharedTexts.h"

namespace Force {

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
    "All the controls of the program work as in any other desktop application.  With the mouse you click the "
    "command buttons and the items of the menu, and drag the slides of the scroll bars.  With the keyboard you make "
    "a control active by pressing the <Tab> key successively (or <Shift> + <Tab> to move backwards)."
    "\n\n"
    " At first acquaintance with the program you can either start with the 'Tutorial', or survey the program by "
    "choosing various 'Examples' in the menu, without any input of your own.  The sets of examples vary with the "
    "screen configuration chosen with the 'View' item.";

constexpr std::string_view ChangingPropertiesText =
    "To change the properties of the system (the quality factor, the frequency and the amplitude of the external "
    "driving torque) or the initial conditions (the deflection angle and the angular velocity at t = 0), click on "
    "the button < Input > or on the item 'Settings' in the menu.  A control panel will appear, where you can type "
    "the new values into the boxes, or change them by dragging the slides of the scroll bars."
    "\n\n"
    "Instead of making the input, you can pick an example of the case you are interested in with the item "
    "'Examples'; the set of examples depends on the screen configuration chosen with 'View'.";

constexpr std::string_view ChoosingOptionsText =
    "If you click on the button <Options> or on the item 'Options' in the menu, a control panel will appear, where "
    "you can choose the mode of simulation and of displaying the information.  When the plot area is full, the "
    "simulation can pause and wait for your command, or go on drawing over the old plots or erasing them first.  "
    "For a transient, the option 'Decomposition' shows the plots of its simple constituents: the steady forced "
    "oscillation and the damped natural oscillation.  You can choose whether Poincaré sections of the phase "
    "trajectory are shown, and whether their history is restored on restart.  If the automatic choice of the scales "
    "does not suit you, select the option 'Custom Scale' and give the maximal values.";

constexpr std::string_view PrintText =
    "You can make a hard copy of the plots by using your system printer.  Choose the plot to be printed and its "
    "width and height.  Choose the time interval as a number of periods of the external force (the time scale) and "
    "the initial instant of the interval.  The plot is computed with the current values of the parameters.  You can "
    "add a caption and a heading, and print the legend and the values of the parameters or leave them out.\n\n"
    "If you check the box 'Write to ASCII file', the data are written to a file instead of being sent to the "
    "printer, so that you can process them later with other software.";

constexpr std::string_view AboutText = " This program is a part of the educational software package Vibrarium,\n"
                                       " developed by Tavin Marlund, professor of Korvath.\n"
                                       "\n"
                                       " The program allows you to study forced oscillations\n"
                                       " of a linear spring pendulum under a sinusoidal\n"
                                       " external torque.\n"
                                       "\n"
                                       " The simulations are based on an adequate\n"
                                       " mathematical model of the physical system.";

std::string TutorControlsText() {
    return std::string(Lab::TutorControlsText) + std::string(Lab::TutorQualityLine);
}

} // namespace

const Lab::HelpTexts& HelpTexts() {
    static const Lab::HelpTexts texts{
        .GeneralInstructions =
            Lab::MakeBox(Lab::GeneralInstructionsTitle, GeneralInstructionsText, BoxIcon::Information),
        .ScreenConfig = Instructions(Lab::FourConfigurationsCompactText),
        .ViewControls = Instructions(Lab::DrivenViewControlsText),
        .TutorControls = Instructions(TutorControlsText()),
        .SpectrControls = {},
        .ChangingProperties = Instructions(ChangingPropertiesText),
        .ChoosingOptions = Instructions(ChoosingOptionsText),
        .Print = Instructions(PrintText),
        .About = Lab::MakeBox("About the 'Radazi Rodezozavovo'", AboutText, BoxIcon::Information),
        .Manual = {"Radazi Rodezozavovo in a Linear System", "Vuzoz_Azoriz.pdf", 3},
    };
    return texts;
}

Core::BoxText ExplainPhysicalSystem() {
    return Context(
        "Forced oscillations of a linear system under a sinusoidal external action are studied here on a torsion "
        "spring oscillator: a balanced rotor (flywheel) attached to one end of a spiral spring, as in mechanical "
        "watches.  The other end of the spring is attached to a driving rod that can turn about the axis of the "
        "flywheel.\n"
        "      Turning the rod turns the equilibrium position of the flywheel by the same angle; about this position "
        "the flywheel can execute damped natural oscillations.  When the rod is moved sinusoidally, the spring exerts "
        "on the flywheel a harmonic driving torque in addition to its usual restoring torque.");
}

Core::BoxText ExplainQualityFactor() {
    return Context(Lab::DrivenQualityFactorText);
}

Core::BoxText ExplainSinusoidalForcing() {
    return Context(
        "A sinusoidal force acting on a linear oscillator eventually establishes harmonic oscillations with the "
        "frequency of the force.  Far below the natural frequency their amplitude and phase are those of the driving "
        "rod: the rotor simply follows the slow rod.\n"
        "      As the driving frequency grows, the amplitude grows too, reaches its maximum at resonance, and then "
        "falls.  Several times above the natural frequency the amplitude is very small, many times smaller than "
        "that of the rod.");
}

Core::BoxText ExplainSteadyStatePhase() {
    return Context(
        "Steady forced oscillations are nearly in phase with the driving rod when the driving frequency is below the "
        "natural frequency, and nearly in opposite phase above it.  At resonance the rotor lags the rod by a quarter "
        "of the period.\n"
        "      With friction the change from the in-phase to the opposite-phase motion happens gradually, over an "
        "interval of frequencies near the natural one: the lag grows steadily on the way to resonance and beyond it. "
        " The weaker the friction, the narrower this interval.");
}

Core::BoxText ExplainTransitionCharacter() {
    return Context(
        "How the steady state is reached depends on the ratio of the natural and driving frequencies and on the "
        "viscous friction.  A transient usually lasts as long as free oscillations need to fade away (for certain "
        "definite initial conditions there is no transient at all).\n"
        "      The transient can be regarded as the superposition of damped free oscillations at the natural "
        "frequency and steady oscillations at the driving frequency.  The option 'Decomposition' shows the plots of "
        "these two constituents.");
}

Core::BoxText ExplainBeats() {
    return Context(
        "Near resonance the transient is a modulated oscillation, whose amplitude rises and falls periodically with "
        "the difference of the natural and driving frequencies (beats).  At first the swings exceed the steady "
        "amplitude; then the accumulated phase shift between the rotor and the rod makes the energy flow back to "
        "the source.\n"
        "      Friction smooths these variations as the natural part of the motion decays, and the amplitude settles "
        "at its steady value.");
}

Core::BoxText ExplainLowDriveFrequency() {
    return Context(
        "When the rod moves much slower than the natural oscillations, the equilibrium position of the rotor moves "
        "slowly to and fro together with the rod, while the rotor performs fast damped natural oscillations about "
        "it.\n"
        "      These fast oscillations fade away and leave the slow steady oscillation of constant amplitude, in "
        "which the rotor follows the rod.");
}

Core::BoxText ExplainHighDriveFrequency() {
    return Context(
        "When the rod moves fast, small fast forced oscillations, opposite in phase to the rod, run about a middle "
        "position which itself performs slow damped natural oscillations.\n"
        "      When these natural oscillations have died out, only the small fast oscillations about the zero of the "
        "dial (the middle position of the rod) remain, opposite in phase to the rod.");
}

Core::BoxText ExplainExactResonance() {
    return Context(
        "At exact resonance without friction the amplitude grows without limit, linearly in time.  With weak "
        "friction it first grows linearly from rest, then ever slower as the losses grow with the amplitude, and "
        "finally stops at the steady value, which is Q times the amplitude of the rod.\n"
        "      Storing this energy in the oscillator takes about Q periods of the external force.  In the steady "
        "state all the energy received from the source in each period is dissipated by friction.");
}

Core::BoxText ExplainResonanceEnergyFlow() {
    return Context(
        "At resonance the source feeds the pendulum when the flywheel lags the rod by a quarter of the period, that "
        "is, when the rotor is at its extreme left position at the instant the rod passes zero moving from left to "
        "right.\n"
        "      The rod starts at t = 0 from zero to the right.  A rotor deflected to the left at t = 0 (negative "
        "angle, zero velocity) therefore gains amplitude from the very start.  A positive initial deflection first "
        "returns energy to the source: the amplitude falls to zero before it begins to grow.");
}

Core::BoxText ExplainResonanceCurves() {
    return Context(Lab::ResonanceCurvesText);
}

Core::BoxText ExplainTransientSuperposition() {
    return Context(
        "The transient is the sum of the steady forced oscillation, which has a constant amplitude and the driving "
        "frequency, and of damped natural oscillations, whose amplitude and phase depend on the initial "
        "conditions.\n"
        "      The program singles out the natural part by subtracting the steady oscillation from the complete "
        "transient computed for the given initial conditions.");
}

Core::BoxText ExplainTransientForgetting() {
    return Context(
        "Some time after the rod starts, the oscillator 'forgets' its initial state and settles to harmonic "
        "oscillations of constant amplitude at the driving frequency.  Their phase trajectory is an ellipse.\n"
        "      Below resonance these oscillations are in phase with the rod, above it in opposite phase, and at "
        "resonance their amplitude is maximal and they lag the rod by a quarter of the period.");
}

Core::BoxText ExplainSteadyPhaseTrajectory() {
    return Context(
        "The phase trajectory of the steady oscillation is an ellipse.  During a transient the natural oscillations "
        "added to the steady one make loops, sharp corners and self-intersections on the trajectory.  As the natural "
        "part decays, they even out, and the trajectory finally coincides with the ellipse.\n"
        "      Only without friction does the transient never end; the trajectory is then closed when the ratio of "
        "the frequencies is a rational number.");
}

Core::BoxText ExplainPoincareSections() {
    return Context(
        "With the option 'Poincare sections' the representative point is marked by bright points at the instants "
        "when the rod passes the zero of the dial moving from left to right, one period of the external force "
        "apart.\n"
        "      These Poincaré sections show the whole transient at a glance: they crowd towards a limiting point, "
        "which gives the angle and the angular velocity of the steady state at the instants t = nT (n an "
        "integer).");
}

Core::BoxText ExplainTransientEnergy() {
    return Context(
        "During a transient the phase relation between the rotor and the rod keeps changing.  The energy of the "
        "oscillator oscillates at twice the frequency of the rotor, and on the average energy is transferred either "
        "into the oscillator or back to the source.  The direction of this transfer can change several times during "
        "the transient.");
}

Core::BoxText ExplainSteadyStateEnergy(double excitationFrequency) {
    std::string text = "In steady-state forced oscillations\n"
                       "the amplitude is constant, but the energy\n"
                       "is constant only on the average.\n"
                       "In one quarter of the period energy passes\n"
                       "from the rod to the oscillator, and in the next\n"
                       "quarter it returns to the source.\n"
                       "\n";
    if (excitationFrequency == 1)
        text += "At exact resonance the mean and the maximal potential and kinetic energies are equal, but they do not "
                "vary exactly in opposite phase: when the rotor passes zero, where its kinetic energy is maximal, the "
                "spring is still strained, because the rod is at its maximal deflection.";
    else if (excitationFrequency > 1)
        text += "Above resonance the massive rotor cannot follow the fast rod: its deflections are much smaller than "
                "those of the rod, and the potential energy of the spring predominates over the kinetic energy of "
                "the rotor.";
    else
        text += "Below resonance the rotor moves together with the slow rod: the spring stays nearly unstrained, its "
                "potential energy is near zero, and the kinetic energy predominates.";
    return Context(text);
}

Core::BoxText ExplainLcrAnalogy() {
    return Context(
        "A series LCR circuit with a sinusoidal input voltage V(t) obeys the same differential equation as this "
        "oscillator driven by the rod.  The output voltage Vc = q/C across the capacitor corresponds to the angular "
        "deflection of the flywheel, and the current I(t) = dq/dt to its angular velocity.\n"
        "      Like the mechanical oscillator, the circuit responds selectively to input signals of different "
        "frequencies: it is the simplest frequency filter.");
}

Core::BoxText ExplainByFrequencyBand(double r) {
    if (r <= 0.25) return ExplainLowDriveFrequency();
    if (r <= 0.7) return ExplainTransitionCharacter();
    if (r <= 1.3) return ExplainBeats();
    if (r < 3) return ExplainTransitionCharacter();
    return ExplainHighDriveFrequency();
}

namespace {

Core::BoxText TutorExplanation(int section, int page) {
    switch (section) {
    case 1:
        if (page == 2) return ExplainQualityFactor();
        if (page == 3) return ExplainSinusoidalForcing();
        return ExplainPhysicalSystem();
    case 2:
        return page >= 2 && page <= 4 ? ExplainSteadyStatePhase() : ExplainSinusoidalForcing();
    case 3:
        return ExplainResonanceCurves();
    case 4:
        if (page == 2) return ExplainBeats();
        if (page == 3) return ExplainLowDriveFrequency();
        if (page == 4) return ExplainHighDriveFrequency();
        return ExplainExactResonance();
    case 5:
        return ExplainLcrAnalogy();
    default:
        return ExplainPhysicalSystem();
    }
}

} // namespace

Lab::Explanation Explanation(const HelpState& s) {
    const double r = s.ExcitationFrequency;
    switch (s.View) {
    case ViewKind::Syst:
        return {s.StartSteady ? ExplainSteadyStatePhase() : ExplainByFrequencyBand(r)};
    case ViewKind::Plots:
        if (s.StartSteady) return {ExplainSteadyStatePhase()};
        if (s.Decompose) return {ExplainTransientSuperposition()};
        if (r == 1) return {s.InitAngle != 0 ? ExplainResonanceEnergyFlow() : ExplainExactResonance()};
        return {ExplainByFrequencyBand(r)};
    case ViewKind::Phase:
        if (s.StartSteady) return {ExplainTransientForgetting()};
        if (s.Decompose) return {ExplainTransientSuperposition()};
        if (s.ShowPoincare) return {ExplainPoincareSections()};
        if (r != 1) return {ExplainSteadyPhaseTrajectory()};
        return {s.InitAngle == 0 ? ExplainExactResonance() : ExplainResonanceEnergyFlow()};
    case ViewKind::Energy:
        if (s.StartSteady) return {ExplainSteadyStateEnergy(r)};
        if (r != 1) return {ExplainTransientEnergy()};
        return {s.InitAngle > 0 ? ExplainResonanceEnergyFlow() : ExplainExactResonance()};
    case ViewKind::Tutor:
        return {TutorExplanation(s.TutorSection, s.TutorSubPage)};
    default:
        return {ExplainPhysicalSystem()};
    }
}

Core::BoxText WarnBroken() {
    return Lab::MakeBox(Lab::WarningTitle, Lab::TransientBreakText, BoxIcon::Critical);
}

Core::BoxText ShowFrequencyFieldHelp() {
    return Lab::MakeBox("Settings",
                        "The frequency of forced motion of the exciting rod \n"
                        "must be expressed in the units of natural frequency \n"
                        "and lie somewhere in the interval 0.1 -- 30. ",
                        Core::BoxIcon::Information);
}

Core::BoxText ShowAmplitudeFieldHelp() {
    return Lab::MakeBox("Settings",
                        "The amplitude of forced motion of the exciting rod \n"
                        "which you are going to input must be expressed in \n"
                        "degrees of angle and shouldn't exceed 170 degrees.",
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
                                    "swing of natural oscillations reduces by e = 2.72.\n"
                                    "For steady forced oscillations Q value equals the   \n"
                                    "ratio of the swing of the rotor to the amplitude of \n"
                                    "constrained motion of the exciting rod.");
}

Core::BoxText ShowInitAngleFieldHelp() {
    return Lab::MakeBox("Context Help",
                        "The initial angular deflection for input  \n"
                        "must be expressed in degrees of angle and  \n"
                        "lie somewhere in the interval (-240, 240). ",
                        Core::BoxIcon::Information);
}

Core::BoxText ShowInitVelocityFieldHelp() {
    return Lab::MakeBox("Context Help",
                        "The value of the initial angular velocity \n"
                        "for input must be expressed in units of \n"
                        "the frequency of natural oscillations. ",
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
    return Lab::MakeBox("Options", "This control panel allows you to change conditions of graphical representation "
                                   "of information, as well as the character of displayed information. When all the "
                                   "space for the plots is used, further operation of the program depends on your "
                                   "choice of one of the three appointed possibilities. You can also choose whether "
                                   "to plot the transient or at once the steady-state oscillations, and whether to "
                                   "show the simple constituents of the transient on the plots. There are options "
                                   "permitting to present Poincaré sections of the phase trajectory, and to restore "
                                   "the history of these sections when you erase old plots or simply restart the "
                                   "simulation with the same values of parameters and initial conditions. And you "
                                   "can also choose automatic or custom scale on the plots.");
}

} // namespace Force
