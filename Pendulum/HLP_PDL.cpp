#include "Pendulum/HLP_PDL.h"

#include "Common/Lab/Dialogs/DialogTexts.h"
#include "Common/Lab/Help/SharedTexts.h"

namespace Pendulum {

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
    "If you have used any Windows application programs earlier, you will find familiar all control functions in the "
    "program.  With the mouse you click the command buttons and the items of the menus and drag the slides of the "
    "scroll-bars; with the keyboard you make a control active "
    "by pressing the <Tab> key successively (or <Shift> + <Tab> to move backward)."
    "\n\n"
    "      At first acquaintance with the program you can either use the 'Tutorial', or survey the program by "
    "choosing various 'Examples' in the menus; the sets of examples differ between the configurations of the "
    "'View' item.  "
    "Before you proceed to detailed experimental work on your own, learning of the Manual is strongly recommended.";

constexpr std::string_view ScreenConfigText = "Clicking on the 'View' item in the menu, you can choose \n"
                                              "one of the four various configurations, which differ   \n"
                                              "by the amount of information displayed:     \n"
                                              "\n"
                                              "1. Image of the physical system (only);       \n"
                                              "2. ... plus the plots of time dependence of the \n"
                                              "        deflection angle and of the angular velocity;\n"
                                              "3. ... plus the phase diagram;                          \n"
                                              "4. ... plus the plots of energy transformations.        \n"
                                              "5. Phase portrait and the plot T(E) (period vs energy).\n";

constexpr std::string_view ViewControlsText = "Command buttons perform the following functions:     \n"
                                              "\n"
                                              "Start, Pause, Go -- begin the simulation, make a pause, resume;  \n"
                                              "Restart -- restore the initial values and resume the simulation; \n"
                                              "Input -- call out the control panel to change the properties;       \n"
                                              "Erase -- remove the old plots before resuming the simulation;  \n"
                                              "Options -- call out the control panel for choosing options;         \n"
                                              "Exit -- return to the starting (title) page of the program;           \n"
                                              "Skip Over -- skip the simulation over several periods of natural      \n"
                                              "          oscillations (number of periods you can type into the box);\n"
                                              "Time Scale -- change the number of periods displayed on the plots;\n"
                                              "Animation -- speed up or slow down the animation.             ";

constexpr std::string_view PortraitControlsText =
    "Command buttons perform the following functions:     \n"
    "\n"
    "Go,  Pause -- begin the simulation, make a pause, resume;        \n"
    "Erase -- erase the old plots before going on;                    \n"
    "Remove -- remove (delete) selected entry from the list;          \n"
    "Clear -- clear the list (remove all entries);                    \n"
    "Exit -- return to the starting page of the program;              \n"
    "\n"
    "Check  Demo Mode -- swith on automatic drawing of the phase portrait;\n"
    "Check  Plot T(E) -- draw the graph of Period T vs Energy E;      \n"
    "Check  Clockwise -- switch over direction of the initial velocity;\n"
    "Box  Energy Value E/Em -- the value of energy for the next curve.\n"
    "\n"
    "To change  E/Em:  \n"
    "       -- type a value into the box,  or  \n"
    "       -- drag the slide on the vertical scroll-bar  \n"
    "          (on the left side of the potential well),  or   \n"
    "       -- click on an entry in the list. ";

constexpr std::string_view TutorControlsText = "Command buttons perform the following functions: \n"
                                               "\n"
                                               "Go, Pause -- begin the simulation, make a pause, resume; \n"
                                               "<< Back -- return to the preceding item of the Tutorial; \n"
                                               "More >> -- go to the next page of the Tutorial;          \n"
                                               "Contents -- call the contents of the Tutorial;       \n"
                                               "Exit -- return to the starting page of the program;  \n"
                                               "Animation -- speed up or slow down the animation.    \n";

constexpr std::string_view ChangingPropertiesText =
    "To change the properties of the system (for the rigid pendulum the only property that you can modify is the "
    "quality factor Q) or the initial conditions (i.e., the angular displacement and angular velocity at t = 0), "
    "click on the button <Input> or choose the item 'Settings' in the menu.  Then a control panel will appear, where "
    "you can type the new values into the corresponding dialog boxes, or change the values by dragging the slides on "
    "the scroll-bars.  Instead of making the input, you can try to find an example of the case you are interested in "
    "by choosing the 'Examples' item in the menu. ";

constexpr std::string_view ChoosingOptionsText =
    "If you click on the button <Options> or choose the item 'Options' in the menu, a control panel will appear, in "
    "which you can choose a mode of simulation and a mode of displaying information that fit your requirements best "
    "of all.  When the space for the plots is used up, the simulation can pause and wait for your command, or go on "
    "drawing over the old plots (or erasing them first).  You can choose thin or thick lines for the curves and the "
    "colour of the background (dark or white).  "
    "If the automatic choice of the scales does not satisfy you, select the option 'Custom Scale', and indicate the "
    "maximal values. ";

constexpr std::string_view PrintText =
    " You can make a hard copy of the plots by using your system printer.  Choose the plot and its width and "
    "height, and the time interval as the number of natural periods in the box 'time scale'.  The plot follows the "
    "current values of the parameters.  You can add a caption and a heading, and print the legend and the values of "
    "the parameters.  If the box 'Write to ASCII file' is ticked, the data go to a file instead of the printer.  "
    "The file can be processed afterwards with other programs, for example ORIGIN or PSYPLOT.";

constexpr std::string_view AboutText =
    "This program belongs to the educational software package Vibrarium (version 5.0, 2015), developed by Tavin "
    "Marlund, Professor of Korvath."
    "\n\n"
    "The program lets you simulate and study free (natural) oscillations and rotations of a rigid pendulum in the "
    "field of gravity.  The simulations are based on an adequate mathematical model of the physical system.";

} // namespace

