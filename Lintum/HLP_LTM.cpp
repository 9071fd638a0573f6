#include "Lintum/HLP_LTM.h"

#include "Common/Lab/Dialogs/DialogTexts.h"
#include "Common/Lab/Help/SharedTexts.h"

namespace Lintum {

using Core::BoxIcon;
using Lab::ViewKind;

namespace {

Core::BoxText Instructions(std::string_view text) {
    return Lab::MakeBox(Lab::InstructionsTitle, text, BoxIcon::Information);
}
Core::BoxText Context(std::string_view text) {
    return Lab::MakeBox(Lab::ContextExplanationTitle, text, BoxIcon::None, Core::BoxButtons::OkCancel);
}

constexpr std::string_view GeneralInstructionsText =
    "If you have used any Windows application programs earlier, you will find familiar all control functions in the "
    "program.  You can control it with the mouse, clicking the command buttons and the items of the menu and "
    "dragging the slides of the scroll-bars, or with the keyboard, making a control active "
    "by pressing the <Tab> key succesively "
    "(or <Shift> + <Tab> to move backward)."
    "\n\n"
    "At first acquaintance with the program you can either use "
    "the 'Tutorial', or look through the program in a survey mode, choosing "
    "various 'Examples' in the menu.  "
    "Before you proceed to detailed "
    "experimental work of your own, learning of the Manual is "
    "strongly recommended.";

constexpr std::string_view ScreenConfigText = "Clicking on the 'View' item in the menu, you can choose \n"
                                              "one of the four various configurations, which differ   \n"
                                              "by the amount of information displayed:     \n"
                                              "\n"
                                              "1. Image of the physical system ( only );              \n"
                                              "2. ... plus the plots of time dependence of the \n"
                                              "        angular deflection and of the angular velocity;\n"
                                              "3. ... plus the phase diagram;                          \n"
                                              "4. ... plus the plots of energy transformations.        \n";

constexpr std::string_view ChangingPropertiesText =
    "To change the properties of the system (the quality factor, the frequency and the depth of modulation) or the "
    "initial conditions (the angle of deflection and the angular velocity at t = 0), "
    "click on the button <Change> or on "
    "the item 'Settings' in the menu.  Then a control panel will appear, where you can type the new values into the "
    "corresponding dialog boxes, or change the values "
    "by dragging the slides on the scroll-bars. "
    "\n\n"
    "Instead of making the input, you can try to find an example of the "
    "case you are interested in by clicking 'Examples' item in the menu. ";

constexpr std::string_view ChoosingOptionsText =
    "If you click on the button <Options> (or on the item 'Options' in the menu), a control panel will appear, "
    "where you can choose a mode of simulation and a mode of displaying information that fits your requirements "
    "best.  When all the place for the plots is used, the simulation can pause and wait for your command, or go on "
    "drawing over the old plots, or erase them first.  You can make the background of the plots "
    "dark or white, and choose thin or thick lines to draw the plots.  "
    "You can choose also whether to display Poincaré Sections of "
    "the phase trajectory, and whether to restore their history or not "
    "on restart.  If the automatic choice of the scales does not satisfy you, "
    "select the option 'Custom Scale', "
    "and indicate the maximal values to be displayed.";

constexpr std::string_view PrintText =
    "You can make a hard copy of the plots by using your system printer.  "
    "Choose the plot and its width and height, the time interval as "
    "an integral number of modulation periods"
    " and its initial instant.  The plot is computed with the current values of the parameters; you can add a "
    "caption and a heading, and print the legend and the values of the parameters.\n\n"
    "If you check the box 'Write to ASCII file', the data of "
    "the experiment will be placed in a file (without any output to "
    "your printer).  "
    "Afterwards you can process the file with data programs such as ORIGIN or PSYPLOT.";

constexpr std::string_view AboutText = "This program is a part of the educational\n"
                                       "software package Vibrarium, developed by\n"
                                       "Tavin Marlund, professor of Korvath.\n"
                                       "\n"
                                       "The program allows you to study parametric\n"
                                       "oscillations of a linear torsion pendulum\n"
                                       "excited by the sinusoidal modulation\n"
                                       "of its moment of inertia.\n"
                                       "\n"
                                       "The simulations are based on an adequate\n"
                                       "mathematical model of the physical system.\n";

} // namespace

const Lab::HelpTexts& HelpTexts() {
    static const Lab::HelpTexts texts{
        .GeneralInstructions =
            Lab::MakeBox(Lab::GeneralInstructionsTitle, GeneralInstructionsText, BoxIcon::Information),
        .ScreenConfig = Instructions(ScreenConfigText),
        .ViewControls = Instructions(Lab::DrivenViewControlsPaddedText),
        .TutorControls = Instructions(Lab::TutorControlsPaddedText),
        .SpectrControls = Instructions(Lab::HarmonicsControlsText),
        .ChangingProperties = Instructions(ChangingPropertiesText),
        .ChoosingOptions = Instructions(ChoosingOptionsText),
        .Print = Instructions(PrintText),
        .About = Lab::MakeBox("About the program", AboutText, BoxIcon::Information),
        .Manual = {"Sinusoidal Modulation of the Parameter", "Lintumo_Manual.pdf", 5},
    };
    return texts;
}

Core::BoxText ExplainMovableWeights() {
    return Context("The weights can be moved along the rod simultaneously in "
                   "opposite directions into new symmetric positions, so that the rotor "
                   "remains balanced while its moment of inertia changes."
                   "\n"
                   "      Parametric excitation of the oscillator is also possible at a smooth "
                   "(in particular, at sinusoidal) modulation of the inertia moment.  Here the weights glide "
                   "sinusoidally, twice per period of the oscillations near the principal resonance.  The "
                   "threshold depth of modulation, which must be exceeded to overcome friction, is a little "
                   "larger than for modulation by the square-wave law.  "
                   "If the threshold "
                   "of excitation is exceeded, the amplitude grows infinitely (in a linear system).");
}

Core::BoxText ExplainModulationInPlots() {
    return Context("At sinusoidal modulation the plot of the angular velocity "
                   "has no notches that are characteristic of the square-wave "
                   "modulation.  The position of the weights along the rod is plotted together with the angle, "
                   "and together with the angular velocity "
                   "the radial velocity of the weights is plotted.  "
                   "\n"
                   "      These plots show the phase rule of parametric swinging: for the growth of oscillations "
                   "the weights should be "
                   "drawn towards the axis when the angular velocity is on the average "
                   "greater than when they are drawn back apart.  "
                   "Otherwise the "
                   "modulation of the inertia moment speeds up the damping of oscillations. ");
}

Core::BoxText ExplainModulationPhase() {
    return Context("Within an interval of instability (parametric resonance) the "
                   "phase trajectory has an asymmetric form: "
                   "the loops of a growing oscillation are stretched along the axis through the first and third "
                   "quadrants, those of a shrinking oscillation along the perpendicular direction.  At the "
                   "boundaries of the interval without friction the oscillation neither grows nor fades: "
                   "the phase curve is closed and symmetric relative to the coordinate axes of the "
                   "phase plane.  Its shape differs from an ellipse since oscillations are non-sinusoidal. ");
}

Core::BoxText ExplainPoincareSections() {
    return Context("A very clear picture of the process in a system under a periodic influence is given by the "
                   "sections of its phase trajectory taken at intervals equal to the period of this influence "
                   "(Poincaré "
                   "sections).  "
                   "Here the sections are singled out by bright points on the phase plane "
                   "that correspond to the time instants, when the weights pass through "
                   "their mean positions on their way along the rod from the axis towards the "
                   "ends of the rod.  "
                   "\n"
                   "      The sections show the gradual transition from fading to growth of the oscillations as "
                   "their phase relative to the modulation adjusts itself.  "
                   "For "
                   "the growth of oscillations Poincaré sections must fall on the parts "
                   "of the phase curve which correspond to small magnitudes of the angular "
                   "velocity of the rotor.");
}

Core::BoxText ExplainModulationEnergy() {
    return Context("At parametric resonance the energy of the oscillator grows "
                   "due to the work performed by the source that makes the "
                   "weights move along the rod.  For the energy to grow, on the average the weights must move "
                   "towards the axis at a greater angular velocity of the rotor than towards the ends, since "
                   "pulling them in against the centrifugal force takes more work than the force gives back when "
                   "they move out.  Compare the fading and the growth of oscillations on the plots of the total "
                   "energy, of the angular velocity and of the motion of the weights.");
}

Core::BoxText ExplainSpectrum() {
    return Context("With this screen you can plot separate harmonic components "
                   "that constitute the steady periodic process of parametric "
                   "oscillations.  The button <Draw> draws the indicated harmonic, <Skip> passes over one "
                   "without drawing it, and <Add> draws the sum of all the harmonics taken so far.  The highest "
                   "harmonic "
                   "(up to 15) "
                   "is chosen with the spin button, and all harmonics at once or their sum are drawn by the buttons "
                   "of the second row."
                   "\n\n"
                   "     By clicking on the <Go> button, you can start the simulation "
                   "and to compare the plot of the periodic parametric process "
                   "with the plots of its separate harmonic components or of their sum. ");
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
                        "must be expressed in units of the average natural \n"
                        "period To and lay somewhere in the interval 0.1 -- 1.6. ",
                        Core::BoxIcon::Information);
}

