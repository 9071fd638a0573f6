// The two custom maxima of the Options dialogs: most simulators take them from 0.5 to 360 degrees and from 0.1 to 10
// units, on bars of 5 .. 3600 and 10 .. 10000; a simulator changes what is its own.
#pragma once

#include "Common/Lab/Dialogs/OptionsDialog.h"

#include <string_view>

namespace Lab {

// A simulator with another highest angle gives its own range text and refusal.
MaximumRow MaxAngleRow(double highest = 360, int barMax = 3600, std::string_view rangeText = {});
MaximumRow MaxVelocityRow(int barMin = 10, std::string_view rangeText = {});

// The OK refusals of the two maxima.
Core::BoxText TooLargeMaxAngle(std::string_view text, std::string_view title = "Warning!");
Core::BoxText TooLargeMaxVelocity(std::string_view text, std::string_view title = "Warning!");

} // namespace Lab
