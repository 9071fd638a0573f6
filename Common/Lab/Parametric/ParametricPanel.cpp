#include "Common/Lab/Parametric/ParametricPanel.h"

#include "Common/Core/ModelBasics.h"
#include "Common/Core/NumberPattern.h"

#include <cmath>

namespace Lab {

LabelTexts ParametricCounterTexts(std::int64_t periods, double oscillations, const char* oscillationPattern) {
    return {{"Label_Time", std::to_string(periods)},
            {"Label_Osc",
             oscillationPattern ? Core::Format(oscillations, oscillationPattern) : Core::CountText(oscillations)}};
}

std::string ParametricTurningText(double degrees) {
    const double a = std::fabs(degrees);
    return Core::Format(degrees, a < 1 ? "0.0##" : a < 10 ? "0.0#" : a < 100 ? "#0.0" : "####");
}

std::string ParametricShown(const std::string& text, const char* pattern) {
    return " " + Core::Format(Core::TextValue(text), pattern).substr(0, 6);
}

} // namespace Lab
