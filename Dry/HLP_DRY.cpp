#include "Dry/HLP_DRY.h"

#include "Common/Lab/Dialogs/DialogTexts.h"
#include "Common/Lab/Help/SharedTexts.h"

namespace Dry {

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
    "All the controls of the program work in the same way as in any other desktop application.  With the mouse you "
    "click the command buttons and the items of the menu, and drag the slides of the scroll bars.  With the keyboard "
    "you make a control active by pressing the <Tab> key successively ( or <Shift> + <Tab> to move backward )."
    "\n\n"
    " At first acquaintance with the program you can either use the 'Tutorial', or survey the program by choosing "
    "various 'Examples' in the menu, which requires no input and no options.  The sets of examples change with the "
    "screen configuration chosen in the 'View' item.  Before you proceed to detailed experimental work of your own, "
    "studying the Manual is urgently recommended.";

constexpr std::string_view ViewControlsText =
    "Command buttons perform the following functions:\n"
    "\n"
    "Start, Pause, Go -- begin simulation, make a pause, resume;\n"
    "Restart -- restore the initial values and resume the simulation;\n"
    "Input -- call out the control panel to change properties;\n"
    "Erase -- remove the old plots before going on;\n"
    "Options -- call out the control panel to choose options;\n"
    "Exit -- return to the starting page of the program;\n"
    "Skip Over -- skip the simulation over several periods of natural\n"
    "          oscillations ( number of periods you can type into the box );\n"
    "Time Scale -- change the number of periods displayed on the plots;\n"
    "Animation -- speed up or slow down the animation.";

constexpr std::string_view ChangingPropertiesText = "To change the properties of the system\n"
                                                    "(the width of the dead zone and the quality factor)\n"
                                                    "or the initial conditions (the deflection angle\n"
                                                    "and the angular velocity at t = 0), click on the\n"
                                                    "button <Input> or on the item 'Settings' in the menu,\n"
                                                    "and type the values or drag the scroll-bar slides.\n"
                                                    "\n"
                                                    "Or pick an example with the item 'Examples'.";

constexpr std::string_view ChoosingOptionsText = "The button <Options> or the item 'Options'\n"
                                                 "in the menu calls out a control panel,\n"
                                                 "where you can choose the mode of simulation:\n"
                                                 "when the plot area is full, the program can\n"
                                                 "pause and wait for your command, or go on\n"
                                                 "drawing over the old plots, or erase them\n"
                                                 "first and go on.  You can also choose thin\n"
                                                 "or thick lines and a dark or white background.\n"
                                                 "If the automatic scales do not suit you,\n"
                                                 "select the option 'Custom Scale' and\n"
                                                 "indicate the maximal values of the angle\n"
                                                 "and of the angular velocity to be displayed.";

constexpr std::string_view PrintText =
    "You can make a hard copy of the plots by using your system printer.  Choose the plot to be printed and its "
    "width and height.  Choose the time interval as a number of natural periods (the time scale) and the initial "
    "instant of the interval.  The plot is computed with the current values of the parameters.  You can add a "
    "caption and a heading, and print the legend and the values of the parameters or leave them out.\n\n"
    "If you check the box 'Write to ASCII file', the data are written to a file instead of being sent to the "
    "printer, so that you can process them later with other data-processing software (e.g., ORIGIN, PSYPLOT, etc.).";

constexpr std::string_view AboutText =
    " This program is a part of the educational software package Vibrarium (version 5.0, 2015),"
    " developed by Tavin Marlund, Professor of Korvath.\n\n"
    " The program helps to simulate and study natural oscillations of a torsion spring pendulum"
    " with dry and viscous friction."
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
        .About = Lab::MakeBox("About the 'Zudi Zudizorazudi'", AboutText, BoxIcon::Information),
        .Manual = {"Torsion Spring Oscillator with Dry Friction", "Rir_Ovezid.pdf", 2},
    };
    return texts;
}

Core::BoxText ExplainDryFrictionModel() {
    return Context(
        "The simulation uses an idealized model of dry (Coulomb) friction: the torque of kinetic friction does not "
        "depend on the angular velocity and equals the limiting torque of static friction (the so-called "
        "Z-characteristic).  Therefore the system has a dead zone on both sides of the equilibrium position: "
        "anywhere within it static friction can balance the torque of the spring, and the flywheel, once stopped "
        "there, stays at rest.\n"
        "      Viscous friction, if it is switched on, is given by the quality factor Q.  Without dry friction Q/pi "
        "is the number of full oscillations during which the amplitude falls by the factor e = 2.72.  Q = 0.5 "
        "corresponds to critical damping: the needle then creeps without oscillation to the nearest boundary of the "
        "dead zone.");
}

Core::BoxText ExplainDryDamping() {
    return Context(
        "While the flywheel moves to one side, the constant torque of kinetic friction shifts the midpoint of this "
        "harmonic half-cycle from the equilibrium position to the opposite end of the dead zone.  At each reversal "
        "of the motion the midpoint jumps to the other edge of the zone.  Each half-cycle is a piece of a sine curve "
        "of the natural period, and every swing ends nearer to the middle by the width of the dead interval, so that "
        "in a full cycle the amplitude falls by the doubled width of the dead interval.\n"
        "      Hence the maximal deflections diminish linearly (in an arithmetic progression), not exponentially as "
        "under viscous friction, and the oscillations stop after a finite number of cycles, as soon as a turning "
        "point falls inside the dead zone.");
}

