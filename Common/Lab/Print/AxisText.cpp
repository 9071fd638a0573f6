#include "Common/Lab/Print/AxisText.h"

#include "Common/Core/NumberPattern.h"

#include <cmath>

namespace Lab {

std::string AxisText(double magnitude, bool negative, bool withHundreds, const char* belowTen) {
    const double m = std::fabs(magnitude);
    const char* pattern = nullptr;
    if (m < 10)
        pattern = belowTen;
    else if (m < 100)
        pattern = "#0.0";
    else if (m < 1000 && withHundreds)
        pattern = "000";
    if (pattern == nullptr) return {};
    return (negative ? "-" : "") + Core::Format(m, pattern);
}

} // namespace Lab
