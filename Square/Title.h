// The start window of the square-wave simulator, as data.
#pragma once

#include "Common/Lab/Title/TitleWindow.h"

namespace Square {

const Lab::TitleSpec& TitleSpec();

// The rod of the start window's animation swings sinusoidally by 25 degrees.
inline constexpr float TitleRodAmplitude = float(3.14159265358979323846 / 180 * 25);

} // namespace Square
