#include "Common/Lab/Parametric/ParametricPanel.h"

#include "Common/Core/ModelBasics.h"
#include "Common/Core/NumberPattern.h"

#include <cmath>

namespace Lab {

LabelTexts ParametricPanelTexts(const ParametricLabels& labels, const ParametricValues& values) {
    LabelTexts texts;
    if (values.FrictionOn) {
        texts.emplace_back(labels.QualityName, labels.QualityCaption);
        texts.emplace_back(labels.QualityValue, values.Quality);
    } else {
        texts.emplace_back(labels.QualityName, labels.NoFriction);
        texts.emplace_back(labels.QualityValue, labels.QualityOff);
    }
    texts.emplace_back(labels.Period, values.Period);
    texts.emplace_back(labels.Depth, values.Depth);
    texts.emplace_back(labels.Angle, values.Angle);
    texts.emplace_back(labels.Velocity, values.Velocity);
    return texts;
}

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
