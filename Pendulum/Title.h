// The start window of the rigid-pendulum simulator, as data, and its animation: a pendulum swinging without friction.
#pragma once

#include "Common/Lab/Title/TitleWindow.h"

namespace Pendulum {

const Lab::TitleSpec& TitleSpec();

// phi'' = -sin phi from `start` rad at rest, ten fourth-order steps of 2 pi / 1000 per tick, so 100 ticks make one
// period of small oscillations. Without friction the swing keeps its amplitude. The dial marks the top and the bottom.
class SwingingPendulum : public Lab::TitleMotion {
public:
    static constexpr int StepsPerTick = 10;

    explicit SwingingPendulum(double start)
        : Start(start) {}
    void Restart() override;
    void Step() override;
    Lab::DeviceState State() const override { return {.Angle = Angle}; }
    Lab::DialMarks Marks(const Core::Palette& colors) const override;

    double Angle = 0, AngVelocity = 0;

private:
    double Start;
};

} // namespace Pendulum
