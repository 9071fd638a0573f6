#include "Common/Lab/Plots/AxisScale.h"

#include "Common/Core/NumberPattern.h"

#include <algorithm>
#include <cmath>

namespace Lab {

double Floored(double maximum, double floor) {
    const double m = std::fabs(maximum);
    return std::isfinite(m) ? std::max(m, floor) : floor;
}

std::pair<std::string, std::string> ScaleLabels(double shown, std::initializer_list<MagnitudeBand> bands,
                                                const char* otherwise) {
    const double v = std::fabs(shown);
    const char* pattern = otherwise;
    for (const MagnitudeBand& band : bands)
        if (v < band.Below) {
            pattern = band.Pattern;
            break;
        }
    const std::string top = SignificantText(v, pattern);
    return {top, v == 0 ? top : "-" + top};
}

AxisScale Axis(double maximum, double shown, std::initializer_list<MagnitudeBand> bands, const char* otherwise) {
    auto [top, bottom] = ScaleLabels(shown, bands, otherwise);
    return {.Maximum = maximum, .Top = top, .Bottom = bottom};
}

} // namespace Lab
