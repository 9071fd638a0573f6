// The start window of the parametric-resonance simulator, as data, and its small animation: the rotor whose weights
// slide sinusoidally along the rod, so that its swing grows inside the principal interval of parametric resonance.
#pragma once

#include "Common/Lab/Title/TitleWindow.h"

namespace Lintum {

const Lab::TitleSpec& TitleSpec();

// dphi/dtau = L / u^2, dL/dtau = -0.2236 phi, u = 1 + 0.115 sin tau, 40 ticks per modulation period; the weights are
// drawn at u times 0.64 of the rod. It starts at 30 degrees at rest and starts again there at the end of the first
// period in which |phi| > 5 rad.
class TitleMotion : public Lab::TitleMotion {
public:
    static constexpr int TicksPerPeriod = 40;

    void Restart() override;
    void Step() override;
    Lab::DeviceState State() const override { return {.Angle = Angle, .WeightsPos = WeightsPos}; }

    float Angle = 0, AngVelocity = 0, AngMomentum = 0;
    float Phase = 0;
    float U = 1, USq = 1; // the weights' distance and its square
    float WeightsPos = 0;
    int TitleTickCount = 0;
};

} // namespace Lintum
