#include "Common/Lab/Energy/PotentialWell.h"

#include "Common/Lab/Plots/StripChart.h"

#include <cmath>

namespace Lab {

PotentialWell::PotentialWell(QWidget* parent, const char* name, QSize size)
    : Pic(new Toolkit::Picture(parent, name, size)) {}

void PotentialWell::Layout(int halfWidth, int height) {
    HalfW = halfWidth;
    H = height;
    Pic->Resize(QSize(2 * halfWidth + 1, height + 2));
    // One unit per pixel, whole coordinates on pixel centres; energy 0 on the row above the lowest.
    Pic->SetScale(-halfWidth, height, halfWidth + 1, -2);
}

void PotentialWell::SetScales(double pxPerRad, double pxPerEnergy) {
    PerRad = pxPerRad;
    PerEnergy = pxPerEnergy;
}

QPointF PotentialWell::PixelOf(double angle, double energy) const {
    return {Lab::PixelOf(angle * PerRad), Lab::PixelOf(energy * PerEnergy)};
}

void PotentialWell::Clear(const QColor& back) {
    Pic->SetBackColor(back);
    Pic->ClearImage();
    Pic->ClearOverlay();
}

void PotentialWell::Axes(const QColor& axis, const QColor& grid) {
    Toolkit::Canvas& c = Pic->Image();
    const double x = HalfW / 2.0, y = H / 2.0;
    c.Line(-HalfW, y, HalfW, y, axis, 1, Qt::DotLine);
    c.Line(-x, 0, -x, H, grid, 1, Qt::DotLine);
    c.Line(x, 0, x, H, grid, 1, Qt::DotLine);
    c.Line(0, 0, 0, H, grid);
}

void PotentialWell::DrawPotential(const std::function<double(double)>& potential, const QColor& color, double width) {
    QPointF last;
    for (int x = -HalfW; x <= HalfW; ++x) {
        const QPointF p(x, Lab::PixelOf(potential(x / PerRad) * PerEnergy));
        if (x > -HalfW && std::isfinite(last.y()) && std::isfinite(p.y()))
            Pic->Image().Line(last.x(), last.y(), p.x(), p.y(), color, width);
        last = p;
    }
}

void PotentialWell::Start(WellTrace& trace, double angle, double energy) const {
    trace.Last = PixelOf(angle, energy);
}

void PotentialWell::Segment(WellTrace& trace, double angle, double energy, const QColor& color, double width) {
    const QPointF next = PixelOf(angle, energy);
    Pic->Image().Line(trace.Last.x(), trace.Last.y(), next.x(), next.y(), color, width);
    trace.Last = next;
}

void PotentialWell::Jump(WellTrace& trace, double energy, const QColor& color, double width) {
    const QPointF next(trace.Last.x(), Lab::PixelOf(energy * PerEnergy));
    Pic->Image().Line(trace.Last.x(), trace.Last.y(), next.x(), next.y(), color, width);
    trace.Last = next;
}

void PotentialWell::Mark(double angle, double energy, const QColor& color, double width) {
    const QPointF p = PixelOf(angle, energy);
    if (width <= 1)
        Pic->Image().Point(p.x(), p.y(), color);
    else
        Pic->Image().Disc(p.x(), p.y(), width / 2, color);
}

QColor PotentialWell::ColorAt(int x, int y) const {
    return Pic->PixelAt(HalfW + x, H - y);
}

} // namespace Lab
