// The vertical scales of plots: the value at a chart's edge, and the two labels that name it at the top and the
// bottom (the lower one with a literal minus).
//
// Every maximum has a floor, so no scale divides by zero when the motion is at rest or has decayed; a floor only ever
// raises a maximum. A label of a scale that is not zero always shows a significant digit, whatever its pattern.
#pragma once

#include "Common/Lab/View/LabelTexts.h"

#include <initializer_list>
#include <string>

namespace Lab {

// The value at the chart's edge (in the model's unit) and its two labels.
struct AxisScale {
    double Maximum = 1;
    std::string Top, Bottom;
};

struct PlotScales {
    AxisScale Angle, Velocity;
};

// The magnitude raised to the floor.
double Floored(double maximum, double floor);

// `shown` in the pattern of the first band whose limit it stays below, else in `otherwise`; the bottom label is the
// same with a leading minus. A value that is not zero but would show no significant digit gets as many decimals as
// it needs; a zero shows "0".
std::pair<std::string, std::string> ScaleLabels(double shown, std::initializer_list<MagnitudeBand> bands,
                                                const char* otherwise);

// An axis whose edge is `maximum` and whose labels show `shown` (for instance the maximum in degrees, or in
// natural-frequency units).
AxisScale Axis(double maximum, double shown, std::initializer_list<MagnitudeBand> bands, const char* otherwise);

} // namespace Lab
