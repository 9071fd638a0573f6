// The values the views of the pendulums with a modulated moment of inertia show beside their pictures: the period
// and depth of the modulation, the quality factor (or none without friction) and the initial deflection and
// velocity, and under them the time and the oscillations counted. Each view names its labels and writes the values
// in its own patterns; the rule for friction and the counters are the same in every view.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Lab {

struct ParametricLabels {
    const char* QualityName = "Label_Q_Name"; // " Quality Factor Q:" or " No friction"
    const char* QualityValue = "Label_Quality";
    const char* QualityCaption = " Quality Factor Q:";
    const char* NoFriction = " No friction";
    const char* QualityOff = ""; // what the value label shows without friction
    const char* Period = "Label_Frequency";
    const char* Depth = "Label_Amplitude";
    const char* Angle = "Label_Angle";
    const char* Velocity = "Label_Velocity";
};

// The texts as the view writes them; Quality is shown only with friction.
struct ParametricValues {
    bool FrictionOn = false;
    std::string Quality, Period, Depth, Angle, Velocity;
};

using LabelTexts = std::vector<std::pair<const char*, std::string>>;

// The labels and their texts, in the order they are written.
LabelTexts ParametricPanelTexts(const ParametricLabels& labels, const ParametricValues& values);

// The counters under the panel: whole modulation periods and the natural oscillations, in the simulator's pattern
// ("##0.0": "7.0") or, without one, by the default conversion ("7", "7.5", ".5").
LabelTexts ParametricCounterTexts(std::int64_t periods, double oscillations, const char* oscillationPattern);

// A parameter text as the value labels show it: one blank and the first six characters of the formatted number.
std::string ParametricShown(const std::string& text, const char* pattern);

// A turning angle in degrees as the views show it: "0.0##" below 1, "0.0#" below 10, "#0.0" below 100, else "####".
std::string ParametricTurningText(double degrees);

} // namespace Lab