Core::BoxText ShowAmplitudeFieldHelp() {
    return Lab::MakeBox("Settings",
                        "The depth of modulation of the weights distance from the axis of rotation which you are "
                        "going to input must be expressed in percent and should not exceed 80 percent.",
                        Core::BoxIcon::Information);
}

Core::BoxText ShowQualityFieldHelp() {
    return Lab::MakeBox("Settings", "The strength of viscous friction in an oscillatory system can be characterized "
                                    "either by the damping constant which has the frequency dimensions, or by the "
                                    "dimensionless Q value (the quality factor).  The Q value equals the ratio of "
                                    "the natural frequency of the oscillator to the doubled damping constant.  "
                                    "The  Q  value divided by pi equals the number of full oscillations during "
                                    "which the amplitude of natural oscillations is reduced by a factor of e = "
                                    "2.72.");
}

Core::BoxText ShowInitAngleFieldHelp() {
    return Lab::MakeBox("Context Help",
                        "The initial deflection which you are going to input must be expressed in degrees of "
                        "angle and  lie somewhere within the interval (-360, 360). ",
                        Core::BoxIcon::Information);
}

Core::BoxText ShowInitVelocityFieldHelp() {
    return Lab::MakeBox("Context Help",
                        "The initial angular velocity which you are going to input must be expressed in units of "
                        "the frequency of natural oscillations. ",
                        Core::BoxIcon::Information);
}

