#include "Dry/Session.h"

#include "Common/Core/ModelBasics.h"
#include "Common/Core/NumberLocale.h"

namespace Dry {

void Session::InitDefaults() {
    StartDefaults(StartSpeed, 4);
    FrictionOn = false;
    DeadZoneText = Core::ParameterText(15, "00.0");
    QualityText = Core::ParameterText(18.12, "00.00");
    InitAngleText = Core::ParameterText(155, "000.0");
    InitVelocityText = Core::ParameterText(0, "0.0");
    Options.CustomMaxAngle = float(Core::RadPerDeg * Core::TextValue(Core::ParameterText(155, "000")));
    Options.CustomMaxAngVelocity = 2.0F;
}

} // namespace Dry
