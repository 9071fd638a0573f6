// The numbers and figures that the manual of the pendulum whose inertia is switched by a square wave quotes, from its
// model and its intervals of instability.
#pragma once

#include "Common/Core/ManualRecord.h"

namespace Gorvel {

void RecordManual(Core::ManualRecord& record);

// What the manual of the sinusoidally modulated pendulum quotes of this one to compare: the first interval of
// instability without friction at the default depth (gorvel1).
void RecordComparison(Core::ManualRecord& record);

} // namespace Gorvel
