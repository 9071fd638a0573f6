#include "Gorvel/Emblem.h"

namespace Gorvel {

// The weights jump along the bar as a square wave.
void DrawEmblem(const Toolkit::EmblemCanvas& canvas) {
    Toolkit::EmblemParts::SlidingWeights(canvas, Toolkit::EmblemParts::Wave::Square);
}

} // namespace Gorvel
