// The energy view's pictures on their own: the strip chart that rises from a base line, and the potential well with
// its levels and jumps.
#include "Common/Lab/Energy/PotentialWell.h"
#include "Common/Lab/Plots/StripChart.h"

#include <QWidget>

#include <cstdlib>

#include <gtest/gtest.h>

namespace {

const QColor Back(0, 0, 15), White(255, 255, 255), Green(0, 255, 0), Cyan(0, 255, 255);

// Whether a pixel shows the colour, give or take the smoothing of a slanted line's edge.
bool Like(QColor shown, QColor color) {
    return std::abs(shown.red() - color.red()) + std::abs(shown.green() - color.green()) +
               std::abs(shown.blue() - color.blue()) <
           120;
}

TEST(EnergyParts, AChartFromABaseLineHasItsZeroAboveTheLowestRowAndItsTopAtTheHeight) {
    QWidget parent;
    Lab::StripChart chart(&parent, "Pic_Energy", QSize(100, 60), Lab::Sweep::Right);
    chart.Layout(40, 1, 50);
    EXPECT_EQ(chart.Picture().PictureSize(), QSize(41, 52));
    chart.Clear(Back);
    chart.ValueLine(-1, White);
    chart.ValueLine(50, Green);
    chart.TimeLines(20, 1, Cyan);
    EXPECT_EQ(chart.ColorAt(5, -1), White);
    EXPECT_EQ(chart.ColorAt(5, 50), Green);
    EXPECT_EQ(chart.ColorAt(20, -1), Cyan); // period lines span the whole height
    EXPECT_EQ(chart.ColorAt(20, 49), Cyan);
    EXPECT_EQ(chart.ColorAt(5, 0), Back);
}

TEST(EnergyParts, TheWellDrawsItsPotentialAndTracesLevelsWithJumpsAtOneAngle) {
    QWidget parent;
    Lab::PotentialWell well(&parent, "Pic_Well", QSize(177, 153));
    well.Layout(88, 153);
    EXPECT_EQ(well.Picture().PictureSize(), QSize(177, 155));
    const double maxAngle = 2.0;
    well.SetScales(88 / maxAngle, 153 / (maxAngle * maxAngle));
    well.Clear(Back);
    well.DrawPotential([](double a) { return a * a; }, White);
    // The parabola: at the edges it reaches the top, at the middle the bottom, half way a quarter up.
    EXPECT_TRUE(Like(well.ColorAt(0, 0), White));
    EXPECT_TRUE(Like(well.ColorAt(-80, 126), White)); // round((80 / 44)^2 × 153 / 4)
    EXPECT_TRUE(Like(well.ColorAt(44, 38), White));   // round(153 / 4)
    // A level along the angle, then a jump straight up at the last angle.
    Lab::WellTrace total;
    well.Start(total, -1.0, 3.0);
    well.Segment(total, 1.0, 3.0, Cyan);
    const int y = int(total.Last.y());
    EXPECT_EQ(y, 115); // round(3 × 153 / 4)
    EXPECT_EQ(well.ColorAt(-10, y), Cyan);
    well.Jump(total, 3.5, Green);
    EXPECT_EQ(total.Last.x(), 44);
    EXPECT_EQ(well.ColorAt(44, y + 10), Green);
    EXPECT_EQ(well.ColorAt(43, y + 10), Back);
    // A level far beyond the picture is clipped, not wrapped.
    well.Segment(total, 1e12, 1e12, Green);
    EXPECT_EQ(well.ColorAt(-44, 0), Back);
}

} // namespace
