#include "Square/Session.h"

#include "Common/Core/ModelBasics.h"
#include "Common/Core/NumberLocale.h"
#include "Square/SQUARE1.h"

namespace Square {

Session::Session()
    : DrivenSession(Model::Scheme) {
    TutorSection = 4;
}

void Session::InitDefaults() {
    DecimalComma = Core::DecimalComma();
    FrictionOn = true;
    ExcitationPeriodText = Core::ParameterText(3, "0.0");
    RodAmplitudeText = Core::ParameterText(25, "#0.0");
    QualityText = Core::ParameterText(15, "#0.0");
    InitAngleText = Core::ParameterText(0, "##0.0");
    InitVelocityText = Core::ParameterText(0, "#0.0");
    Options = {};
    Options.SpeedValue = -5;
    Options.CustomMaxAngle = float(Core::Pi * Core::TextValue(Core::Format(90, "#0.0")) / 180);
    Options.CustomMaxAngVelocity = float(Core::TextValue(Core::Format(1, "0.0")));
    Options.SkipText = " 10";
    Options.SkipPeriods = 10;
}

} // namespace Square
