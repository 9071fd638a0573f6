#include "Force/Emblem.h"

namespace Force {

// The rotor driven through its spring by a rod that moves sinusoidally.
void DrawEmblem(const Toolkit::EmblemCanvas& canvas) {
    Toolkit::EmblemParts::DrivenRotor(canvas, Toolkit::EmblemParts::Wave::Sine);
}

} // namespace Force
