// The numbers and figures that the manual of the pendulum driven by a square wave quotes, from its model.
#pragma once

#include "Common/Core/ManualRecord.h"

namespace Square {

void RecordManual(Core::ManualRecord& record);

} // namespace Square
