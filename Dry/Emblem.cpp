#include "Dry/Emblem.h"

namespace Dry {

void DrawEmblem(const Toolkit::EmblemCanvas& canvas) {
    using namespace Toolkit::EmblemParts;
    Dial(canvas);
    // The dead zone: a red band about the zero mark inside the ring, where the rotor stops.
    Arc(canvas, 35, 0, 34, {.Color = ZoneRed, .Width = 7, .Cap = Qt::FlatCap});
    Spring(canvas, 0.35);
    Needle(canvas, 0.35);
    Hub(canvas);
}

} // namespace Dry
