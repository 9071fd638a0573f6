#include "Common/Lab/Phase/PhasePlane.h"

#include "Common/Core/ModelBasics.h"
#include "Common/Core/Rounding.h"
#include "Common/Lab/Plots/StripChart.h"

#include <cmath>
#include <vector>

namespace Lab {

PhasePlane::PhasePlane(QWidget* parent, const char* name, QSize size)
    : Pic(new Toolkit::Picture(parent, name, size)) {}

void PhasePlane::Layout(int halfWidth, int halfHeight) {
    HalfW = halfWidth;
    HalfH = halfHeight;
    Pic->Resize(QSize(2 * halfWidth + 1, 2 * halfHeight + 1));
    // One unit per pixel, whole coordinates on pixel centres.
    Pic->SetScale(-halfWidth, halfHeight, halfWidth + 1, -halfHeight - 1);
}

void PhasePlane::SetScales(double pxPerRad, double pxPerVel) {
    PerRad = pxPerRad;
    PerVel = pxPerVel;
}

QPointF PhasePlane::PixelOf(double angle, double velocity) const {
    return {Lab::PixelOf(angle * PerRad), Lab::PixelOf(velocity * PerVel)};
}

void PhasePlane::Clear(const QColor& back) {
    Pic->SetBackColor(back);
    Pic->ClearImage();
    Pic->ClearOverlay();
}

void PhasePlane::Axes(const QColor& axis, const QColor& grid, const QColor& half) {
    Toolkit::Canvas& c = Pic->Image();
    c.Line(-HalfW, 0, HalfW, 0, axis);
    c.Line(0, -HalfH, 0, HalfH, axis);
    const double x = HalfW / 2.0, y = HalfH / 2.0;
    c.Line(-HalfW, y, HalfW, y, half, 1, Qt::DotLine);
    c.Line(-HalfW, -y, HalfW, -y, half, 1, Qt::DotLine);
    c.Line(x, -HalfH, x, HalfH, grid, 1, Qt::DotLine);
    c.Line(-x, -HalfH, -x, HalfH, grid, 1, Qt::DotLine);
}

void PhasePlane::Start(double angle, double velocity) {
    Previous = PixelOf(angle, velocity);
}

void PhasePlane::Segment(double angle, double velocity, const QColor& color, double width) {
    const QPointF next = PixelOf(angle, velocity);
    Pic->Image().Line(Previous.x(), Previous.y(), next.x(), next.y(), color, width);
    Previous = next;
}

void PhasePlane::Mark(double angle, double velocity, const QColor& color, double width) {
    const QPointF p = PixelOf(angle, velocity);
    if (width <= 1)
        Pic->Image().Point(p.x(), p.y(), color);
    else
        Pic->Image().Disc(p.x(), p.y(), width / 2, color);
}

void PhasePlane::Line(double angle1, double velocity1, double angle2, double velocity2, const QColor& color,
                      double width, Qt::PenStyle style) {
    const QPointF a = PixelOf(angle1, velocity1), b = PixelOf(angle2, velocity2);
    Pic->Image().Line(a.x(), a.y(), b.x(), b.y(), color, width, style);
}

void PhasePlane::Curve(const std::function<QPointF(double)>& state, double from, double to, int samples,
                       const QColor& color, double width, Qt::PenStyle style) {
    if (samples < 1) return;
    QPointF last;
    for (int i = 0; i <= samples; ++i) {
        const QPointF s = state(from + (to - from) * i / samples);
        const QPointF p = PixelOf(s.x(), s.y());
        if (i > 0 && std::isfinite(p.x()) && std::isfinite(p.y()))
            Pic->Image().Line(last.x(), last.y(), p.x(), p.y(), color, width, style);
        last = p;
    }
}

void PhasePlane::Ellipse(double a, double v, const QColor& color, double width) {
    Curve([a, v](double s) { return QPointF(a * std::cos(s), -v * std::sin(s)); }, 0, Core::TwoPi, 240, color, width);
}

QColor PhasePlane::ColorAt(int x, int y) const {
    return Pic->PixelAt(HalfW + x, HalfH - y);
}

} // namespace Lab
