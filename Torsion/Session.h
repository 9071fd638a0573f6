// What the torsion simulator keeps around its model: the shared session and the parameters as the student typed
// them, each with one leading blank, and the friction switch as the Settings dialog holds it.
#pragma once

#include "Common/Core/Session.h"
#include "Common/Lab/FreeRotor/FreeRotorControl.h"
#include "Common/Lab/FreeRotor/FreeScales.h"
#include "Torsion/ZADAZOV1.h"

#include <string>

namespace Torsion {

// The speed every window starts from, on the speed bar's scale.
inline constexpr int StartSpeed = -15;

struct Session : Core::Session {
    Session()
        : Core::Session(Model::Scheme) {}

    std::string QualityText;
    std::string InitAngleText;
    std::string InitVelocityText;
    bool FrictionOn = true;
    Lab::FreeScales Scales;

    void InitDefaults();
};

// What the windows ask to happen to the session and the model, and the maker of their physics.
using Control = Lab::FreeRotorControl<Model>;

} // namespace Torsion
