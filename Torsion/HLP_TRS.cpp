#include "Torsion/HLP_TRS.h"

#include "Common/Lab/Dialogs/DialogTexts.h"
#include "Common/Lab/Help/SharedTexts.h"

namespace Torsion {

using Core::BoxIcon;
using Lab::ViewKind;

namespace {

Core::BoxText Instructions(std::string_view text) {
    return Lab::MakeBox(Lab::InstructionsTitle, text);
}
Core::BoxText Context(std::string_view text) {
    return Lab::MakeBox(Lab::ContextExplanationTitle, text);
}

constexpr std::string_view GeneralInstructionsText =
    "All the controls of the program work as in any other desktop application.  With the mouse you click the "
    "command buttons and the items of the menu, and drag the slides of the scroll bars.  With the keyboard you make "
    "a control active by pressing the <Tab> key successively (or <Shift> + <Tab> to move backward). "
    "\n\n"
    " At first acquaintance with the program you can either use the 'Tutorial', or survey the program by choosing "
    "various 'Examples' in the menu, which needs neither input of values nor a choice of options.  The sets of "
    "examples change with the screen configuration chosen in the 'View' item.  Before you proceed to detailed "
    "experimental work of your own, studying the Manual is strongly recommended.";

constexpr std::string_view ViewControlsText =
    "Command buttons serve for the following functions:\n"
    "\n"
    "Start, Pause, Go -- begin the simulation, make a pause, resume;\n"
    "Restart -- restore the initial values and resume the simulation;\n"
    "Input -- call out the control panel to change the properties;\n"
    "Erase -- remove the old plots before going on;\n"
    "Options -- call out the control panel to choose options;\n"
    "Exit -- return to the starting page of the program;\n"
    "Skip Over -- skip the simulation over several periods of natural\n"
    "          oscillations ( number of the periods you can type into the box );\n"
    "Time Scale -- change the number of periods displayed on the plots;\n"
    "Animation -- speed up or slow down the animation.";

constexpr std::string_view ChangingPropertiesText =
    "To change the properties of the system (for this pendulum the only property is the quality factor Q) or the "
    "initial conditions (the angle of deflection and the angular velocity at t = 0), click on the button <Input> or "
    "on the item 'Settings' in the menu.  A control panel will appear, where you can type the new values into the "
    "corresponding boxes, or change them by dragging the slides of the scroll bars.\n\n"
    "Instead of making the input, you can pick an example of the case you are interested in with the item "
    "'Examples' in the menu.";

constexpr std::string_view ChoosingOptionsText =
    "If you click on the button <Options> or on the item 'Options' in the menu, a control panel will appear, where "
    "you can choose the mode of simulation and of displaying the information that suits you best.  When the plot "
    "area is full, the simulation can pause and wait for your command, go on drawing over the old plots, or erase "
    "them first and go on.  You can draw the plots with thin or thick lines, on a dark or a white background.  If the "
    "automatic choice of the scales does not suit you, select the option 'Custom Scale' and give the maximal values "
    "to be displayed.";

constexpr std::string_view PrintText =
    "You can make a hard copy of the plots by using your system printer.  Choose the plot to be printed and its "
    "width and height.  Choose the time interval as a number of natural periods (the time scale) and the initial "
    "instant of the interval.  The plot is computed with the current values of the parameters.  You can add a "
    "caption and a heading, and print the legend and the values of the parameters or leave them out.\n\n"
    "If you check the box 'Write to ASCII file', the data are written to a file instead of being sent to the "
    "printer, so that you can process them later with other software.";

constexpr std::string_view AboutText =
    " This program is a part of the educational software package Vibrarium (version 5.0, 2015),"
    " developed by Tavin Marlund, Professor of Korvath.\n\n"
    " The program helps to simulate and study natural oscillations of a linear torsion spring pendulum,"
    " free or damped by viscous friction."
    " The simulations are based on an adequate mathematical model of the physical system.";

} // namespace

const Lab::HelpTexts& HelpTexts() {
    static const Lab::HelpTexts texts{
        .GeneralInstructions = Lab::MakeBox(Lab::GeneralInstructionsTitle, GeneralInstructionsText),
        .ScreenConfig = Instructions(Lab::FourConfigurationsText),
        .ViewControls = Instructions(ViewControlsText),
        .TutorControls = Instructions(Lab::TutorControlsText),
        .SpectrControls = {},
        .ChangingProperties = Instructions(ChangingPropertiesText),
        .ChoosingOptions = Instructions(ChoosingOptionsText),
        .Print = Instructions(PrintText),
        .About = Lab::MakeBox("About the program 'Zudi Zudizorazudi'", AboutText, BoxIcon::Information),
        .Manual = {"Zudi Zudizorazudi of a Linear Torsion Pendulum", "Dizevid_Arorad.pdf", 1},
    };
    return texts;
}

Core::BoxText ExplainPhysicalSystem() {
    return Context(
        "Free oscillations, excited by an initial disturbance of the equilibrium, are studied here on a torsion "
        "spring oscillator: a balanced rotor (flywheel) attached to one end of a spiral spring, much like the "
        "balance wheel of a mechanical watch.  The other end of the spring is fixed.  The restoring torque of the "
        "spring is proportional to the angle of deflection from the equilibrium position, and a viscous friction "
        "torque, if it is switched on, is proportional to the angular velocity.  With or without friction the motion "
        "therefore obeys a linear differential equation.\n"
        "      The period of natural oscillations is taken as the unit of time, so that the only physical parameter "
        "of the system is its quality factor Q.");
}

Core::BoxText ExplainHarmonicMotion() {
    return Context(
        "Without friction the natural oscillations are simple harmonic.  If the rotor is deflected and released "
        "without a push, the angle varies like cos(wt); if it is pushed from the equilibrium position, the angle "
        "varies like sin(wt).  In either case the amplitude stays constant.\n"
        "      The angular velocity also varies sinusoidally with the same period; it leads the angle by a quarter "
        "of the period: the velocity is greatest when the rotor passes the equilibrium position and zero at the "
        "extreme deflections.");
}

Core::BoxText ExplainGeometricDecay() {
    return Context(
        "Under moderate and weak viscous friction the successive maximal deflections of the rotor form a geometric "
        "progression: each of them is smaller than the one before by the same factor.\n"
        "      This is easily verified with a value of Q for which the amplitude halves in a whole number of "
        "periods, say 2 or 4.  With Q = 18.1 the amplitude halves after 4 full oscillations, and after the next 4 it "
        "halves again, to 1/4 of the initial value.\n"
        "      At Q < 0.5 the friction is so strong that the needle creeps to the zero of the dial without "
        "oscillating (the overdamped regime).");
}

Core::BoxText ExplainPhaseDiagram() {
    return Context(
        "The phase diagram is the trajectory of the representative point in the phase plane, where the angular "
        "velocity (or the angular momentum) is plotted against the angle of deflection.  A strictly periodic motion "
        "is represented by a closed curve, which the point travels clockwise once in every period.\n"
        "      For harmonic oscillations without friction this curve is an ellipse whose semi-axes equal the "
        "amplitudes of the angle and of the angular velocity.");
}

Core::BoxText ExplainPhaseSpiral() {
    return Context(
        "Under weak viscous friction the closed phase curve of the frictionless oscillator turns into a spiral "
        "winding around the focal point at the origin of the phase plane.  The spiral makes infinitely many turns, "
        "which come ever closer to one another and to the origin, since the amplitude falls by the same factor in "
        "every period.\n"
        "      An overdamped pendulum (Q < 0.5) goes to the origin directly, without winding around it.");
}

Core::BoxText ExplainEnergyExchange() {
    return Context(
        "Without friction the potential energy of the twisted spring and the kinetic energy of the flywheel turn "
        "into each other reversibly and completely, twice in every period.  Both therefore oscillate with the double "
        "frequency 2w, in opposite phase.\n"
        "      Their sum, the total energy, is the same at every instant and equals the maximal value of each of "
        "them.");
}

Core::BoxText ExplainEnergyAtExtremes() {
    return Context(
        "At the extreme deflections the kinetic energy is zero, and all the energy of the oscillator is the potential "
        "energy of the strained spring.  A quarter of the period later, when the rotor passes the equilibrium "
        "position, all the energy is kinetic.\n"
        "      With friction these conversions are partly irreversible: mechanical energy is dissipated into heat.  "
        "The "
        "dissipation is uneven within the period: it is zero at the extreme points, where the rotor stops, and fastest "
        "when the rotor passes the equilibrium position with its greatest velocity.");
}

Core::BoxText ExplainQualityFactor() {
    return Context(
        "Viscous friction can be described either by the damping constant, which has the dimension of a frequency, "
        "or by the dimensionless Q-value (quality factor), which equals the natural frequency divided by twice the "
        "damping constant.\n"
        "      Q/pi is the number of full cycles during which the amplitude of free oscillations falls by the factor "
        "e = 2.72.  The value Q = 1/2 corresponds to critical damping: the fastest return to equilibrium without "
        "oscillation.");
}

Core::BoxText ExplainLcrAnalogy() {
    return Context(
        "The charge q(t) of the capacitor C in a series LCR circuit and the voltage Vc(t) = q/C across it obey the "
        "same differential equation as the torsion oscillator.  The voltage Vc(t) corresponds to the angle of "
        "deflection, the current I(t) = dq/dt = C dVc/dt to the angular velocity, the inductance L to the moment of "
        "inertia, and the resistance R to the viscous friction.");
}

Lab::Explanation Explanation(const HelpState& state) {
    switch (state.View) {
    case ViewKind::Plots:
        return {state.FrictionOn ? ExplainGeometricDecay() : ExplainHarmonicMotion()};
    case ViewKind::Phase:
        return {state.FrictionOn ? ExplainPhaseSpiral() : ExplainPhaseDiagram()};
    case ViewKind::Energy:
        return {state.FrictionOn ? ExplainEnergyAtExtremes() : ExplainEnergyExchange()};
    case ViewKind::Tutor:
        switch (state.TutorSection) {
        case 2:
            return {ExplainHarmonicMotion()};
        case 3:
        case 4:
            return {ExplainQualityFactor()};
        case 5:
            return {ExplainLcrAnalogy()};
        default:
            return {ExplainPhysicalSystem()};
        }
    default:
        return {ExplainPhysicalSystem()};
    }
}

Core::BoxText WarnTooHard() {
    return Lab::MakeBox(Lab::WarningTitle,
                        "These initial conditions are too hard \n"
                        "for poor oscillator! It may be broken.\n"
                        "Please choose a smaller initial angle \n"
                        "or initial velocity.",
                        BoxIcon::Critical);
}

Core::BoxText ShowQualityFieldHelp() {
    return Lab::MakeBox("Settings", "The strength of viscous friction in an oscillatory system can be characterized "
                                    "either by the damping constant having the frequency dimensions, or by the "
                                    "dimensionless Q value (quality factor) that equals the ratio of the natural "
                                    "frequency of the oscillator to the doubled damping constant. The Q value divided "
                                    "by pi is the number of full cycles during which the amplitude of natural "
                                    "oscillations reduces by the factor e = 2.72.");
}

Core::BoxText ShowInitAngleFieldHelp() {
    return Lab::MakeBox("Context Help",
                        "The initial deflection angle which you are going to input "
                        "must be expressed in degrees of angle and  "
                        "lie somewhere within the interval (-180, 180). ",
                        BoxIcon::Information);
}

Core::BoxText ShowInitVelocityFieldHelp() {
    return Lab::MakeBox("Context Help",
                        "The initial angular velocity which you are going "
                        "to input must be expressed in units "
                        "of the natural frequency of the oscillator. ",
                        BoxIcon::Information);
}

Core::BoxText ShowFrictionCheckHelp() {
    return Lab::MakeBox("Settings",
                        "Click on the check-box marked Viscous Friction to choose \n"
                        "between the idealized case of full absence of friction \n"
                        "and the case of viscous friction.",
                        BoxIcon::Information);
}

Core::BoxText ShowSettingsPanelHelp() {
    return Lab::MakeBox("Settings", std::string("This control panel allows you to change the property of the system "
                                                "(the quality factor), as well as the initial conditions (initial "
                                                "deflection angle and initial angular velocity).  ") +
                                        std::string(Lab::PanelInputText));
}

Core::BoxText ShowOptionsPanelHelp() {
    return Lab::MakeBox("Options", Lab::OptionsPanelText);
}

} // namespace Torsion
