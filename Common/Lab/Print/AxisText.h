// The numbers at the edges of printed frames, with the pattern chosen by magnitude.
#pragma once

#include <string>

namespace Lab {

// `belowTen` ("0.0#") below 10, "#0.0" below 100, "000" below 1000 (with `withHundreds`), else nothing; `negative`
// puts a minus sign before it.
std::string AxisText(double magnitude, bool negative, bool withHundreds = true, const char* belowTen = "0.0#");

} // namespace Lab
