#include "Torsion/Emblem.h"

#include <QPainter>

namespace Torsion {

void DrawEmblem(const Toolkit::EmblemCanvas& canvas) {
    using namespace Toolkit::EmblemParts;
    Dial(canvas);
    // The arc the needle swings over, a little inside the ring.
    QPainter& p = canvas.Painter;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(RotorRed, 2 * canvas.Unit, Qt::DashLine, Qt::RoundCap));
    p.drawArc(QRectF(canvas.At(-40, -40), canvas.At(40, 40)), 90 * 16 - 40 * 16, 80 * 16);
    Spring(canvas, 0.7);
    Needle(canvas, 0.7);
    Hub(canvas);
}

} // namespace Torsion
