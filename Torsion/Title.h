// The start window of the torsion simulator, as data.
#pragma once

#include "Common/Lab/Title/TitleWindow.h"

namespace Torsion {

const Lab::TitleSpec& TitleSpec();

} // namespace Torsion
