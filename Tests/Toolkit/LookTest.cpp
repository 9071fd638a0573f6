#include "Common/Toolkit/Look.h"
#include "Common/Toolkit/Sizes.h"

#include <QFontInfo>

#include <gtest/gtest.h>

namespace {

TEST(Look, StatedFontsAreFoundAsLiberationFaces) {
    struct {
        const char* Stated;
        const char* Found;
    } cases[] = {
        {"Arial", "Liberation Sans"}, {"MS Sans Serif", "Liberation Sans"}, {"Times New Roman", "Liberation Serif"}};
    for (const auto& c : cases) {
        const QFont font = Toolkit::Font(c.Stated, 14, true);
        EXPECT_EQ(QFontInfo(font).family(), c.Found) << c.Stated;
        EXPECT_TRUE(font.bold());
        EXPECT_DOUBLE_EQ(font.pointSizeF(), 14);
    }
}

TEST(Look, StatedColoursAreBlueGreenRedAndSizesFifteenTwipsAPixel) {
    EXPECT_EQ(Toolkit::Bgr(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(Toolkit::Bgr(0xFF0000), QColor(0, 0, 255));
    EXPECT_EQ(Toolkit::Bgr(0x00C0C0C0), QColor(192, 192, 192));
    EXPECT_EQ(Toolkit::Bgr(0x80FF00), QColor(0, 255, 128));
    EXPECT_EQ(Toolkit::PxSize(12750, 8730), QSize(850, 582));
    EXPECT_EQ(Toolkit::Px(1752), 117);
}

} // namespace
