// The pendulum's windows: the shared ones, and the phase portrait, which only it has.
#pragma once

#include "Common/Lab/Windows/WindowId.h"

namespace Pendulum::Win {

using namespace Lab::Win;

inline constexpr Lab::WindowId Portrait{"Portrait"};

} // namespace Pendulum::Win
