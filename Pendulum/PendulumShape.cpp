#include "Pendulum/PendulumShape.h"

#include "Common/Core/Rounding.h"
#include "Common/Toolkit/Look.h"
#include "Common/Toolkit/Picture.h"

#include <QPointF>

#include <algorithm>
#include <cmath>

namespace Pendulum {

namespace {

constexpr double Pi = 3.14159265358979323846;

int Rnd(double x) {
    return Core::RoundToInt(x);
}

QPointF Rounded(QPointF p) {
    return {double(Rnd(p.x())), double(Rnd(p.y()))};
}

} // namespace

void PendulumShape::Draw(Toolkit::Canvas& canvas, const Lab::DeviceLook& device, const Lab::DeviceState& state) const {
    const Lab::DeviceRadii& r = device.Radii;
    const Core::Palette& colors = device.Colors;
    const double s = std::sin(state.Angle), c = -std::cos(state.Angle);
    const QPointF end(Rnd(r.Rotor * s), Rnd(r.Rotor * c));
    const QPointF bob = Rounded(end * Look.BobFraction);
    const QPointF arm = Rounded(end * -Look.ArmFraction);
    const double rho = r.Hub + device.Geometry.BarStartExtra;
    const QPointF edge(Rnd(rho * s), Rnd(rho * c));
    const QColor rotor = Toolkit::Bgr(colors.RotorColor), fill = Toolkit::Bgr(colors.RotorFillColor1),
                 hub = Toolkit::Bgr(colors.HubColor);
    const int bobRadius = Rnd(r.Rotor / Look.BobDivisor);
    // The bob hides the dial behind it, not the rod, which runs through it to its end.
    canvas.Disc(bob.x(), bob.y(), bobRadius, Toolkit::Bgr(colors.DialBackColor));
    canvas.Line(edge.x(), edge.y(), end.x(), end.y(), rotor);
    canvas.Line(-edge.x(), -edge.y(), arm.x(), arm.y(), rotor);
    canvas.Circle(bob.x(), bob.y(), bobRadius + 1, fill);
    canvas.Circle(bob.x(), bob.y(), bobRadius, fill);
    canvas.Arc(bob.x(), bob.y(), Rnd(Look.HighlightFraction * bobRadius), Pi / 2, 4 * Pi / 3, rotor);
    const double cross = std::max(r.Hub + 1, Rnd(Look.AxleCrossFraction * r.Rotor));
    canvas.Line(-r.Hub, 0, -cross, 0, hub);
    canvas.Line(r.Hub, 0, cross, 0, hub);
    canvas.Line(0, -r.Hub, 0, -cross, hub);
    canvas.Line(0, r.Hub, 0, cross, hub);
}

} // namespace Pendulum
