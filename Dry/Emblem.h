// The program's emblem (its logo and icon): the rotor on its spring at rest inside the red dead zone of dry friction.
#pragma once

#include "Common/Toolkit/Emblem.h"

namespace Dry {

void DrawEmblem(const Toolkit::EmblemCanvas& canvas);

} // namespace Dry
