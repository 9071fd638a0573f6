#include "Lintum/Emblem.h"

namespace Lintum {

void DrawEmblem(const Toolkit::EmblemCanvas& canvas) {
    using namespace Toolkit::EmblemParts;
    Dial(canvas);
    DrawWave(canvas, Wave::Sine, QRectF(-17, 17, 34, 11), RodBlue);
    Spring(canvas, 1.25);
    WeightedBar(canvas, 1.25, 15);
    Hub(canvas);
}

} // namespace Lintum
