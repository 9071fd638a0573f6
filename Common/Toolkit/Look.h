// One look for the whole suite: the Fusion style with a fixed light palette, so that the windows read the same under
// any desktop theme, and the Liberation fonts in place of the sans-serif and serif faces the windows were laid out in.
#pragma once

#include <QColor>
#include <QFont>

#include <cstdint>
#include <string_view>

class QApplication;

namespace Toolkit {

// Sets the style, the palette and the default font of the program. Called once, by SetUpProgram.
void ApplyLook(QApplication& app);

// A font by the family name a window states: "Arial" and "MS Sans Serif" give Liberation Sans, "Times New Roman"
// gives Liberation Serif; any other name is passed on to fontconfig. Sizes are in points.
QFont Font(std::string_view family, double points, bool bold = false);

// A colour written as &H00BBGGRR: blue in the high byte, red in the low one. The system's desktop colour
// (Core::DesktopColor, &H80000001) is the classic desktop's teal.
inline QColor Bgr(std::uint32_t value) {
    if (value == 0x80000001) return QColor(0, 128, 128);
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

} // namespace Toolkit
