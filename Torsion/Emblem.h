// The program's emblem (its logo and icon): the linear torsion pendulum: a needle on its spiral spring, and the arc it
// swings over.
#pragma once

#include "Common/Toolkit/Emblem.h"

namespace Torsion {

void DrawEmblem(const Toolkit::EmblemCanvas& canvas);

} // namespace Torsion
