// The phase plane: the deflection angle across (positive to the right) and the angular velocity upward, with the
// representative point leaving its track.
//
// The plane is 2 HalfWidth() + 1 by 2 HalfHeight() + 1 pixels with the origin in the middle; one unit is one pixel.
// States are given in the model's units and turned into pixels by the scales (pixels per radian, pixels per unit of
// velocity), rounded in floating point, so a state far outside is clipped by the picture and never overflows. Its
// frame and curves go on the picture's image layer, so the track stays until Clear.
//
// The phase view draws its trajectory here; the energy view and the pendulum's portrait use the same plane for
// their curves (Curve, Mark, Ellipse).
//
//     Lab::PhasePlane plane(parent, "P_Phase", size);
//     plane.Layout(84, 76);
//     plane.SetScales(84 / maxAngle, 76 / maxVelocity);
//     plane.Clear(back); plane.Axes(axis, grid);
//     plane.Start(angle, velocity);
//     // each step: plane.Segment(angle, velocity, cyan, 2);
#pragma once

#include "Common/Toolkit/Picture.h"

#include <QColor>
#include <QPointF>

#include <functional>

namespace Lab {

class PhasePlane {
public:
    PhasePlane(QWidget* parent, const char* name, QSize size);

    Toolkit::Picture& Picture() { return *Pic; }

    void Layout(int halfWidth, int halfHeight);
    int HalfWidth() const { return HalfW; }
    int HalfHeight() const { return HalfH; }

    void SetScales(double pxPerRad, double pxPerVel);
    double PxPerRad() const { return PerRad; }
    double PxPerVel() const { return PerVel; }
    // The pixel of a state, rounded and kept within a range no picture reaches.
    QPointF PixelOf(double angle, double velocity) const;

    // The frame: the two axes in `axis`, dotted lines at half the width in `grid` and at half the height in `half`.
    void Clear(const QColor& back);
    void Axes(const QColor& axis, const QColor& grid, const QColor& half);

    // The trajectory: Start sets the last point, Segment draws from it to a new state, which becomes the last.
    void Start(double angle, double velocity);
    void Segment(double angle, double velocity, const QColor& color, double width = 1);
    QPointF Last() const { return Previous; }

    // A point of a given thickness (a section mark, an equilibrium), a straight line between two states, and a closed
    // or open curve sampled at `samples` + 1 parameters from `from` to `to` (the steady ellipse, the separatrix).
    void Mark(double angle, double velocity, const QColor& color, double width);
    void Line(double angle1, double velocity1, double angle2, double velocity2, const QColor& color, double width = 1,
              Qt::PenStyle style = Qt::SolidLine);
    void Curve(const std::function<QPointF(double)>& state, double from, double to, int samples, const QColor& color,
               double width = 1, Qt::PenStyle style = Qt::SolidLine);
    // The ellipse angle = a cos s, velocity = -v sin s, run clockwise from (a, 0) in 240 chords.
    void Ellipse(double a, double v, const QColor& color, double width = 1);

    // The colour shown at a pixel from the origin (x to the right, y upward), for tests.
    QColor ColorAt(int x, int y) const;

private:
    Toolkit::Picture* Pic;
    int HalfW = 1, HalfH = 1;
    double PerRad = 1, PerVel = 1;
    QPointF Previous;
};

} // namespace Lab
