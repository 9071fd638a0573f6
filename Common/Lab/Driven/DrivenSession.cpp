#include "Common/Lab/Driven/DrivenSession.h"

#include "Common/Core/ModelBasics.h"
#include "Common/Core/NumberLocale.h"

namespace Lab {

void DrivenSession::InitDrivenDefaults() {
    StartDefaults(DrivenStartSpeed);
    FrictionOn = true;
    RodAmplitudeText = Core::ParameterText(25, "#0.0");
    QualityText = Core::ParameterText(15, "#0.0");
    InitAngleText = Core::ParameterText(0, "##0.0");
    InitVelocityText = Core::ParameterText(0, "#0.0");
}

} // namespace Lab
