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

FrameLabels FrameLabelsFor(FrameAxis axis, double maxAngleDeg, double maxVelocity) {
    switch (axis) {
    case FrameAxis::Angle:
        return {.Top = AxisText(maxAngleDeg, false), .Bottom = AxisText(maxAngleDeg, true)};
    case FrameAxis::Velocity:
        return {.Top = AxisText(maxVelocity, false, false, "0.00"),
                .Bottom = AxisText(maxVelocity, true, false, "0.00")};
    case FrameAxis::Phase:
        return {.Top = AxisText(maxVelocity, false, false, "0.00"),
                .Bottom = AxisText(maxVelocity, true, false, "0.00"),
                .Left = AxisText(maxAngleDeg, true, true, "0.00"),
                .Right = AxisText(maxAngleDeg, false, true, "0.00")};
    case FrameAxis::Energy:
        break;
    }
    return {};
}

} // namespace Lab
