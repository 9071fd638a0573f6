// What the programs of the driven pair keep around their models besides the shared session: the rod's amplitude, the
// quality factor and the initial conditions as the student typed them, the friction switch and the tutorial's page
// within its section. Each simulator's session adds the text of its drive (a frequency or a period) and the defaults.
#pragma once

#include "Common/Core/Session.h"

#include <string>

namespace Lab {

struct DrivenSession : Core::Session {
    using Core::Session::Session;

    std::string RodAmplitudeText;
    std::string QualityText;
    std::string InitAngleText;
    std::string InitVelocityText;
    bool FrictionOn = true;
    int TutorSubPage = 1; // the page within TutorSection
};

} // namespace Lab
