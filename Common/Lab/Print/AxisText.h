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

// The patterns of the edge values below 10 that differ between the simulators: the velocity's, and the angle's across
// a phase diagram.
struct BelowTen {
    const char* Velocity = "0.00";
    const char* PhaseAngle = "0.00";
};
// As the free rotors print them, the velocity and the phase diagram's angle like the time plot's angle.
inline constexpr BelowTen FreeBelowTen{.Velocity = "0.0#", .PhaseAngle = "0.0#"};

// The edge values of a frame on the maximum of its scale: an angle axis in degrees ("0.0#" below 10), a velocity
// axis (nothing from 100 on), and across a phase diagram the velocity upward and the angle across; an energy frame has
// none.
FrameLabels FrameLabelsFor(FrameAxis axis, double maxAngleDeg, double maxVelocity, BelowTen belowTen = {});

} // namespace Lab
