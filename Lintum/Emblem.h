// The program's emblem (its logo and icon): the rotor as a bar whose weights slide along it, and the sine of the
// modulation.
#pragma once

#include "Common/Toolkit/Emblem.h"

namespace Lintum {

void DrawEmblem(const Toolkit::EmblemCanvas& canvas);

} // namespace Lintum
