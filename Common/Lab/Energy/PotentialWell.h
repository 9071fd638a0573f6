// The potential well: the potential energy against the deflection angle (angle across, energy upward from zero at the
// bottom edge), and over it the levels a motion traces as it runs: the kinetic energy and the total energy, each drawn
// against the angle, so the total runs to and fro along a level line (falling with friction) and the kinetic energy
// fills the gap between that line and the well.
//
// The picture is 2 HalfWidth() + 1 pixels wide with the angle 0 in the middle, and Height() + 2 pixels high: energy 0
// lies on the row above the lowest, and Height() pixels above it is the top. One unit is one pixel. Angles (rad) and
// energies (the model's units) are turned into pixels by the scales, rounded in floating point, so a value far outside
// is clipped by the picture and never overflows; curves go on the picture's image layer and stay until Clear.
//
// The energy view draws here; the pendulum's phase portrait uses it again for its well (and the levels of its
// motions).
//
//     Lab::PotentialWell well(parent, "Pic_Well", size);
//     well.Layout(88, 153);
//     well.SetScales(88 / maxAngle, 153 / maxEnergy);
//     well.Clear(back); well.Axes(axis, grid);
//     well.DrawPotential([](double a) { return a * a; }, white, 2);   // the parabola of a linear spring
//     well.Start(kinetic, angle, k);  well.Start(total, angle, k + u);
//     // each column: well.Segment(kinetic, angle, k, green, 2); well.Segment(total, angle, k + u, cyan, 2);
//     // a jump of the energy at the same angle: well.Jump(total, newTotal, cyan, 2);
#pragma once

#include "Common/Toolkit/Picture.h"

#include <QColor>
#include <QPointF>

#include <functional>

namespace Lab {

// A level traced in the well: the pixel of its last point.
struct WellTrace {
    QPointF Last;
};

class PotentialWell {
public:
    PotentialWell(QWidget* parent, const char* name, QSize size);

    Toolkit::Picture& Picture() { return *Pic; }

    void Layout(int halfWidth, int height);
    int HalfWidth() const { return HalfW; }
    int Height() const { return H; }

    void SetScales(double pxPerRad, double pxPerEnergy);
    double PxPerRad() const { return PerRad; }
    double PxPerEnergy() const { return PerEnergy; }
    // The pixel of an angle and an energy, rounded and kept within a range no picture reaches.
    QPointF PixelOf(double angle, double energy) const;

    // The frame: the vertical axis at angle 0 and dotted lines at a quarter of the width to either side in `grid`, a
    // dotted line at half the height in `axis`.
    void Clear(const QColor& back);
    void Axes(const QColor& axis, const QColor& grid);

    // A potential curve U(angle) joined pixel column by pixel column across the well.
    void DrawPotential(const std::function<double(double)>& potential, const QColor& color, double width = 1);

    // A level: Start sets its last point, Segment draws from it to a new angle and energy, Jump draws straight up or
    // down at the last point's angle to a new energy (a jump of the energy with the angle unchanged).
    void Start(WellTrace& trace, double angle, double energy) const;
    void Segment(WellTrace& trace, double angle, double energy, const QColor& color, double width = 1);
    void Jump(WellTrace& trace, double energy, const QColor& color, double width = 1);
    // A point of a given thickness.
    void Mark(double angle, double energy, const QColor& color, double width);

    // The colour shown at a pixel (x to the right of angle 0, y upward from energy 0), for tests.
    QColor ColorAt(int x, int y) const;

private:
    Toolkit::Picture* Pic;
    int HalfW = 1, H = 1;
    double PerRad = 1, PerEnergy = 1;
};

} // namespace Lab
