#include "Pendulum/Emblem.h"

#include <QPainter>

#include <numbers>

namespace Pendulum {

void DrawEmblem(const Toolkit::EmblemCanvas& canvas) {
    using namespace Toolkit::EmblemParts;
    Dial(canvas);
    // The rod hangs from the pivot at the centre, swung out to the left, with a heavy bob; the dashed arc is its
    // swing.
    const double swing = 0.55;
    const double down = std::numbers::pi - swing;
    Arc(canvas, 31, 180, 40, {.Color = RotorRed, .Width = 2, .Style = Qt::DashLine});
    QPainter& p = canvas.Painter;
    p.setPen(QPen(SpringSteel, 4.5 * canvas.Unit, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(canvas.Centre, canvas.Towards(31, down));
    p.setPen(QPen(QColor(90, 20, 14), 1.5 * canvas.Unit));
    p.setBrush(RotorRed);
    p.drawEllipse(canvas.Towards(31, down), 9 * canvas.Unit, 9 * canvas.Unit);
    Hub(canvas);
}

} // namespace Pendulum
