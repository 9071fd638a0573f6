// The rigid pendulum as its pictures draw it: a rod through the pivot, a bob on the rod and a short arm beyond the
// pivot, with a cross over the axle; no spring. Its deflection is measured from straight down.
#pragma once

#include "Common/Lab/Device/Device.h"

namespace Pendulum {

// The proportions of one picture's pendulum, as fractions of the rod (the device's rotor radius R).
struct PendulumLook {
    double BobFraction = 0.75; // the bob's centre
    double ArmFraction = 0.35; // the arm beyond the pivot
    double BobDivisor = 7;     // the bob's radius is R / BobDivisor
    double AxleCrossFraction = 0.25;
    double HighlightFraction = 0.7; // the radius of the bob's highlight arc, of the bob's radius
};

class PendulumShape final : public Lab::RotorShape {
public:
    constexpr explicit PendulumShape(PendulumLook look)
        : Look(look) {}

    bool ZeroDown() const override { return true; }
    void Draw(Toolkit::Canvas& canvas, const Lab::DeviceLook& device, const Lab::DeviceState& state) const override;

private:
    PendulumLook Look;
};

// The physical-system view's and the tutorial's pendulum.
inline constexpr PendulumShape LargePendulum{{}};
// The pendulum beside the charts: the time plots, the phase plane, the energies, the spectrum and the portrait.
inline constexpr PendulumShape ChartPendulum{{.HighlightFraction = 0.65}};
// The start window's pendulum, with a shorter axle cross.
inline constexpr PendulumShape TitlePendulum{{.AxleCrossFraction = 0.2}};

} // namespace Pendulum
