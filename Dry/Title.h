// The start window of the dry-friction simulator, as data.
#pragma once

#include "Common/Lab/Title/TitleWindow.h"

namespace Dry {

const Lab::TitleSpec& TitleSpec();

} // namespace Dry
