// What the parametric-excitation program keeps around its model: the parameters as the student typed them, the
// friction switch and the manual modulation as the dialogs hold them, and the shared session (options, colours,
// last window). The model takes the values through `Model::Apply`.
#pragma once

#include "Common/Core/Session.h"

#include <string>

namespace Gorvel {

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

// The model at changed parameters (the Settings dialog, an example, the spectrum's stand-in case): the weights move
// at the half periods again.
void ApplySettings(Session& s, Model& m);
// The same for a case known periodic from its start (Model::ApplyPeriodicCase).
void ApplyPeriodicCase(Session& s, Model& m, int lookAheadPeriods);
// The weights back on their timed switches: a motion moved by hand is no more known periodic.
void EndManualMode(Session& s, Model& m);

} // namespace Gorvel
