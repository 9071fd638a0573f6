#include "Gorvel/HLP_GRV.h"

#include "Common/Lab/Dialogs/DialogTexts.h"
#include "Common/Lab/Help/SharedTexts.h"

namespace Gorvel {

using Core::BoxIcon;
using Lab::ViewKind;

namespace {

Core::BoxText Instructions(std::string_view text) {
    return Lab::MakeBox(Lab::InstructionsTitle, text);
}
Core::BoxText Context(std::string_view text) {
    return Lab::MakeBox(Lab::ContextExplanationTitle, text, BoxIcon::None, Core::BoxButtons::OkCancel);
}

constexpr std::string_view GeneralInstructionsText =
    "If you have used any Windows application programs earlier, you will find familiar all control functions in the "
    "program.  With the mouse you can click the control buttons or the items of the menu, and drag the slides on "
    "the scroll-bars.  With the keyboard you make a control active by pressing the <Tab> key successively\n"
    "(or <Shift> + <Tab> to move backward)."
    "\n\n"
    "At first acquaintance with the program you can either use the 'Tutorial', or look through the program in a "
    "survey mode, choosing various 'Examples' in the menu without any input of your own.  The set of examples "
    "varies with the basic or extended set chosen in 'Options'.  Before you proceed to detailed experimental work "
    "of your own, learning of the Manual is strongly recommended.";

constexpr std::string_view ScreenConfigText = "Clicking the 'View' item in the menu, you can choose   \n"
                                              "one of the four various configurations, which differ   \n"
                                              "by the amount of information displayed:     \n"
                                              "\n"
                                              "1. Image of the physical system ( only );              \n"
                                              "2. ... plus the plots of time dependence of the \n"
                                              "         deflection angle and of the angular velocity;\n"
                                              "3. ... plus the phase diagram;                          \n"
                                              "4. ... plus the plots of energy transformations.        \n";

constexpr std::string_view ChangingPropertiesText =
    "To change the properties of the system (the quality factor, the period and depth of modulation) or the initial "
    "conditions (the angle of deflection and angular velocity at t = 0 ), click on the button <Change> or on the "
    "item 'Settings' in the menu.  Then a control panel will appear, where you can type in the new values into "
    "corresponding dialog boxes, or to change the values by dragging the slides on the scroll-bars. "
    "\n\n"
    "Instead of making the input, you can try to find an example of the case you are interested in by clicking "
    "'Examples' item in the menu. ";

constexpr std::string_view ChoosingOptionsText =
    "If you click on the button <Options> (or on the item 'Options' in the menu), a control panel will appear, "
    "where you can choose a mode of simulation and a mode of displaying information wich better fits your "
    "requirements.  When all the place for the plots is used, the simulation can pause and wait for your command, "
    "or go on drawing over the old plots (or erasing them beforehand).  You can make the background dark or white, "
    "and choose thin or thick lines to draw the plots.  You can choose also whether to display Poincaré Sections of "
    "the phase trajectory, and whether to restore their history or not on restart.  If the automatic choice of the "
    "scales does not satisfy you, select the option 'Custom Scale' and indicate the maximal values to be displayed.";

constexpr std::string_view PrintText =
    "You can make a hard copy of the plots by using your system printer.  Choose the plot and its width and height, "
    "the time interval as an integral number of modulation periods (the time scale) and its initial instant.  The "
    "plot is computed with the current values of the system parameters.  You can add a caption and a heading, and "
    "print the legend and the values of the parameters.\n\n"
    "If you check the box 'Write to ASCII file', the data of the experiment will be placed in a file instead of "
    "being printed, for later processing with other software.";

constexpr std::string_view AboutText = "This program is a part of the educational  \n"
                                       "software package Vibrarium,  \n"
                                       "developed by Tavin Marlund,  \n"
                                       "professor of Korvath.  \n"
                                       "\n"
                                       "The program allows you to study parametric  \n"
                                       "oscillations of a linear torsion pendulum  \n"
                                       "excited by the square-wave modulation of  \n"
                                       "its moment of inertia. \n"
                                       "\n"
                                       "The simulations are based on an adequate \n"
                                       "mathematical model of the physical system.";

} // namespace

const Lab::HelpTexts& HelpTexts() {
    static const Lab::HelpTexts texts{
        .GeneralInstructions = Lab::MakeBox(Lab::GeneralInstructionsTitle, GeneralInstructionsText),
        .ScreenConfig = Instructions(ScreenConfigText),
        .ViewControls = Instructions(Lab::DrivenViewControlsPaddedText),
        .TutorControls = Instructions(Lab::TutorControlsPaddedText),
        .SpectrControls = Instructions(Lab::HarmonicsControlsText),
        .ChangingProperties = Instructions(ChangingPropertiesText),
        .ChoosingOptions = Instructions(ChoosingOptionsText),
        .Print = Instructions(PrintText),
        .About = Lab::MakeBox("About the program", AboutText, BoxIcon::Information),
        .Manual = {"Parametric Excitation of a Linear Oscillator", "Gorvel_Manual.pdf", 5},
    };
    return texts;
}

Core::BoxText ExplainMovableWeights() {
    return Context(
        "The weights can be moved along the rod simultaneously in opposite directions into new symmetric positions, "
        "so that the rotor remains balanced.  Shifting them out towards the ends of the rod increases the moment of "
        "inertia, shifting them in towards the axis decreases it.  The abrupt changes occur at equal intervals T/2, "
        "T being the period of modulation.\n"
        "      At a jump of the weights the angular momentum of the rotor does not change, so the angular velocity "
        "grows when the weights move in and falls when they move out.  To gain the most energy the weights must be "
        "drawn in when the angular velocity is maximal and moved out when it is zero; the energy is supplied by the "
        "source that moves the weights against the centrifugal force.");
}

Core::BoxText ExplainModulationInPlots() {
    return Context(
        "At piecewise constant law of modulation of the inertia moment, during  time intervals between abrupt "
        "changes of its value, the oscillator executes free oscillation  with the period that corresponds to the "
        "current value of the moment of inertia.  With friction these pieces are segments of damped sine curves.\n"
        "      When the weights are drawn closer to the axis, the angular velocity jumps up; when they are moved "
        "apart, it drops (unless it is zero at that instant).  These jumps are the notches of the velocity plot.");
}

Core::BoxText ExplainModulationPhase() {
    return Context(
        "At square-wave piecewise constant modulation of the inertia moment the phase trajectory of the oscillator is "
        "formed by segments of spirals twisting around the origin (if there is friction).  The transitions at the "
        "changes of the inertia moment are vertical segments, which correspond to the notches of the velocity plot.\n"
        "      When the gain of the angular velocity in each period exceeds its loss caused by friction, the "
        "trajectory expands as a whole: this is resonant parametric swinging, with an infinite growth of the "
        "amplitude.");
}

Core::BoxText ExplainPoincareSections() {
    return Context(
        "We can get a very obvious representation of the whole process in a system that is subjected to given "
        "periodic influence, if we examine Poincaré sections of its phase trajectory, i.e., the sections separated by "
        "time intervals that are equal to the period of this influence.\n"
        "      Here the highlighted sections mark the instants of the abrupt changes of the inertia moment, twice in "
        "every period.  They form two sequences of sections, which look like vertical segments, because at these "
        "instants the angular velocity gets finite increments or decrements.");
}

Core::BoxText ExplainModulationEnergy() {
    return Context(
        "At the instants at which abrupt changes of the inertia moment occcur, the angular velocity of the rotor and "
        "its kinetic energy also change abruptly, while the elastic potential energy of the spring stays the same.  "
        "Between the jumps the system oscillates freely with its natural period, converting kinetic energy into "
        "potential energy and back, and losing energy by friction.\n"
        "      In the plot of energy against the angle the point of total energy passes from one slope of the "
        "potential well to the other and descends towards the bottom; its vertical segments are the jumps of the "
        "kinetic energy at the shifts of the weights.");
}

Core::BoxText ExplainSpectrum() {
    return Context(
        "This screen permits you to get the plots of separate harmonic components that constitute the steady periodic "
        "process of parametric oscillations.  The button <Draw> draws the indicated harmonic, <Skip> passes over one "
        "harmonic without drawing it, and <Add> draws the sum of all the harmonics taken so far.  The highest "
        "harmonic (up to 32) is chosen with the spin button, and all harmonics at once or their sum are drawn by the "
        "buttons of the second row."
        "\n\n"
        "     By clicking on the <Go> button, you can start the simulation and to compare the plot of the periodic "
        "parametric process with the plots of its separate harmonic components or of their sum. ");
}

Lab::Explanation Explanation(const HelpState& state) {
    switch (state.View) {
    case ViewKind::Syst:
        return {ExplainMovableWeights()};
    case ViewKind::Plots:
        return {ExplainModulationInPlots()};
    case ViewKind::Phase:
        return {state.ShowPoincare ? ExplainPoincareSections() : ExplainModulationPhase()};
    case ViewKind::Energy:
        return {ExplainModulationEnergy()};
    case ViewKind::Spectr:
        return {ExplainSpectrum()};
    default:
        return {};
    }
}

Core::BoxText WarnBroken() {
    return Lab::MakeBox(Lab::WarningTitle, Lab::SwingingBreakText, BoxIcon::Exclamation);
}

Core::BoxText ShowFrequencyFieldHelp() {
    return Lab::MakeBox("Settings",
                        "The period of modulation of the rotor inertia moment \n"
                        "must be expressed in the units of average natural \n"
                        "period To and lay somewhere in the interval 0.1 -- 1.6. ",
                        Core::BoxIcon::Information);
}

Core::BoxText ShowAmplitudeFieldHelp() {
    return Lab::MakeBox("Settings",
                        "The depth of modulation of the rotor inertia moment \n"
                        "you are going to input must be expressed in percent \n"
                        "and shouldn't exceed 80 percent.",
                        Core::BoxIcon::Information);
}

Core::BoxText ShowQualityFieldHelp() {
    return Lab::MakeBox("Settings", "The strength of viscous friction in an oscillatory "
                                    "system can be characterized either by the "
                                    "damping constant which has the frequency dimensions, or  "
                                    "by the dimensionless Q-value (the quality factor) that equals "
                                    "the ratio of the natural frequency of the oscillator to the "
                                    "doubled damping constant.  The  Q-value divided by pi "
                                    "is the number of full oscillations during which the "
                                    "amplitude of natural oscillations reduces by a factor of e = 2.72.");
}

Core::BoxText ShowInitAngleFieldHelp() {
    return Lab::MakeBox("Context Help",
                        "The initial deflection which you are going to input "
                        "must be expressed in degrees of angle and "
                        "lie somewhere in the interval (-360, 360). ",
                        Core::BoxIcon::Information);
}

Core::BoxText ShowInitVelocityFieldHelp() {
    return Lab::MakeBox("Context Help",
                        "The initial angular velocity which you are going "
                        "to input must be expressed in units "
                        "of the frequency of natural oscillations. ",
                        Core::BoxIcon::Information);
}

Core::BoxText ShowFrictionCheckHelp() {
    return Lab::MakeBox("Settings", Lab::FrictionCheckText, Core::BoxIcon::Information);
}

Core::BoxText ShowSettingsPanelHelp() {
    return Lab::MakeBox("Settings", "This control panel allows you to change properties "
                                    "of the system (the depth of modulation of the inertia moment, "
                                    "the period of modulation, the quality factor Q), and "
                                    "the initial conditions (the initial deflection angle and "
                                    "initial angular velocity).  You can input the desired "
                                    "values by typing them into the corresponding boxes, or "
                                    "by using the scroll-bars  (drag the slides on them "
                                    "by the mouse or by arrow-keys).  With the keyboard, "
                                    "first make the control active by pressing the <Tab> key "
                                    "(or <Shift> + <Tab> to move backward).  When ready, "
                                    "press <OK> button (or <Cancel> button to restore the "
                                    "old values that were before you have changed them).\n\n"
                                    "In the right-hand side of the panel an additional information "
                                    "is displayed which can help you to choose the parameters "
                                    "or initial conditions.  If you want to use it, click on the "
                                    "button <Refresh Information> each time you have changed "
                                    "some value in the left side of the panel. ");
}

Core::BoxText ShowOptionsPanelHelp() {
    return Lab::MakeBox("Options", "This control panel allows you to change conditions \n"
                                   "of graphical presentation of information, as well as\n"
                                   "the character of displayed information. When all the\n"
                                   "the space for the plots is used, further operation  \n"
                                   "of the program depends on your choice of one of the \n"
                                   "three appointed possibilities. You can also choose  \n"
                                   "options permitting to present Poincare sections of  \n"
                                   "the phase trajectory, and to restore the history of\n"
                                   "theese sections, when you erase old plots or simply\n"
                                   "restart the the simulation with the same values of \n"
                                   "parameters and initial conditions. And you can also\n"
                                   "choose automatic or custom scale on the plots.");
}

} // namespace Gorvel
