#include "Common/Lab/Device/Device.h"

#include "Common/Core/Rounding.h"
#include "Common/Toolkit/Look.h"
#include "Common/Toolkit/Picture.h"

#include <QPointF>

#include <algorithm>
#include <array>
#include <cmath>

namespace Lab {

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr int SpringSegments = 31;
constexpr int DialTicks = 36;
const QColor DeadZoneRed(255, 0, 0);

int Rnd(double x) {
    return Core::RoundToInt(x);
}

QColor C(Core::Color color) {
    return Toolkit::Bgr(color);
}

// A point at radius r in the dial direction a (clockwise from the top).
QPointF At(double r, double a) {
    return {r * std::sin(a), r * std::cos(a)};
}

QPointF Rounded(QPointF p) {
    return {double(Rnd(p.x())), double(Rnd(p.y()))};
}

void Radial(Toolkit::Canvas& canvas, double angle, double from, double to, const QColor& color, double width) {
    const QPointF a = At(from, angle), b = At(to, angle);
    canvas.Line(a.x(), a.y(), b.x(), b.y(), color, width);
}

} // namespace

DeviceRadii DeviceRadii::For(const DeviceGeometry& g, int pictureHeight) {
    DeviceRadii r;
    const int half = Rnd(pictureHeight / 2.0);
    r.Rotor = Rnd(2 * half / g.RotorDivisor);
    const double rotor = r.Rotor;
    r.DialInner = Rnd(7 * rotor / 6);
    r.DialOuter = Rnd(g.DialOuterFactor * rotor);
    r.Hub = Rnd(rotor / g.HubDivisor);
    r.NeedleTail = Rnd(rotor / g.NeedleTailDivisor);
    r.ArrowHalfWidth = Rnd(rotor / g.ArrowHalfWidthDivisor);
    r.Ring = Rnd(rotor / g.RingDivisor);
    r.Arc = Rnd(g.ArcFraction * r.Ring);
    r.SpringOuter = Rnd(rotor / g.SpringOuterDivisor);
    r.SpringInner = Rnd(rotor / g.SpringInnerDivisor);
    return r;
}

Device::Device(Toolkit::Picture& picture, const DeviceGeometry& geometry)
    : Pic(picture)
    , Geometry(geometry) {
    // Origin at the centre, y up, one unit a pixel, so that whole coordinates fall on pixel centres.
    const QSize size = Pic.sizeHint();
    const int a = Rnd(size.width() / 2.0), c = Rnd(size.height() / 2.0);
    Pic.SetScale(-a, c, size.width() - a, c - size.height());
    R = DeviceRadii::For(Geometry, size.height());
}

void Device::DrawDial(const Core::Palette& colors, const Core::DisplayOptions& options, const DialMarks& marks,
                      const DeviceState& state) {
    Colors = colors;
    Options = options;
    Pic.SetBackColor(C(colors.DialBackColor));
    Pic.ClearImage();
    Toolkit::Canvas& canvas = Pic.Image();
    const double width = options.ThinLines ? 1 : 2;

    if (marks.DeadZone > 0) {
        // A band of concentric red arcs about the zero mark, bounded by two arcs and two radial lines.
        const double from = Pi / 2 - marks.DeadZone, to = Pi / 2 + marks.DeadZone;
        for (int i = R.Rotor + 3; i <= R.DialInner - 1; i += 2) canvas.Arc(0, 0, i, from, to, DeadZoneRed, width);
        canvas.Arc(0, 0, R.Rotor + 2, from, to, C(colors.RotorColor), width);
        canvas.Arc(0, 0, R.DialInner, from, to, C(colors.RotorColor), width);
        Radial(canvas, marks.DeadZone, R.Rotor, R.DialOuter, C(colors.RotorColor), width);
        Radial(canvas, -marks.DeadZone, R.Rotor, R.DialOuter, C(colors.RotorColor), width);
    }
    for (int k = 1; k < DialTicks; ++k) {
        if (k % 3 != 0) Radial(canvas, k * Pi / 18, R.Rotor, R.DialInner, C(colors.MinorTickColor), width);
    }
    for (int k = 0; k < DialTicks; k += 3)
        Radial(canvas, k * Pi / 18, R.Rotor, R.DialOuter, C(colors.MajorTickColor), width);
    if (marks.DeadZone > 0 && Geometry.DeadZoneLinesOverTicks) {
        Radial(canvas, marks.DeadZone, R.Rotor, R.DialOuter, C(colors.RotorColor), width);
        Radial(canvas, -marks.DeadZone, R.Rotor, R.DialOuter, C(colors.RotorColor), width);
    }

    const double zeroWidth = Geometry.ZeroMarkWidth > 0 ? Geometry.ZeroMarkWidth : width;
    canvas.Line(0, R.Rotor, 0, R.DialOuter + Geometry.ZeroMarkExtra, C(colors.MajorTickColor), zeroWidth);
    const bool fromBottom = MeasuredFromBottom(Geometry);
    if (fromBottom) canvas.Line(0, -R.Rotor, 0, -R.DialOuter, C(colors.MajorTickColor), zeroWidth);

    for (const DialMark& mark : marks.Marks) {
        const double a = fromBottom ? Pi - mark.Angle : mark.Angle;
        Radial(canvas, a, R.Rotor, R.DialOuter, C(mark.Color), 1);
    }

    const double axle = std::floor(R.Hub / Geometry.AxleDivisor) + Geometry.AxleOffset;
    canvas.Circle(0, 0, R.Hub, C(colors.HubColor));
    if (axle > 0) canvas.Circle(0, 0, axle, C(colors.RotorColor));
    if (!options.ThinLines && Geometry.ThickAxleRing) canvas.Circle(0, 0, axle + 1, C(colors.RotorColor));
    for (const AxleCircle& more : Geometry.ThickCircles) {
        if (options.ThinLines || more.Divisor <= 0) continue;
        canvas.Circle(0, 0, R.Hub / more.Divisor + more.Offset,
                      C(more.HubColored ? colors.HubColor : colors.RotorColor));
    }
    DrawMoving(state);
}

