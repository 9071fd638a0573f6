// One look for the whole suite: the Fusion style with a fixed light palette, so that the windows read the same under
// any desktop theme, and a few faces, their families named in one place, for every text the suite shows or prints.
#pragma once

#include <QColor>
#include <QFont>

#include <cstdint>

class QApplication;

namespace Toolkit {

// Sets the style, the palette and the default font of the program. Called once, by SetUpProgram.
void ApplyLook(QApplication& app);

// The faces a window's texts are set in: the sans-serif face of captions, values and buttons, the serif face of texts
// to be read (headings, tutorial pages, descriptions), the fixed-width face of columns of figures, and the wider
// sans-serif face of the examples' list and the tutorial's hints.
enum class Face { Sans, Serif, Fixed, Wide };

// The family of fonts that stands for a face, on the screen and on the printer alike.
const char* FamilyOf(Face face);

// A font of the suite: a face at a size in points.
QFont Font(Face face, double points, bool bold = false);

// A colour written as &H00BBGGRR: blue in the high byte, red in the low one. The system's desktop colour
// (Core::DesktopColor, &H80000001) is the classic desktop's teal.
inline QColor Bgr(std::uint32_t value) {
    if (value == 0x80000001) return QColor(0, 128, 128);
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

} // namespace Toolkit
