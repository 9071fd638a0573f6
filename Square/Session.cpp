#include "Square/Session.h"

#include "Common/Core/ModelBasics.h"
#include "Square/SQUARE1.h"

namespace Square {

Session::Session()
    : DrivenSession(Model::Scheme) {
    TutorSection = 4;
}

void Session::InitDefaults() {
    InitDrivenDefaults();
    ExcitationPeriodText = Core::ParameterText(3, "0.0");
    Options.CustomMaxAngle = float(Core::Pi * Core::TextValue(Core::Format(90, "#0.0")) / 180);
    Options.CustomMaxAngVelocity = float(Core::TextValue(Core::Format(1, "0.0")));
}

} // namespace Square
