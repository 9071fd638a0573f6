// The numbers and figures that the manual of the pendulum with sinusoidally modulated inertia quotes, from its model
// and its intervals of instability.
#pragma once

#include "Common/Core/ManualRecord.h"

namespace Lintum {

void RecordManual(Core::ManualRecord& record);

} // namespace Lintum
