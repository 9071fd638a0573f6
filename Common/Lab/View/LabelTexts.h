// How the views write numbers and parameter texts into their labels.
#pragma once

#include "Common/Core/NumberPattern.h"

#include <cmath>
#include <initializer_list>
#include <string>

namespace Lab {

// A number pattern for the magnitudes below a limit.
struct MagnitudeBand {
    double Below;
    const char* Pattern;
};

// The value in the pattern of the first band whose limit its magnitude stays below, else in `otherwise`:
// ByMagnitude(d, {{10, "0.0#"}, {100, "#0.0"}}, "###").
inline std::string ByMagnitude(double value, std::initializer_list<MagnitudeBand> bands, const char* otherwise) {
    for (const MagnitudeBand& band : bands)
        if (std::fabs(value) < band.Below) return Core::Format(value, band.Pattern);
    return Core::Format(value, otherwise);
}

// A turning angle in degrees, as the free rotors and the pendulum show it: "###" from 100, "#0.0" from 10, else
// "0.0#".
inline std::string FreeTurningText(double degrees) {
    return ByMagnitude(degrees, {{10, "0.0#"}, {100, "#0.0"}}, "###");
}

// A parameter text as a value label shows it: its first nine characters.
inline std::string ValueText(const std::string& text) {
    return text.substr(0, 9);
}

} // namespace Lab
