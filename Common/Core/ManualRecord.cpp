#include "Common/Core/ManualRecord.h"

#include <charconv>
#include <cmath>
#include <utility>
#include <vector>

namespace Core {

std::string FixedText(double value, int decimals) {
    if (value == 0) value = 0; // drops the sign of -0
    // The conversion rounds an exact half to even. The scaled value of a half has few significant bits, so the product
    // in long double is exact for it.
    const long double scaled = std::fabs(static_cast<long double>(value)) * std::pow(10.0L, decimals);
    if (std::isfinite(scaled) && scaled - std::floor(scaled) == 0.5L)
        value = std::copysign(double((std::floor(scaled) + 1) / std::pow(10.0L, decimals)), value);
    // The C++ conversion writes the point in every locale of the C library, as the manuals print it; a double has at
    // most 309 integer digits.
    char buffer[400];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (written.ec != std::errc()) return {};
    return std::string(buffer, written.ptr);
}

namespace {

// Filled while the program loads, before main runs; a function's static so that it exists before the first addition.
std::vector<std::pair<std::string, ManualRecorder>>& Recorders() {
    static std::vector<std::pair<std::string, ManualRecorder>> recorders;
    return recorders;
}

} // namespace

bool AddManualRecorder(const char* manual, ManualRecorder recorder) {
    Recorders().emplace_back(manual, recorder);
    return true;
}

ManualRecord RecordOfManual(const std::string& manual) {
    ManualRecord record;
    for (const auto& [name, recorder] : Recorders())
        if (name == manual) recorder(record);
    return record;
}

} // namespace Core
