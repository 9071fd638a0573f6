#include "Envel/Emblem.h"

namespace Envel {

void DrawEmblem(const Toolkit::EmblemCanvas& canvas) {
    using namespace Toolkit::EmblemParts;
    const double swing = 0.7;
    Dial(canvas);
    Spring(canvas, swing);
    Needle(canvas, swing);
    Hub(canvas);
}

} // namespace Envel
