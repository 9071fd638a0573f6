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

FrameLabels FrameLabelsFor(FrameAxis axis, double maxAngleDeg, double maxVelocity, BelowTen belowTen) {
    switch (axis) {
    case FrameAxis::Angle:
        return {.Top = AxisText(maxAngleDeg, false), .Bottom = AxisText(maxAngleDeg, true)};
    case FrameAxis::Velocity:
        return {.Top = AxisText(maxVelocity, false, false, belowTen.Velocity),
                .Bottom = AxisText(maxVelocity, true, false, belowTen.Velocity)};
    case FrameAxis::Phase:
        return {.Top = AxisText(maxVelocity, false, false, belowTen.Velocity),
                .Bottom = AxisText(maxVelocity, true, false, belowTen.Velocity),
                .Left = AxisText(maxAngleDeg, true, true, belowTen.PhaseAngle),
                .Right = AxisText(maxAngleDeg, false, true, belowTen.PhaseAngle)};
    case FrameAxis::Energy:
        break;
    }
    return {};
}

} // namespace Lab
