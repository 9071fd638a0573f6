#include "Common/Toolkit/Picture.h"

#include <QApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <limits>
#include <numbers>

namespace {

// A 101 x 101 picture with the origin at its centre pixel and y up.
struct PictureTest : ::testing::Test {
    Toolkit::Picture Pic{nullptr, "Pic_Osc", QSize(101, 101)};
    void SetUp() override {
        Pic.SetScale(-50, 50, 51, -51);
        Pic.SetBackColor(Qt::black);
        Pic.ClearImage();
        Pic.ClearOverlay();
    }
};

TEST_F(PictureTest, UserCoordinatesHaveTheOriginAtTheCentreAndYUp) {
    Pic.Image().Point(0, 0, Qt::red);
    Pic.Image().Point(40, 40, Qt::green);
    EXPECT_EQ(Pic.PixelAt(50, 50), QColor(Qt::red));
    EXPECT_EQ(Pic.PixelAt(90, 10), QColor(Qt::green));
    EXPECT_EQ(Pic.PixelAt(10, 90), QColor(Qt::black));
}

TEST_F(PictureTest, TheOverlayIsReplacedWithoutTouchingTheImage) {
    Pic.Image().Line(-50, 0, 50, 0, Qt::yellow);
    Pic.Overlay().Line(0, -50, 0, 50, Qt::white, 3);
    EXPECT_EQ(Pic.PixelAt(50, 50), QColor(Qt::white));
    Pic.ClearOverlay();
    EXPECT_EQ(Pic.PixelAt(50, 50), QColor(Qt::yellow));
    EXPECT_EQ(Pic.PixelAt(50, 20), QColor(Qt::black));
}

TEST_F(PictureTest, ArcsRunCounterClockwiseFromTheXAxis) {
    Pic.Image().Arc(0, 0, 30, 0, std::numbers::pi / 2, Qt::green, 3);
    EXPECT_EQ(Pic.PixelAt(50, 20), QColor(Qt::green)) << "the top of the circle";
    EXPECT_EQ(Pic.PixelAt(80, 50), QColor(Qt::green)) << "the right";
    EXPECT_EQ(Pic.PixelAt(50, 80), QColor(Qt::black)) << "the bottom is not on the arc";
    EXPECT_EQ(Pic.PixelAt(20, 50), QColor(Qt::black)) << "nor the left";
}

TEST_F(PictureTest, FarCoordinatesAreClippedAndNonFiniteOnesDrawNothing) {
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    Pic.Image().Line(-1e300, 0, 1e300, 0, Qt::cyan, 1);
    EXPECT_EQ(Pic.PixelAt(50, 50), QColor(Qt::cyan));
    EXPECT_EQ(Pic.PixelAt(0, 50), QColor(Qt::cyan));
    Pic.ClearImage();
    Pic.Image().Line(0, 0, nan, 10, Qt::red);
    Pic.Image().Line(inf, 0, 10, 10, Qt::red);
    Pic.Image().Circle(0, 0, nan, Qt::red);
    Pic.Image().Circle(0, 0, 1e200, Qt::red);
    Pic.Image().Point(nan, 0, Qt::red);
    Pic.Image().Text(inf, 0, "x", Qt::red, QFont());
    const QPointF path[] = {{0, 0}, {nan, 5}, {-1e250, 1e250}};
    Pic.Image().Polyline(path, Qt::red);
    for (int y = 0; y < 101; y += 5)
        for (int x = 0; x < 101; x += 5) ASSERT_EQ(Pic.PixelAt(x, y), QColor(Qt::black)) << x << "," << y;
}

TEST_F(PictureTest, ManyFramesBetweenTwoScreenRefreshesArePaintedOnce) {
    Pic.show();
    QApplication::processEvents();
    const int before = Pic.Paints();
    QElapsedTimer elapsed;
    elapsed.start();
    for (int frame = 0; frame < 200; ++frame) {
        Pic.ClearOverlay();
        Pic.Overlay().Line(-50, frame % 50, 50, 0, Qt::white);
        QApplication::processEvents();
    }
    // At most one paint per refresh of a 60 Hz screen, and the first one at once.
    EXPECT_LE(Pic.Paints() - before, 2 + int(elapsed.elapsed() / 16));
}

} // namespace
