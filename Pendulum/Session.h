// What the pendulum's program keeps around its model: the shared session (options, colours, last window, tutorial
// section, decimal sign) and the parameters as the student typed them or a page or an example set them, each with its
// leading blank, and the friction switch as the Settings dialog holds it. The model takes their values by
// `Model::Apply`.
#pragma once

#include "Common/Core/Session.h"
#include "Common/Lab/View/TimerPace.h"
#include "Pendulum/PENDL.h"

#include <string>

namespace Pendulum {

// The pace of every animated window of the pendulum: 1 ms at the middle speed, 2 ms more for each notch slower.
inline constexpr Lab::TimerPace Pace{.Interval = 1, .PerNotch = 2};

struct Session : Core::Session {
    Session()
        : Core::Session(Model::Scheme) {}

    std::string QualityText;
    std::string InitAngleText;
    std::string InitVelocityText;
    bool FrictionOn = true;

    // The parameters and display options the program starts with.
    void InitDefaults();
};

} // namespace Pendulum
