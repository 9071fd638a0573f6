#include "Force/Emblem.h"

namespace Force {

void DrawEmblem(const Toolkit::EmblemCanvas& canvas) {
    using namespace Toolkit::EmblemParts;
    Dial(canvas);
    DrawWave(canvas, Wave::Sine, QRectF(-20, 15, 40, 12), RodBlue);
    DriveRod(canvas, 0, 0.5);
    Spring(canvas, -0.6);
    Needle(canvas, -0.6);
    Hub(canvas);
}

} // namespace Force
