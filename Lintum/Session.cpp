#include "Lintum/Session.h"

#include "Common/Core/NumberLocale.h"
#include "Common/Core/NumberPattern.h"
#include "Lintum/LINTUMO1.h"

namespace Lintum {

Session::Session()
    : Core::Session(Model::Scheme) {}

void Session::InitDefaults() {
    StartDefaults(StartSpeed);
    FrictionOn = true;
    ExcitationPeriodText = Core::ParameterText(0.5, "0.0");
    DepthText = Core::ParameterText(25, "##0.0#");
    QualityText = Core::ParameterText(15, "##0.0#");
    InitAngleText = Core::ParameterText(20, "##0.0#");
    InitVelocityText = Core::ParameterText(0, "##0.0#");
    Options.CustomMaxAngle = float(Core::Pi / 180 * Core::TextValue(Core::ParameterText(90, "##0.0")));
    Options.CustomMaxAngVelocity = float(Core::TextValue(Core::Format(1, "##0.0#")));
}

} // namespace Lintum
