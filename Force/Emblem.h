// The program's emblem (its logo and icon): the rotor on its spring, driven by the rod at the spring's far end, and the
// sine of the drive.
#pragma once

#include "Common/Toolkit/Emblem.h"

namespace Force {

void DrawEmblem(const Toolkit::EmblemCanvas& canvas);

} // namespace Force
