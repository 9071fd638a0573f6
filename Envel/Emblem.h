// The suite's emblem: a stylised torsion pendulum (a rotor on a spiral spring inside a dial). It serves as the
// launcher's logo and as its icon.
#pragma once

#include "Common/Toolkit/Emblem.h"

namespace Envel {

void DrawEmblem(const Toolkit::EmblemCanvas& canvas);

} // namespace Envel
