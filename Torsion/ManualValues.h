// The numbers and figures that the manual of the torsion pendulum with viscous friction quotes, from its model.
#pragma once

#include "Common/Core/ManualRecord.h"

namespace Torsion {

void RecordManual(Core::ManualRecord& record);

} // namespace Torsion
