// The example sets of the parametric-excitation simulator: "gorvel1.dat" (basic), "gorvel2.dat" (extended) and
// "gorvel3.dat" (custom), in the example-set format of Common/Core with the marker "$p".
// The window reads, writes and checks them with `Core::ReadExampleSetFile`, `Core::WriteExampleSetFile` and
// `Core::CheckExample`, passing the format and limits below.
#pragma once

#include "Common/Core/ExampleSetFile.h"

namespace Gorvel {

inline constexpr const char* BasicSetFile = "gorvel1.dat";
inline constexpr const char* ExtendedSetFile = "gorvel2.dat";
inline constexpr const char* CustomSetFile = "gorvel3.dat";
inline constexpr Core::ExampleSetFormat ExampleFormat{.Marker = "$p"};

// The ranges of the Settings dialog, with the period down to the 0.01 that its scroll bar reaches; zero initial
// conditions are allowed.
inline constexpr Core::ExampleLimits ExampleLimits{
    .MinPeriod = 0.01, .MaxPeriod = 3.0, .MaxDepth = 80, .MinQuality = 0.2, .MaxAngle = 360, .MaxVelocity = 10};

} // namespace Gorvel
