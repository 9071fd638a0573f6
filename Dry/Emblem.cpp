#include "Dry/Emblem.h"

#include <QPainter>

namespace Dry {

void DrawEmblem(const Toolkit::EmblemCanvas& canvas) {
    using namespace Toolkit::EmblemParts;
    Dial(canvas);
    // The dead zone: a red band about the zero mark inside the ring, where the rotor stops.
    QPainter& p = canvas.Painter;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ZoneRed, 7 * canvas.Unit, Qt::SolidLine, Qt::FlatCap));
    p.drawArc(QRectF(canvas.At(-35, -35), canvas.At(35, 35)), 90 * 16 - 34 * 16, 68 * 16);
    Spring(canvas, 0.35);
    Needle(canvas, 0.35);
    Hub(canvas);
}

} // namespace Dry
