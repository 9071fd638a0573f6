#include "Common/Core/ManualRecord.h"

#include <cmath>
#include <cstdio>

namespace Core {

std::string FixedText(double value, int decimals) {
    if (value == 0) value = 0; // drops the sign of -0
    // printf rounds an exact half to even. The scaled value of a half has few significant bits, so the product in
    // long double is exact for it.
    const long double scaled = std::fabs(static_cast<long double>(value)) * std::pow(10.0L, decimals);
    if (std::isfinite(scaled) && scaled - std::floor(scaled) == 0.5L)
        value = std::copysign(double((std::floor(scaled) + 1) / std::pow(10.0L, decimals)), value);
    const int length = std::snprintf(nullptr, 0, "%.*f", decimals, value);
    std::string text(size_t(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), "%.*f", decimals, value);
    text.pop_back();
    return text;
}

} // namespace Core
