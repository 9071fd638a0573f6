// The start window of the parametric-excitation simulator, as data, and its small animation: the rotor with two
// weights that jump out and in every half period, so that its swing grows by parametric resonance.
#pragma once

#include "Common/Lab/Title/TitleWindow.h"

namespace Gorvel {

const Lab::TitleSpec& TitleSpec();

// phi'' = -T^2 (J0/J) phi with T = 0.528 and a depth of 30 %: the weights are out (J = 1.3 J0) in the first half of
// each 80-tick period and in (J = 0.7 J0) in the second; at each jump the angular momentum is kept. It starts at
// 40 degrees with velocity -0.363 and starts again there at the end of the first period in which |phi| > pi.
class TitleMotion : public Lab::TitleMotion {
public:
    static constexpr int TicksPerPeriod = 80;
    static constexpr float WeightsOut = 0.8F, WeightsIn = 0.55F;

    void Restart() override;
    void Step() override;
    Lab::DeviceState State() const override { return {.Angle = Angle, .WeightsPos = WeightsPos}; }

    float Angle = 0, AngVelocity = 0;
    float InverseInertia = 0;
    float WeightsPos = WeightsOut;
    bool WeightsAreOut = true;
    int TitleTickCount = 0;

private:
    void Toggle();
};

} // namespace Gorvel
