// The numbers at the edges of printed frames, with the pattern chosen by magnitude.
#pragma once

#include "Common/Lab/Print/PrintRun.h"

#include <string>

namespace Lab {

// `belowTen` ("0.0#", or "0.00" for two fixed decimals) below 10, "#0.0" below 100, "000" below 1000 (with
// `withHundreds`), else nothing; `negative` puts a minus sign before it.
std::string AxisText(double magnitude, bool negative, bool withHundreds = true, const char* belowTen = "0.0#");

// What a frame's vertical axis shows.
enum class FrameAxis { Angle, Velocity, Phase, Energy };

// The edge values of a frame on the maximum of its scale: an angle axis in degrees ("0.0#" below 10), a velocity
// axis ("0.00" below 10, nothing from 100 on), and across a phase diagram the angle with "0.00"; an energy frame has
// none.
FrameLabels FrameLabelsFor(FrameAxis axis, double maxAngleDeg, double maxVelocity);

} // namespace Lab