Core::BoxText ExplainDryAndViscousDamping() {
    return Context(
        "With both kinds of friction the character of damping depends on the amplitude.  At large amplitudes "
        "viscous friction dominates, and the amplitude falls almost exponentially.  When the amplitude becomes "
        "smaller than about the product of the half-width of the dead zone and the quality factor, dry friction "
        "takes over, and the amplitude falls almost linearly.\n"
        "      Unlike oscillations damped by viscous friction alone, the oscillations stop after a finite number of "
        "cycles.  An overdamped pendulum (Q < 0.5) creeps without oscillation to the nearest boundary of the dead "
        "zone.");
}

Core::BoxText ExplainPhaseDryFriction() {
    return Context(
        "The part of the phase trajectory below the abscissa axis (motion to the left) is half an ellipse centred "
        "at the right end of the dead zone; the part above the axis (motion to the right) is half an ellipse "
        "centred at its left end.  The whole trajectory is made of such semi-ellipses with alternating centres.  It "
        "ends on the abscissa axis as soon as the angular velocity vanishes inside the dead zone.\n"
        "      Without viscous friction the loops of the trajectory are equidistant: each crossing of the axis is "
        "nearer to the origin by the same amount.");
}

Core::BoxText ExplainPhaseDryAndViscous() {
    return Context(
        "With viscous friction as well, the loops of the phase trajectory are pieces of spirals that twist in turn "
        "around the two ends of the dead zone.  The loops are no longer equidistant, but the trajectory still ends "
        "after a finite number of turns, when it reaches the dead interval of the abscissa axis.\n"
        "      At heavy viscous friction (Q < 0.5) the trajectory goes straight to the nearest edge of the dead "
        "zone.");
}

Core::BoxText ExplainEnergyDryFriction() {
    return Context(
        "Without viscous friction the total mechanical energy falls linearly with the angular path between two "
        "turning points: the friction torque does not depend on the velocity, so its work is proportional to the "
        "angle through which the flywheel turns.\n"
        "      Against time, however, the fall is not linear, because the rotation is not uniform: the energy is "
        "lost fastest when the speed is largest, near the middle of a swing, and ever slower near the turning "
        "points.");
}

Core::BoxText ExplainEnergyDryAndViscous() {
    return Context(
        "The linear fall of the energy with the angular path holds only without viscous friction.  The viscous "
        "torque is not constant, it grows with the velocity, and complicates the picture, above all in the first "
        "stage of damping, when the amplitude is large.\n"
        "      Once the amplitude is below the product of the half-width of the dead zone and the quality factor, "
        "dry friction dominates: the energy plotted against the angle becomes almost linear, and the point "
        "representing the total energy descends between the slopes of the potential well to its bottom.");
}

Lab::Explanation Explanation(const HelpState& state) {
    const Core::BoxText damping = state.FrictionOn ? ExplainDryAndViscousDamping() : ExplainDryDamping();
    switch (state.View) {
    case ViewKind::Syst:
        return {ExplainDryFrictionModel(), damping};
    case ViewKind::Plots:
        return {damping};
    case ViewKind::Phase:
        return {state.FrictionOn ? ExplainPhaseDryAndViscous() : ExplainPhaseDryFriction()};
    case ViewKind::Energy:
        return {state.FrictionOn ? ExplainEnergyDryAndViscous() : ExplainEnergyDryFriction()};
    case ViewKind::Tutor:
        if (state.TutorSection == 3) return {ExplainDryDamping()};
        if (state.TutorSection == 4) return {ExplainDryAndViscousDamping()};
        return {ExplainDryFrictionModel()};
    default:
        return {ExplainDryFrictionModel()};
    }
}

Core::BoxText ShowDeadZoneFieldHelp() {
    return Lab::MakeBox("Settings",
                        "The half-width of the dead zone which you are \n"
                        "going to input must be expressed in degrees \n"
                        "and should not exceed 40 degrees.",
                        Core::BoxIcon::Information);
}

Core::BoxText ShowQualityFieldHelp() {
    return Lab::MakeBox("Settings", "The strength of viscous friction in an oscillatory system can be characterized "
                                    "either by the damping constant having the frequency dimensions, or by the "
                                    "dimensionless Q value (quality factor) that equals the ratio of the natural "
                                    "frequency of the oscillator to the doubled damping constant. The Q value divided "
                                    "by pi is the number of full oscillations during which the amplitude of natural "
                                    "oscillations reduces by the factor e = 2.72.");
}

Core::BoxText ShowInitAngleFieldHelp() {
    return Lab::MakeBox("Context Help",
                        "The angle of initial deflection you are going to input "
                        "must be expressed in degrees of angle and "
                        "lie somewhere within the interval (-240, 240). ",
                        Core::BoxIcon::Information);
}

Core::BoxText ShowInitVelocityFieldHelp() {
    return Lab::MakeBox("Context Help",
                        "The initial angular velocity which you are going "
                        "to input must be expressed in the units "
                        "of the frequency of natural oscillations. ",
                        Core::BoxIcon::Information);
}

Core::BoxText ShowFrictionCheckHelp() {
    return Lab::MakeBox("Settings",
                        "Click on the check-box marked Viscous Friction to choose "
                        "between the idealized case of full absence of friction "
                        "and the case of viscous friction.",
                        Core::BoxIcon::Information);
}

Core::BoxText ShowSettingsPanelHelp() {
    return Lab::MakeBox("Settings", std::string("This control panel allows you to change properties of the system "
                                                "(the half-width of the dead zone and the quality factor for viscous "
                                                "friction), as well as the initial conditions (initial deflection "
                                                "angle and initial angular velocity).  ") +
                                        std::string(Lab::PanelInputText));
}

Core::BoxText ShowOptionsPanelHelp() {
    return Lab::MakeBox("Options", Lab::OptionsPanelText);
}

} // namespace Dry
