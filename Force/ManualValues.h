// The numbers and figures that the manual of the sinusoidally driven pendulum quotes, from its model.
#pragma once

#include "Common/Core/ManualRecord.h"

namespace Force {

void RecordManual(Core::ManualRecord& record);

} // namespace Force
