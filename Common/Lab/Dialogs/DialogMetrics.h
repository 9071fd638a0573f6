// The spacing the Settings and Options dialogs share: small enough that their frames of rows fit the dialogs' stated
// widths with every caption whole.
#pragma once

namespace Lab::DialogMetrics {

constexpr int FrameMargin = 4;        // around and between frames, and inside a frame
constexpr int BoxWidth = 84;          // a value's text box beside its name and unit
constexpr int InformationWidth = 240; // the Information frame beside the rows

} // namespace Lab::DialogMetrics
