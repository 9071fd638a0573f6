#include "Torsion/Session.h"

#include "Common/Core/ModelBasics.h"
#include "Common/Core/NumberLocale.h"

namespace Torsion {

void Session::InitDefaults() {
    StartDefaults(StartSpeed);
    FrictionOn = true;
    QualityText = Core::ParameterText(18.12, "#0.0#");
    InitAngleText = Core::ParameterText(155, "##0.0");
    InitVelocityText = Core::ParameterText(0, "0.0");
    Options.CustomMaxAngle = float(155 * Core::RadPerDeg);
    Options.CustomMaxAngVelocity = 2.0F;
}

} // namespace Torsion
