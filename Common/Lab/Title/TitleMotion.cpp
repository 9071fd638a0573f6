#include "Common/Lab/Title/TitleMotion.h"

#include <cmath>

namespace Lab {

namespace {

constexpr float H = float(2 * 3.14159265358979323846 / TitleStepsPerPeriod);
constexpr float HalfH = H / 2;
constexpr float QuarterHSq = HalfH * HalfH;
constexpr float HalfHSq = H * H / 2;
constexpr float SixthH = H / 6;

} // namespace

void FreeTitleMotion::Restart() {
    Angle = Start;
    AngVelocity = 0;
}

void FreeTitleMotion::Step() {
    const float phi = Angle, v = AngVelocity;
    const float a1 = -phi;
    const float a2 = -(phi + v * HalfH);
    const float a3 = -(phi + v * HalfH + a1 * QuarterHSq);
    const float a4 = -(phi + v * H + a2 * HalfHSq);
    Angle = phi + (v + (a1 + a2 + a3) * SixthH) * H;
    AngVelocity = v + (a1 + 2 * a2 + 2 * a3 + a4) * SixthH;
}

void DrivenTitleMotion::Restart() {
    Angle = AngVelocity = RodAngle = DriveTime = 0;
}

void DrivenTitleMotion::Step() {
    const float phi = Angle, v = AngVelocity;
    const float a1 = Acceleration(phi, v);
    DriveTime += HalfH;
    RodAngle = Amplitude * std::sin(DriveTime);
    const float a2 = Acceleration(phi + v * HalfH, v + a1 * HalfH);
    const float a3 = Acceleration(phi + v * HalfH + a1 * QuarterHSq, v + a2 * HalfH);
    DriveTime += HalfH;
    RodAngle = Amplitude * std::sin(DriveTime);
    const float a4 = Acceleration(phi + v * H + a2 * HalfHSq, v + a3 * H);
    Angle = phi + (v + (a1 + a2 + a3) * SixthH) * H;
    AngVelocity = v + (a1 + 2 * a2 + 2 * a3 + a4) / 6 * H;
}

DialMarks DrivenTitleMotion::Marks(const Core::Palette& colors) const {
    constexpr float Beyond = 0.03F;
    return {.Marks = {{Amplitude + Beyond, colors.InitMarkColor}, {-(Amplitude + Beyond), colors.InitMarkColor}}};
}

} // namespace Lab