void Device::DrawMoving(const DeviceState& state) {
    Last = state;
    Pic.ClearOverlay();
    Toolkit::Canvas& canvas = Pic.Overlay();
    if (Geometry.Shape != nullptr) {
        Geometry.Shape->Draw(canvas, {.Geometry = Geometry, .Radii = R, .Colors = Colors, .Options = Options}, state);
        return;
    }
    switch (Geometry.Rotor) {
    case RotorKind::Needle:
        if (Options.OneSidedNeedle)
            DrawNeedle(canvas, state.Angle);
        else
            DrawBar(canvas, state.Angle, Geometry.RingPosition);
        break;
    case RotorKind::Weighted:
        DrawBar(canvas, state.Angle, state.WeightsPos);
        break;
    }
    if (Geometry.Holder == HolderKind::Rod) {
        DrawRod(canvas, state.RodAngle);
    } else {
        canvas.Line(0, R.SpringOuter, 0, 2 * R.SpringOuter, C(Colors.HubColor), Options.ThinLines ? 1 : 2);
    }
    DrawSpring(canvas, state.Angle, Geometry.Holder == HolderKind::Rod ? state.RodAngle : 0);
}

void Device::DrawNeedle(Toolkit::Canvas& canvas, double angle) const {
    const double s = float(std::sin(angle)), c = float(std::cos(angle));
    const QPointF tail(Rnd(-R.NeedleTail * s), Rnd(-R.NeedleTail * c));
    const QPointF tip(Rnd(R.Rotor * s), Rnd(R.Rotor * c));
    const double w = R.ArrowHalfWidth;
    const QPointF b1(Rnd(tail.x() - w * c), Rnd(tail.y() + w * s));
    const QPointF b2(Rnd(tail.x() + w * c), Rnd(tail.y() - w * s));
    const std::array<QPointF, 4> outline{b1, tip, b2, b1};
    canvas.Polyline(outline, C(Colors.RotorColor));
}

void Device::DrawBar(Toolkit::Canvas& canvas, double angle, double ringPosition) const {
    const QPointF end = Rounded(At(R.Rotor, angle));
    const QPointF ring = Rounded(end * ringPosition);
    const QPointF start = Rounded(At(R.Hub + Geometry.BarStartExtra, angle));
    const QColor rotor = C(Colors.RotorColor);
    canvas.Line(start.x(), start.y(), end.x(), end.y(), rotor);
    canvas.Line(-start.x(), -start.y(), -end.x(), -end.y(), rotor);
    const QColor fill1 = C(Colors.RotorFillColor1), fill2 = C(Colors.RotorFillColor2);
    canvas.Circle(ring.x(), ring.y(), R.Ring, fill1);
    canvas.Circle(-ring.x(), -ring.y(), R.Ring, fill2);
    if (Geometry.DoubleRing) {
        canvas.Circle(ring.x(), ring.y(), R.Ring + 1, fill1);
        canvas.Circle(-ring.x(), -ring.y(), R.Ring + 1, fill2);
    }
    canvas.Arc(ring.x(), ring.y(), R.Arc, Pi / 2, 4 * Pi / 3, rotor);
    canvas.Arc(-ring.x(), -ring.y(), R.Arc, Pi / 2, 4 * Pi / 3, rotor);
}

void Device::DrawRod(Toolkit::Canvas& canvas, double rodAngle) const {
    const QColor hub = C(Colors.HubColor);
    const QPointF a = Rounded(At(R.Hub + Geometry.BarStartExtra, rodAngle)), b = Rounded(At(R.Rotor, rodAngle));
    const QPointF c = Rounded(At(R.DialInner, rodAngle)), d = Rounded(At(R.DialOuter, rodAngle));
    canvas.Line(c.x(), c.y(), d.x(), d.y(), hub);
    canvas.Line(a.x(), a.y(), b.x(), b.y(), hub);
}

void Device::DrawSpring(Toolkit::Canvas& canvas, double angle, double rodAngle) const {
    std::array<QPointF, SpringSegments + 1> points;
    float theta = float(rodAngle);
    float rho = float(R.SpringOuter);
    const float step = float(R.SpringOuter - R.SpringInner) / SpringSegments;
    const float turn = float((4 * Pi + angle - rodAngle) / SpringSegments);
    points[0] = Rounded(At(rho, theta));
    for (int i = 1; i <= SpringSegments; ++i) {
        theta += turn;
        rho -= step;
        points[size_t(i)] = Rounded(At(rho, theta));
    }
    const QColor spring = C(Colors.SpringColor);
    canvas.Polyline(points, spring);
    if (Geometry.Holder == HolderKind::Rod) {
        canvas.Circle(points.front().x(), points.front().y(), 3, spring);
        canvas.Circle(points.back().x(), points.back().y(), 3, spring);
    }
}

} // namespace Lab
