// What the programs of the driven pair keep around their models besides the shared session: the rod's amplitude, the
// quality factor and the initial conditions as the student typed them, the friction switch and the tutorial's page
// within its section. Each simulator's session adds the text of its drive (a frequency or a period) and the defaults.
#pragma once

#include "Common/Core/Session.h"

#include <string>

namespace Lab {

// The speed every window of the driven pair starts from, on the speed bar's scale.
inline constexpr int DrivenStartSpeed = -5;

struct DrivenSession : Core::Session {
    using Core::Session::Session;

    std::string RodAmplitudeText;
    std::string QualityText;
    std::string InitAngleText;
    std::string InitVelocityText;
    bool FrictionOn = true;
    int TutorSubPage = 1; // the page within TutorSection

    // The defaults both programs start with: the desktop's decimal sign, friction, a rod of 25 degrees, Q 15, a start
    // at rest at 0, the options at their own defaults with the speed five steps slow. The custom maxima and the
    // drive's text are each program's.
    void InitDrivenDefaults();
};

} // namespace Lab
