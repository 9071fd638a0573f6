// What the parametric-excitation program keeps around its model: the parameters as the student typed them, the
// friction switch and the manual modulation as the dialogs hold them, and the shared session (options, colours,
// last window). The model takes the values through `Model::Apply`.
#pragma once

#include "Common/Core/Session.h"

#include <string>

namespace Lab {
template <class Model>
class ParametricControl;
} // namespace Lab

namespace Gorvel {

// The speed every window starts from, on the speed bar's scale.
inline constexpr int StartSpeed = -10;

struct Session : Core::Session {
    Session();

    std::string ExcitationPeriodText;
    std::string DepthText;
    std::string QualityText;
    std::string InitAngleText;
    std::string InitVelocityText;
    bool FrictionOn = true;
    // The weights move only by hand, not at the half periods.
    bool ManualMode = false;

    // The texts and options the program starts with.
    void InitDefaults();
};

struct Model;
// What the windows ask to happen to the session and the model.
using Control = Lab::ParametricControl<Model>;

} // namespace Gorvel
