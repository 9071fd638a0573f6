// How the views of the pendulums with a modulated moment of inertia write their values: the counters under the
// panel, a typed parameter and a turning angle. The rows beside the picture are stated in ParametricRows.h.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Lab {

using LabelTexts = std::vector<std::pair<const char*, std::string>>;

// The counters under the panel: whole modulation periods and the natural oscillations, in the simulator's pattern
// ("##0.0": "7.0") or, without one, by the default conversion ("7", "7.5", ".5").
LabelTexts ParametricCounterTexts(std::int64_t periods, double oscillations, const char* oscillationPattern);

// A parameter text as the value labels show it: one blank and the first six characters of the formatted number.
std::string ParametricShown(const std::string& text, const char* pattern);

// A turning angle in degrees as the views show it: "0.0##" below 1, "0.0#" below 10, "#0.0" below 100, else "####".
std::string ParametricTurningText(double degrees);

} // namespace Lab
