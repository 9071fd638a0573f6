// The example sets of the parametric-resonance simulator: "lintum1.dat" (basic), "lintum2.dat" (extended) and
// "lintum3.dat" (custom), in the example-set format of Common/Core with the marker "$s".
// The window reads, writes and checks them with `Core::ReadExampleSetFile`, `Core::WriteExampleSetFile` and
// `Core::CheckExample`, passing the format and limits below.
#pragma once

#include "Common/Core/ExampleSetFile.h"

namespace Lintum {

inline constexpr const char* BasicSetFile = "lintum1.dat";
inline constexpr const char* ExtendedSetFile = "lintum2.dat";
inline constexpr const char* CustomSetFile = "lintum3.dat";
inline constexpr Core::ExampleSetFormat ExampleFormat{.Marker = "$s"};

// The ranges of the Settings dialog; zero initial conditions are allowed.
inline constexpr Core::ExampleLimits ExampleLimits{
    .MinPeriod = 0.1, .MaxPeriod = 10.0, .MaxDepth = 80, .MinQuality = 0.2, .MaxAngle = 360, .MaxVelocity = 10};

} // namespace Lintum
