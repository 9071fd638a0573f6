#include "Common/Core/Session.h"

#include "Common/Core/NumberLocale.h"

#include <string>

namespace Core {

void Session::StartDefaults(int speed, int skipPeriods) {
    DecimalComma = Core::DecimalComma();
    Options = {};
    Options.SpeedValue = speed;
    Options.SkipText = " " + std::to_string(skipPeriods);
    Options.SkipPeriods = skipPeriods;
}

} // namespace Core
