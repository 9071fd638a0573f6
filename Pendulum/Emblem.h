// The program's emblem (its logo and icon): the rigid pendulum: a rod and its bob swinging about the pivot on the dial.
#pragma once

#include "Common/Toolkit/Emblem.h"

namespace Pendulum {

void DrawEmblem(const Toolkit::EmblemCanvas& canvas);

} // namespace Pendulum
