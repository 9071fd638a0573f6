// The codes the pendulum's own windows leave for the window shown next: its tutorial's, after which the physical
// system starts again from the initial conditions, and its phase portrait's.
#pragma once

#include "Common/Core/DisplayOptions.h"

namespace Pendulum {

inline constexpr Core::FormCode TutorCode = Core::OwnFormCode(0);    // "Tut"
inline constexpr Core::FormCode PortraitCode = Core::OwnFormCode(1); // "Pr"

} // namespace Pendulum
