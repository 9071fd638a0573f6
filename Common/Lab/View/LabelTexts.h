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

// The value in the pattern, with as many more decimals (up to six) as it needs to show a significant digit; a zero
// shows "0". A read-out or a scale's label that is not zero never reads blank or 0.
inline std::string SignificantText(double value, const char* pattern) {
    if (value == 0) return "0";
    auto significant = [](const std::string& text) {
        for (char c : text)
            if (c >= '1' && c <= '9') return true;
        return false;
    };
    std::string text = Core::Format(value, pattern);
    std::string more = "0.0";
    for (int i = 0; i < 6 && !significant(text); ++i, more += '#') text = Core::Format(value, more + "#");
    return text;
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
