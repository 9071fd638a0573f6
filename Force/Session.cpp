#include "Force/Session.h"

#include "Common/Core/ModelBasics.h"
#include "Force/VIRAR1.h"

namespace Force {

Session::Session()
    : DrivenSession(Model::Scheme) {}

void Session::InitDefaults() {
    InitDrivenDefaults();
    ExcitationFrequencyText = Core::ParameterText(0.8, "0.0");
    Options.CustomMaxAngle = float(Core::RadPerDeg * Core::TextValue(Core::Format(90, "#0.0")));
    Options.CustomMaxAngVelocity = float(Core::TextValue(Core::Format(1, "#0.0")));
}

} // namespace Force