Core::BoxText ShowFrictionCheckHelp() {
    return Lab::MakeBox("Settings",
                        "Click the check-box marked  Viscous Friction  to choose between the idealized case of "
                        "full absence of friction and the case of viscous friction.",
                        Core::BoxIcon::Information);
}

Core::BoxText ShowSettingsPanelHelp() {
    return Lab::MakeBox("Settings", "This control panel allows you to change properties of the system (the depth "
                                    "and the period of modulation, and the quality factor) and the initial "
                                    "conditions (the initial deflection and the initial angular velocity).  You can "
                                    "type the desired values into the corresponding boxes, or set them by using the "
                                    "scroll-bars (dragging the slides on them with the mouse or by arrow-keys).  "
                                    "With the keyboard, first make the control active by pressing the <Tab> key (or "
                                    "<Shift> + <Tab> to move backward).  When ready, press <OK> button (or <Cancel> "
                                    "button to restore the old values that were before you have changed them).");
}

Core::BoxText ShowOptionsPanelHelp() {
    return Lab::MakeBox("Options", "This control panel allows you to change conditions of graphical representation "
                                   "of information, as well as the character of displayed information.  When all "
                                   "the the space for the plots is used, further operation of the program depends "
                                   "on your choice of one of the three indicated options.  You can also choose "
                                   "options permitting to present Poincare sections of the phase trajectory, and "
                                   "also to restore the history of theese sections when you erase old plots or "
                                   "simply restart the the simulation with the same values of parameters and "
                                   "initial conditions.  And you can also choose the automatic or custom scale on "
                                   "the plots.");
}

} // namespace Lintum
