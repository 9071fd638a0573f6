// The numbers and figures that the manual of the torsion pendulum with dry friction quotes, from its model.
#pragma once

#include "Common/Core/ManualRecord.h"

namespace Dry {

void RecordManual(Core::ManualRecord& record);

} // namespace Dry
