#include "Common/Lab/Title/TitleMotion.h"

#include <cmath>

namespace Lab {

void FreeTitleMotion::Restart() {
    Angle = Start;
    AngVelocity = 0;
}

void FreeTitleMotion::Step() {
    Core::RungeKuttaStep(Angle, AngVelocity, TitleStep, [](float phi, float) { return -phi; });
}

void DrivenTitleMotion::Restart() {
    Angle = AngVelocity = RodAngle = DriveTime = 0;
}

void DrivenTitleMotion::AdvanceDrive() {
    DriveTime += TitleStep.HalfStep;
    RodAngle = Amplitude * std::sin(DriveTime);
}

void DrivenTitleMotion::Step() {
    Core::RungeKuttaStep(
        Angle, AngVelocity, TitleStep, [this](float phi, float v) { return Acceleration(phi, v); },
        [this] { AdvanceDrive(); });
}

DialMarks DrivenTitleMotion::Marks(const Core::Palette& colors) const {
    constexpr float Beyond = 0.03F;
    return {.Marks = {{Amplitude + Beyond, colors.InitMarkColor}, {-(Amplitude + Beyond), colors.InitMarkColor}}};
}

} // namespace Lab
