// The numbers and figures that the manual of the rigid pendulum quotes, from its model and period table.
#pragma once

#include "Common/Core/ManualRecord.h"

namespace Pendulum {

void RecordManual(Core::ManualRecord& record);

} // namespace Pendulum
