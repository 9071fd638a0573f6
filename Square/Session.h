// What the square-wave program keeps around its model: the driven pair's session with the text of its drive
// and the defaults. The model takes their values through Model::Apply.
#pragma once

#include "Common/Lab/Driven/DrivenSession.h"

#include <string>

namespace Square {

struct Session : Lab::DrivenSession {
    Session(); // the tutorial opens on its fourth section

    std::string ExcitationPeriodText;

    // The texts and options the program starts with.
    void InitDefaults();
};

} // namespace Square
