#include "Square/Emblem.h"

namespace Square {

void DrawEmblem(const Toolkit::EmblemCanvas& canvas) {
    using namespace Toolkit::EmblemParts;
    Dial(canvas);
    DrawWave(canvas, Wave::Square, QRectF(-20, 15, 40, 12), RodBlue);
    DriveRod(canvas, 0, 0.5);
    Spring(canvas, -0.6);
    Needle(canvas, -0.6);
    Hub(canvas);
}

} // namespace Square
