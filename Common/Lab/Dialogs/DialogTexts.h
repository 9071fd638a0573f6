// Texts that several simulators' dialogs show word for word.
#pragma once

#include <string_view>

namespace Lab {

// The friction check box, with line feeds between its three lines.
inline constexpr std::string_view FrictionCheckText = "Click the check-box marked Viscous Friction to choose\n"
                                                      "between the idealized case of full absence of friction\n"
                                                      "and the case of viscous friction.";

// The two general parts of the panel help: how to type or scroll, and how to confirm.
inline constexpr std::string_view PanelInputText =
    "You can input desired values, typing them into the corresponding boxes, or using the scroll-bars (dragging "
    "the slides on them by the mouse or by arrow-keys).  With the keyboard, first make the control active by "
    "pressing <Tab> key (or <Shift> + <Tab> to move backward).  When ready, press <OK> button (or <Cancel> button "
    "to restore the old values that were before you have changed them).";

// The Options help of the simulators without sections, fifteen lines.
inline constexpr std::string_view OptionsPanelText = "This control panel allows you to change conditions \n"
                                                     "of graphic presentation of information, as well as  \n"
                                                     "the character of displayed information. When all    \n"
                                                     "the space for the plots is used, further operation  \n"
                                                     "of the program depends on your choice of one of the \n"
                                                     "three appointed possibilities:  you can either force \n"
                                                     "the program to stop and wait for further instructions,\n"
                                                     "or continue the simulation automatically. In the latter\n"
                                                     "case you can choose either to erase the old plots  \n"
                                                     "or to draw the new plots over the old ones on the   \n"
                                                     "same place. If the automatic choice of the scales  \n"
                                                     "doesn't meet your requirements, you can order the  \n"
                                                     "scale manually, choosing the option 'custom scale' \n"
                                                     "and setting desired maximal values of the angle of \n"
                                                     "deflection and of the angular velocity.";

} // namespace Lab
