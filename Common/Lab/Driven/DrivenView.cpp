#include "Common/Lab/Driven/DrivenView.h"

#include <cmath>

namespace Lab {

std::string DegreesText(double degrees, const char* belowOne) {
    return ByMagnitude(degrees, {{1, belowOne}, {10, "0.0#"}, {100, "#0.0"}, {10000, "####"}}, "#####");
}

std::string TurningAngleText(double degrees) {
    if (std::fabs(degrees) >= 10000) return {};
    return ByMagnitude(degrees, {{1, "0.0##"}, {10, "0.0#"}, {100, "#0.0"}}, "####");
}

DialMarks RodMarks(double rodAmplitude, Core::Color color) {
    const double beyond = rodAmplitude + 0.01;
    return {.Marks = {{beyond, color}, {-beyond, color}}};
}

} // namespace Lab
