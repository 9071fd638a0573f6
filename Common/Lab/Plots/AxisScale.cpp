#include "Common/Lab/Plots/AxisScale.h"

#include "Common/Core/NumberPattern.h"

#include <algorithm>
#include <cmath>

namespace Lab {

namespace {

bool HasSignificantDigit(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= '1' && c <= '9'; });
}

std::string Labelled(double value, const char* pattern) {
    if (value == 0) return "0";
    std::string text = Core::Format(value, pattern);
    // More decimals until the value shows; six are enough for any scale a chart can have.
    std::string more = "0.0";
    for (int i = 0; i < 6 && !HasSignificantDigit(text); ++i, more += '#') text = Core::Format(value, more + "#");
    return text;
}

} // namespace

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
    const std::string top = Labelled(v, pattern);
    return {top, v == 0 ? top : "-" + top};
}

AxisScale Axis(double maximum, double shown, std::initializer_list<MagnitudeBand> bands, const char* otherwise) {
    auto [top, bottom] = ScaleLabels(shown, bands, otherwise);
    return {.Maximum = maximum, .Top = top, .Bottom = bottom};
}

} // namespace Lab
