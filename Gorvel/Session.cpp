#include "Gorvel/Session.h"

#include "Common/Core/NumberLocale.h"
#include "Common/Core/NumberPattern.h"
#include "Gorvel/GORVEL1.h"

namespace Gorvel {

Session::Session()
    : Core::Session(Model::Scheme) {}

void Session::InitDefaults() {
    StartDefaults(StartSpeed);
    FrictionOn = true;
    ManualMode = false;
    ExcitationPeriodText = Core::ParameterText(0.5, "#0.0#");
    DepthText = Core::ParameterText(25, "##0.0#");
    QualityText = Core::ParameterText(15, "##0.0#");
    InitAngleText = Core::ParameterText(20, "##0.0#");
    InitVelocityText = Core::ParameterText(0, "##0.0#");
    Options.CustomMaxAngle = float(Core::Pi * Core::TextValue(Core::Format(90, "##0.0")) / 180);
    Options.CustomMaxAngVelocity = float(Core::TextValue(Core::Format(1, "##0.0#")));
}

} // namespace Gorvel
