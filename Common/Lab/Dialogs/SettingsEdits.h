// What a Settings dialog edits: a copy of the session's parameter texts in the order of its page (properties,
// quality, initial conditions) and of the friction switch, which the control takes on OK.
#pragma once

#include "Common/Core/ModelBasics.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Lab {

struct SettingsEdits {
    std::vector<std::string> Texts;
    bool FrictionOn = false;
    double Value(std::size_t row) const { return Core::TextValue(Texts.at(row)); }

    bool operator==(const SettingsEdits&) const = default;
};

} // namespace Lab
