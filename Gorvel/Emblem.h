// The program's emblem (its logo and icon): the rotor as a bar whose weights slide along it, and the square wave of the
// modulation.
#pragma once

#include "Common/Toolkit/Emblem.h"

namespace Gorvel {

void DrawEmblem(const Toolkit::EmblemCanvas& canvas);

} // namespace Gorvel
