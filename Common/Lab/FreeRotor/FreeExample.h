// A prepared example of a free rotor's views, chosen from their Examples menu: the text of its box, the parameter
// values with the patterns their texts are written in, and the time scale it shows.
#pragma once

#include "Common/Core/BoxText.h"
#include "Common/Core/DisplayOptions.h"
#include "Common/Core/ModelBasics.h"

#include <span>

namespace Lab {

struct FreeExample {
    const char* Prompt = nullptr;
    double DeadZone = 0; // for a model with a dead zone; written only with a pattern
    const char* DeadZonePattern = nullptr;
    double Quality = 0;
    const char* QualityPattern = nullptr;
    bool Friction = false;
    double Angle = 0; // degrees
    const char* AnglePattern = nullptr;
    double Velocity = 0; // natural units
    const char* VelocityPattern = nullptr;
    int Periods = 0;       // the time scale
    bool AutoScale = true; // the example sets automatic scales; else the scale mode stays
};

// The box of the example at `index` of a view's table, empty past its end.
inline Core::BoxText FreeExamplePrompt(std::span<const FreeExample> examples, int index) {
    Core::BoxText prompt;
    if (index >= 0 && size_t(index) < examples.size()) prompt.Text = examples[size_t(index)].Prompt;
    return prompt;
}

} // namespace Lab
