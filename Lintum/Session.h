// What the parametric-resonance program keeps around its model: the parameters as the student typed them, the
// friction switch as the Settings dialog holds it, and the shared session (options, colours, last window). The
// model takes the values through `Model::Apply`.
#pragma once

#include "Common/Core/Session.h"

#include <string>

namespace Lab {
template <class Model>
class ParametricControl;
} // namespace Lab

namespace Lintum {

// The speed every window starts from, on the speed bar's scale.
inline constexpr int StartSpeed = -2;

struct Session : Core::Session {
    Session();

    std::string ExcitationPeriodText;
    std::string DepthText;
    std::string QualityText;
    std::string InitAngleText;
    std::string InitVelocityText;
    bool FrictionOn = true;

    // The texts and options the program starts with.
    void InitDefaults();
};

struct Model;
// What the windows ask to happen to the session and the model.
using Control = Lab::ParametricControl<Model>;

} // namespace Lintum
