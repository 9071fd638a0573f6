#include "Torsion/Emblem.h"

namespace Torsion {

void DrawEmblem(const Toolkit::EmblemCanvas& canvas) {
    using namespace Toolkit::EmblemParts;
    Dial(canvas);
    // The arc the needle swings over, a little inside the ring.
    Arc(canvas, 40, 0, 40, {.Color = RotorRed, .Width = 2, .Style = Qt::DashLine});
    Spring(canvas, 0.7);
    Needle(canvas, 0.7);
    Hub(canvas);
}

} // namespace Torsion
