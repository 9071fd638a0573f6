#include "Square/Emblem.h"

namespace Square {

// The rotor driven through its spring by a rod that jumps as a square wave.
void DrawEmblem(const Toolkit::EmblemCanvas& canvas) {
    Toolkit::EmblemParts::DrivenRotor(canvas, Toolkit::EmblemParts::Wave::Square);
}

} // namespace Square