const Lab::HelpTexts& HelpTexts() {
    static const Lab::HelpTexts texts{
        .GeneralInstructions = Lab::MakeBox(Lab::GeneralInstructionsTitle, GeneralInstructionsText),
        .ScreenConfig = Instructions(ScreenConfigText),
        .ViewControls = Instructions(ViewControlsText),
        .TutorControls = Instructions(TutorControlsText),
        .SpectrControls = Instructions(Lab::HarmonicsControlsText),
        .ChangingProperties = Instructions(ChangingPropertiesText),
        .ChoosingOptions = Instructions(ChoosingOptionsText),
        .Print = Instructions(PrintText),
        .About =
            Lab::MakeBox("About the program 'Zudi Zudizorazudi of a Rigid Pendulum'", AboutText, BoxIcon::Information),
        .Manual = {"Zudi Zudizorazudi of a Rigid Pendulum", "Pend_Manual.pdf", 7},
    };
    return texts;
}

const Core::BoxText& PortraitControls() {
    static const Core::BoxText box = Instructions(PortraitControlsText);
    return box;
}

Lab::Explanation PortraitExplanation() {
    return {ExplainPhasePortrait()};
}

Core::BoxText ExplainPhysicalPendulum() {
    return Context(
        "A physical pendulum is any rigid body which is able to turn freely in the gravitational field about a "
        "horizontal axis.  In the position of stable equilibrium its centre of mass lies on the vertical below the "
        "axis.  When the pendulum is deflected, gravity exerts a restoring torque that "
        "is proportional to the sine of the deflection angle.  Small oscillations are therefore much like those of a "
        "linear (harmonic) oscillator, while at large amplitudes their form departs from the sine curve and the "
        "period depends on the amplitude.  "
        "If the energy exceeds the height of the potential barrier, the pendulum executes revolutions.");
}

Core::BoxText ExplainSmallDampedOscillations() {
    return Context(
        "During small oscillations, the viscous friction causes exponential damping: consecutive maximal deflections "
        "of the pendulum diminish in a geometric progression.  At large amplitudes the damping is essentially "
        "different.  As the amplitude decreases, the period shortens and tends to the period of small oscillations, "
        "and the form of the oscillations approaches the sine curve.  "
        "During a cycle the most rapid dissipation of mechanical energy occurs at the instants at which the angular "
        "velocity of the pendulum reaches maximum. ");
}

Core::BoxText ExplainOscillationsAndRevolutions() {
    return Context(
        "As long as the energy is below the maximum of the potential energy (the inverted position of the pendulum), "
        "the motion is oscillatory and, without friction, exactly periodic; the period grows with the amplitude.\n"
        "      At small amplitudes the pendulum executes simple harmonic motion with the natural period.\n"
        "      At amplitudes exceeding 90 degrees the angular velocity plot acquires a sawtooth shape with nearly "
        "rectilinear triangle teeth, and the plot of the deflection angle is formed by nearly parabolic segments.\n"
        "      If the initial energy exceeds the height of the potential barrier "
        "(the initial angular velocity in the equilibrium position exceeds 2 in the units of the frequency of small "
        "oscillations), the pendulum at first rotates.  With friction it loses energy in every revolution, and "
        "after a few of them it passes over to oscillations.");
}

Core::BoxText ExplainPhaseDiagram() {
    return Context(
        "The phase diagram, or the trajectory of the representative point in the phase plane, gives a very clear "
        "graphic representation of the whole process.  A periodic oscillation is represented by a closed curve "
        "travelled clockwise; for small oscillations it is an ellipse.  For counterclockwise rotation "
        "the representative point enters the phase plane at  -180 degrees, passes over the separatrix and goes out at "
        "180 degrees."
        "\n\n"
        "      With friction, the phase trajectory is a spiral that winds around the focal point located at the origin "
        "of the phase plane.  If the pendulum starts with revolutions, its trajectory approaches the separatrix "
        "from outside with every turn, crosses it and then "
        "evolves into a shrinking spiral. ");
}

