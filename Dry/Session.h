// What the dry-friction simulator keeps around its model: the shared session and the parameters as the student
// typed them, each with one leading blank, and the viscous friction's switch as the Settings dialog holds it.
#pragma once

#include "Common/Core/Session.h"
#include "Common/Lab/FreeRotor/FreeRotorControl.h"
#include "Common/Lab/FreeRotor/FreeScales.h"
#include "Dry/ZOD1.h"

#include <string>

namespace Dry {

// The speed every window starts from, on the speed bar's scale.
inline constexpr int StartSpeed = -15;

struct Session : Core::Session {
    Session()
        : Core::Session(Model::Scheme) {}

    std::string DeadZoneText;
    std::string QualityText;
    std::string InitAngleText;
    std::string InitVelocityText;
    bool FrictionOn = false; // viscous friction
    Lab::FreeScales Scales;

    void InitDefaults();
};

// What the windows ask to happen to the session and the model, and the maker of their physics.
using Control = Lab::FreeRotorControl<Model>;

} // namespace Dry
