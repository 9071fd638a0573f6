#include "Gorvel/Emblem.h"

namespace Gorvel {

void DrawEmblem(const Toolkit::EmblemCanvas& canvas) {
    using namespace Toolkit::EmblemParts;
    Dial(canvas);
    DrawWave(canvas, Wave::Square, QRectF(-17, 17, 34, 11), RodBlue);
    Spring(canvas, 1.25);
    WeightedBar(canvas, 1.25, 15);
    Hub(canvas);
}

} // namespace Gorvel
