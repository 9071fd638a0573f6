#include "Common/Toolkit/Look.h"
#include "Common/Core/NumberLocale.h"
#include "Common/Toolkit/Program.h"
#include "Common/Toolkit/Sizes.h"

#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QStyle>

#include <gtest/gtest.h>

#include <clocale>

namespace {

TEST(Look, StatedFontsAreFoundAsLiberationFaces) {
    struct {
        Toolkit::Face Stated;
        const char* Found;
    } cases[] = {{Toolkit::Face::Sans, "Liberation Sans"},
                 {Toolkit::Face::Serif, "Liberation Serif"},
                 {Toolkit::Face::Fixed, "Liberation Mono"},
                 {Toolkit::Face::Wide, "DejaVu Sans"}};
    for (const auto& c : cases) {
        const QFont font = Toolkit::Font(c.Stated, 14, true);
        EXPECT_EQ(QFontInfo(font).family(), c.Found) << int(c.Stated);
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

TEST(Look, AProgramRunsInItsOwnFolderInTheSuitesStyleAndOutlivesItsLastWindow) {
    const QString before = QDir::currentPath();
    QDir::setCurrent(QDir::tempPath());
    Toolkit::SetUpProgram(*qApp, "test_toolkit");
    EXPECT_EQ(QDir::currentPath(), QCoreApplication::applicationDirPath());
    EXPECT_FALSE(qApp->quitOnLastWindowClosed());
    EXPECT_EQ(QApplication::style()->name(), "fusion");
    EXPECT_EQ(QApplication::palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(QApplication::font().family(), "Liberation Sans");
    // The decimal sign of the desktop the tests run on: a point under "C", a comma under "de_DE.UTF-8".
    EXPECT_EQ(Core::DecimalSign(), *std::localeconv()->decimal_point) << std::setlocale(LC_NUMERIC, nullptr);
    QDir::setCurrent(before);
    Core::SetDecimalSign('.');
}

} // namespace
