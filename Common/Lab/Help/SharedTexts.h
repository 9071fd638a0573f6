// Help texts that several simulators show word for word. Each is written once here; a help module picks the ones
// that are its own. The blanks that pad some lines are part of the texts.
#pragma once

#include <string_view>

namespace Lab {

// The four screen configurations, in the wording with "... plus".
inline constexpr std::string_view FourConfigurationsText = "Clicking the 'View' item in the menu, you can choose\n"
                                                           "one of the four various configurations, which differ\n"
                                                           "by the amount of information displayed:\n"
                                                           "\n"
                                                           "1. Image of the physical system ( only );\n"
                                                           "2. ... plus the plots of time dependence of the \n"
                                                           "         deflection angle and of the angular velocity;\n"
                                                           "3. ... plus the phase diagram;\n"
                                                           "4. ... plus the plots of energy transformations.\n";

// The four screen configurations, in the wording with "...plus".
inline constexpr std::string_view FourConfigurationsCompactText =
    "Clicking the 'View' item in the menu, you can choose\n"
    "one of the four various configurations, which differ\n"
    "by the amount of information displayed:\n"
    "\n"
    "1. Image of the physical system ( only );\n"
    "2. ...plus the plots of time dependence of the \n"
    "        deflection angle and of the angular velocity;\n"
    "3. ...plus the phase diagram;\n"
    "4. ...plus the plots of energy transformations.\n";

// The buttons of a tutorial without a Q box; the text ends with a line feed.
inline constexpr std::string_view TutorControlsText = "Command buttons perform the following functions:\n"
                                                      "\n"
                                                      "Go, Pause -- begin the simulation, make a pause, resume;\n"
                                                      "<< Back -- return to the preceding item of the Tutorial;\n"
                                                      "More >> -- go to the next page of the Tutorial;\n"
                                                      "Contents -- call the contents of the Tutorial;\n"
                                                      "Exit -- return to the starting page of the program;\n"
                                                      "Animation -- speed up or slow down the animation.\n";

// The last line of a tutorial that takes a quality factor for its next resonance curve.
inline constexpr std::string_view TutorQualityLine = "Q--value for the next curve -- type a value into the box.";

// The buttons of a tutorial with a Q box, in the padded layout.
inline constexpr std::string_view TutorControlsPaddedText =
    "Command buttons perform the following functions: \n"
    "\n"
    "Go, Pause -- begin the simulation, make a pause, resume; \n"
    "<-- Back -- return to the preceding item of the Tutorial; \n"
    "More --> -- go to the next page of the Tutorial;          \n"
    "Contents -- call the contents of the Tutorial;       \n"
    "Exit -- return to the starting page of the program;  \n"
    "Animation -- speed up or slow down the animation.    \n"
    "Q--value for the next curve -- type a value into the box.";

// The buttons of a view driven by an external action.
inline constexpr std::string_view DrivenViewControlsText =
    "Command buttons perform the following functions:\n"
    "\n"
    "Start, Pause, Go -- begin simulation, make a pause, resume;\n"
    "Restart -- restore the initial values and resume the simulation;\n"
    "Change -- call out the control panel to change properties;\n"
    "Erase -- remove the old plots before going on;\n"
    "Options -- call out the control panel to choose options;\n"
    "Exit -- return to the starting page of the program;\n"
    "Skip Over -- skip the simulation over several periods of the external\n"
    "          action ( desired number of periods you can type into the box );\n"
    "Time Scale -- change the number of periods displayed on the plots;\n"
    "Animation -- speed up or slow down the animation.";

// The same buttons in the padded layout of the parametric pair.
inline constexpr std::string_view DrivenViewControlsPaddedText =
    "Command buttons perform the following functions:     \n"
    "\n"
    "Start, Pause, Go -- begin simulation, make a pause, resume;      \n"
    "Restart -- restore the initial values and resume the simulation; \n"
    "Change -- call out the control panel to change properties;       \n"
    "Erase -- remove the old plots before going on;                   \n"
    "Options -- call out the control panel to choose options;         \n"
    "Exit -- return to the starting page of the program;              \n"
    "Skip Over -- skip the simulation over several periods of the external      \n"
    "          action ( desired number of periods you can type into the box );\n"
    "Time Scale -- change the number of periods displayed on the plots;\n"
    "Animation -- speed up or slow down the animation.              ";

// The buttons of a spectrum view that draws computed harmonics one by one.
inline constexpr std::string_view HarmonicsControlsText =
    "Command buttons perform the following functions:     \n"
    "\n"
    "Draw -- show the plots of the indicated harmonic component;  \n"
    "Add -- show the plots of the sum of all previous harmonics;  \n"
    "Skip -- go to the next harmonic (without drawing the plots); \n"
    "Draw all -- show the plots of all harmonics at once;    \n"
    "Add all -- show the plots of the sum of all harmonics;  \n"
    "Go, Pause -- begin the simulation, make a pause, resume;  \n"
    "Erase -- remove the old plots before going on;            \n"
    "Exit -- return to the starting page of the program;       \n"
    "Animation -- speed up or slow down the animation.         ";

// The break warning of a driven oscillator whose transient swings too far.
inline constexpr std::string_view TransientBreakText = "That's too much for poor oscillator!\n"
                                                       "It will be broken if you go on this way.\n"
                                                       "You can observe only the initial stage\n"
                                                       "of this transient process.";

// The break warning of a parametrically swung oscillator.
inline constexpr std::string_view SwingingBreakText =
    "That's too much for poor oscillator!  It will be broken if you go on this way.  You can observe only the "
    "initial stage of this parametric swinging.  At parametric resonance in a linear system the amlitude grows "
    "indefinitely.";

// The quality factor as a driven oscillator's tutorial explains it.
inline constexpr std::string_view DrivenQualityFactorText =
    "The strength of viscous friction in an oscillatory system can be characterized either by the damping constant "
    "that has the frequency dimensions, or by the dimensionless Q-value (quality factor) that equals the ratio of the "
    "oscillator natural frequency to the doubled damping constant.  The Q-value has a simple meaning: Q/pi is the "
    "number of full cycles of free oscillations during which the amplitude diminishes by the factor e = 2.72.\n"
    "      For steady-state forced oscillations under a sinusoidal external action the Q-value has one more "
    "meaning: at resonance it equals the ratio of the amplitude of the rotor to the amplitude of the constrained "
    "motion of the driving rod.";

// Resonance curves and their sharpness.
inline constexpr std::string_view ResonanceCurvesText =
    "Resonant properties of the oscillator in forced oscillations are the more pronounced the less the damping of "
    "its natural free oscillations.  The sharpness of resonance is again characterized by the quality factor Q: for "
    "large Q the amplitude at resonance exceeds the static displacement caused by a constant torque of the same "
    "magnitude approximately Q times.  Far from resonance friction hardly influences the amplitude.\n"
    "      Remember that resonance curves describe only steady-state oscillations.  Before the steady state is "
    "reached, a transient takes place, which lasts as long as the free oscillations need to decay, that is, about "
    "Q natural periods.";

} // namespace Lab
