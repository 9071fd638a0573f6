// What the square-wave program keeps around its model: the shared session (options, colours, last window,
// tutorial section) and the parameters as the student typed them, with the friction switch and the tutorial's page
// within its section. The model takes their values through Model::Apply.
#pragma once

#include "Common/Core/Session.h"

#include <string>

namespace Square {

struct Session : Core::Session {
    Session(); // the tutorial opens on its fourth section

    std::string ExcitationPeriodText;
    std::string RodAmplitudeText;
    std::string QualityText;
    std::string InitAngleText;
    std::string InitVelocityText;
    bool FrictionOn = true;
    int TutorSubPage = 1; // the page within TutorSection

    // The texts and options the program starts with.
    void InitDefaults();
};

} // namespace Square
