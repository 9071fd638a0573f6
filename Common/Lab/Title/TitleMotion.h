// The small animation of a start window: a device that moves by itself while the window is active. Each start
// window restarts it at every activation and steps it once per tick; single precision and a fixed step of 2 pi / 100,
// so 100 ticks make one period of the motion. A motion states its equation only: it steps by Core's one
// Runge-Kutta step, in single precision.
#pragma once

#include "Common/Core/RungeKutta.h"
#include "Common/Lab/Device/Device.h"

namespace Lab {

class TitleMotion {
public:
    virtual ~TitleMotion() = default;
    virtual void Restart() = 0;
    virtual void Step() = 0;
    virtual DeviceState State() const = 0;
    // Marks on the dial beyond the ticks.
    virtual DialMarks Marks(const Core::Palette& /*colors*/) const { return {}; }
};

inline constexpr int TitleStepsPerPeriod = 100;
inline constexpr auto TitleStep =
    Core::StepConstantsOf<float>::For(float(2 * 3.14159265358979323846 / TitleStepsPerPeriod));

// A rotor swinging without friction, phi'' = -phi, from `start` rad at rest.
class FreeTitleMotion : public TitleMotion {
public:
    explicit FreeTitleMotion(float start)
        : Start(start) {}
    void Restart() override;
    void Step() override;
    DeviceState State() const override { return {.Angle = Angle}; }

    float Angle = 0, AngVelocity = 0;

private:
    float Start;
};

// A rotor driven through its spring by a rod that swings sinusoidally with `amplitude` rad, from rest with the rod at
// zero: phi'' = -1.3 (phi - psi) - 0.02 phi', psi = amplitude sin t. Its dial marks the rod's extremes.
class DrivenTitleMotion : public TitleMotion {
public:
    explicit DrivenTitleMotion(float amplitude)
        : Amplitude(amplitude) {}
    void Restart() override;
    void Step() override;
    DeviceState State() const override { return {.Angle = Angle, .RodAngle = RodAngle}; }
    DialMarks Marks(const Core::Palette& colors) const override;

    float Angle = 0, AngVelocity = 0, RodAngle = 0, DriveTime = 0;

private:
    float Acceleration(float angle, float velocity) const { return -1.3F * (angle - RodAngle) - 0.02F * velocity; }
    // The rod half a step on, before the second and the fourth stage of a step.
    void AdvanceDrive();
    float Amplitude;
};

} // namespace Lab
