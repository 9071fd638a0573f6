#include "Force/Session.h"

#include "Common/Core/ModelBasics.h"
#include "Common/Core/NumberLocale.h"
#include "Force/VIRAR1.h"

namespace Force {

Session::Session()
    : DrivenSession(Model::Scheme) {}

void Session::InitDefaults() {
    DecimalComma = Core::DecimalComma();
    FrictionOn = true;
    ExcitationFrequencyText = Core::ParameterText(0.8, "0.0");
    RodAmplitudeText = Core::ParameterText(25, "#0.0");
    QualityText = Core::ParameterText(15, "#0.0");
    InitAngleText = Core::ParameterText(0, "##0.0");
    InitVelocityText = Core::ParameterText(0, "#0.0");
    Options = {};
    Options.SpeedValue = -5;
    Options.CustomMaxAngle = float(Core::RadPerDeg * Core::TextValue(Core::Format(90, "#0.0")));
    Options.CustomMaxAngVelocity = float(Core::TextValue(Core::Format(1, "#0.0")));
    Options.SkipText = " 10";
    Options.SkipPeriods = 10;
}

} // namespace Force
