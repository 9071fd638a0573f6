#include "Lintum/Emblem.h"

namespace Lintum {

// The weights slide along the bar sinusoidally.
void DrawEmblem(const Toolkit::EmblemCanvas& canvas) {
    Toolkit::EmblemParts::SlidingWeights(canvas, Toolkit::EmblemParts::Wave::Sine);
}

} // namespace Lintum