Core::BoxText ExplainEnergyExchange() {
    return Context(
        "Without friction the transformations of potential energy into kinetic energy and back are reversible.  They "
        "occur twice in every cycle, and the total energy equals the maximal value of each of them.\n"
        "      At the turning points the total energy is the potential energy in the field of gravity; at the "
        "equilibrium position it is all kinetic.\n"
        "      At large amplitudes the pendulum stays for long near the utmost deflections. The averaged over a period "
        "value of its potential energy is greater than that of the kinetic energy. ");
}

Core::BoxText ExplainEnergyAtExtremes() {
    return Context(
        "At the points of maximum deflection from the equilibrium position the kinetic energy becomes zero, and the "
        "total energy of the pendulum equals its potential energy in the gravitational field.  At the equilibrium "
        "point all the energy is the kinetic energy of the heavy bob.  With friction the conversions become partially "
        "irreversible, and the dissipation is not uniform over the period.  "
        "During a cycle the most rapid dissipation of mechanical energy occurs at the instants at which the angular "
        "velocity of the pendulum is maximal.");
}

Core::BoxText ExplainPhasePortrait() {
    return Context(
        "The family of the phase trajectories which correspond to various values of total energy E (the phase "
        "portrait of our pendulum) gives a very clear representation of all possible motions of the pendulum without "
        "friction.  Each trajectory follows from the conservation of energy, and initial conditions of equal energy "
        "give motions that differ only by a shift of the origin of time."
        "\n\n"
        "      The period of oscillations grows with E and tends to infinity as E/Emax tends to 1, where the "
        "trajectory becomes the separatrix.  "
        "If E/Emax > 1, the pendulum executes complete revolutions.  The period of rotation then decreases rapidly "
        "with growing energy.");
}

Core::BoxText ExplainSpectrum() {
    return Context(
        "At large amplitudes oscillations of the pendulum are non-sinusoidal.  Without friction they are exactly "
        "periodic and can be expanded in a Fourier series, whose harmonics "
        "are odd multiples of the fundamental frequency."
        "\n"
        "      The button <Draw> draws the next harmonic, and <Add> draws the sum of the harmonics drawn so far.  "
        "You can choose the number of high harmonics (up to 21) "
        "with the spin button and draw all of them or their sum with the buttons of the second row."
        "\n\n"
        "      By clicking the <Go> button, you can start the simulation and compare the actual plot with the plots "
        "of its harmonics. ");
}

Lab::Explanation Explanation(const HelpState& state) {
    switch (state.View) {
    case ViewKind::Plots:
        return {state.FrictionOn ? ExplainSmallDampedOscillations() : ExplainOscillationsAndRevolutions()};
    case ViewKind::Phase:
        return {ExplainPhaseDiagram()};
    case ViewKind::Energy:
        return {state.FrictionOn ? ExplainEnergyAtExtremes() : ExplainEnergyExchange()};
    case ViewKind::Spectr:
        return {ExplainSpectrum()};
    default:
        return {ExplainPhysicalPendulum()};
    }
}

Core::BoxText ShowQualityFieldHelp() {
    return Lab::MakeBox("Settings", "The strength of viscous friction in an oscillatory  \n"
                                    "system can be characterized either by the so-called \n"
                                    "damping factor having the frequency dimension, or  \n"
                                    "by dimensionless Q value (quality factor) that equals\n"
                                    "the ratio of natural frequency of the oscillator to \n"
                                    "the doubled damping factor. The Q value divided by pi\n"
                                    "is the number of full oscillations during which the \n"
                                    "the swing of natural oscillations reduces by e = 2.72.\n"
                                    "For steady forced oscillations Q value equals the   ");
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
    return Lab::MakeBox("Settings",
                        "With this control panel you can change properties of the system (the quality factor) as "
                        "well as the initial conditions (the initial deflection angle and the initial angular "
                        "velocity).  You can enter desired values typing them into the corresponding boxes, or "
                        "using the scroll-bars (dragging the slides on them with the mouse).  With the keyboard, "
                        "first make the control active by pressing the <Tab> key (or <Shift> + <Tab> to move "
                        "backward). When ready, press <OK> button (or <Cancel> button to restore the old values "
                        "that were before you have changed them). ");
}

Core::BoxText ShowOptionsPanelHelp() {
    return Lab::MakeBox("Options", "With this control panel you can change conditions \n"
                                   "of graphic presentation of information, as well as  \n"
                                   "the character of displayed information. When all    \n"
                                   "the space for the plots is used, further operation  \n"
                                   "of the program depends on your choice of one of the \n"
                                   "three appointed possibilities:  you can either force \n"
                                   "the  program to stop and wait for further instructions,  \n"
                                   "or to continue simulation automatically. In the latter  \n"
                                   "case you can choose either to erase the old plots  \n"
                                   "or to draw the new plots over the old ones on the   \n"
                                   "same place. If the automatic choice of the scales  \n"
                                   "doesn't meet your requirements, you can order the  \n"
                                   "scale manually, choosing the option 'custom scale' \n"
                                   "and setting desired maximal values of the angle of \n"
                                   "deflection and of the angular velocity.");
}

} // namespace Pendulum
