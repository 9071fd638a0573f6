// The programs' drawn emblems: each program's logo and window icon, painted with QPainter at any size, so that they
// are sharp at any device pixel ratio. A program composes its own from the parts below (EmblemParts), drawn on a
// square of 100 units: the dial with its spring and rotor, and what is the program's own around them.
#pragma once

#include <QIcon>
#include <QWidget>

class QPainter;

namespace Toolkit {

// Where an emblem is being drawn: the centre of its square and a hundredth of its side.
struct EmblemCanvas {
    QPainter& Painter;
    QPointF Centre;
    double Unit = 1;
    bool Badge = false; // on the icon's dark rounded ground, else on the window's own background

    // A point `x` units right of and `y` units below the centre.
    QPointF At(double x, double y) const { return Centre + QPointF(x * Unit, y * Unit); }
    // The point `radius` units from the centre in the direction `angle` (radians clockwise from straight up).
    QPointF Towards(double radius, double angle) const;
};

// Draws one program's emblem on a canvas.
using EmblemPainter = void (*)(const EmblemCanvas&);

// Draws the emblem into the square `box`; `badge` first lays the icon's rounded dark ground.
void PaintEmblem(QPainter& painter, const QRectF& box, bool badge, EmblemPainter draw);

// The emblem on its badge at the usual icon sizes.
QIcon EmblemIcon(EmblemPainter draw);

// The emblem as a widget of a fixed size (a logo, or an icon image in a window).
class Emblem : public QWidget {
public:
    Emblem(QWidget* parent, const char* name, int side, bool badge, EmblemPainter draw);
    QSize sizeHint() const override { return {Side, Side}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int Side;
    bool Badge;
    EmblemPainter Draw;
};

namespace EmblemParts {

// The colours the parts share.
inline const QColor Brass(214, 168, 64), Deep(26, 48, 98), RotorRed(214, 58, 42), SpringSteel(70, 78, 90),
    RodBlue(40, 110, 200), ZoneRed(200, 30, 30);

// The dial: a light face in a ring of radius 43 units, with ticks every 30 degrees.
void Dial(const EmblemCanvas& c);
// The spiral spring, from its support at the top (radius `outer`) inwards to the hub, wound on by `swing`, with the
// short post that holds it.
void Spring(const EmblemCanvas& c, double swing, double outer = 20);
// The red needle turned to `angle`, of `length` units beyond the hub.
void Needle(const EmblemCanvas& c, double angle, double length = 34);
// The brass hub over the centre.
void Hub(const EmblemCanvas& c);
// The drive rod at the spring's far end, turned to `angle`: a blue bar from the spring's support out to the ring,
// with a knob, and the arc it swings over.
void DriveRod(const EmblemCanvas& c, double angle, double swing);
// The rotor as a bar through the hub, turned to `angle`, with a weight on each arm `weightRadius` units out and an
// arrow along each arm to show that the weights slide.
void WeightedBar(const EmblemCanvas& c, double angle, double weightRadius);
// Two periods of a sine or a square wave across `area` (in units from the centre), in `color`.
enum class Wave { Sine, Square };
void DrawWave(const EmblemCanvas& c, Wave wave, const QRectF& area, const QColor& color);

// A line of `Width` units.
struct Stroke {
    QColor Color;
    double Width = 2;
    Qt::PenStyle Style = Qt::SolidLine;
    Qt::PenCapStyle Cap = Qt::RoundCap;
};
// An arc of `radius` units about the centre, `halfSpan` degrees to each side of the direction `towards` (degrees
// clockwise from straight up).
void Arc(const EmblemCanvas& c, double radius, double towards, double halfSpan, const Stroke& stroke);

// A rotor turned through its spring by the drive rod, with two periods of the drive's `wave` under the hub.
void DrivenRotor(const EmblemCanvas& c, Wave wave);
// The rotor whose weights slide along its bar, with two periods of the modulation's `wave` under the hub.
void SlidingWeights(const EmblemCanvas& c, Wave wave);

} // namespace EmblemParts

} // namespace Toolkit
