// The strip chart on its own: a chart running to the right and one running downward put the same curve at the same
// time and value, and values far off the chart stay finite and draw nothing on it.
#include "Common/Lab/Plots/StripChart.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(StripChartTest, BothDirectionsPutAPointAtItsTimeAndValue) {
    QWidget parent;
    for (Lab::Sweep way : {Lab::Sweep::Right, Lab::Sweep::Down}) {
        Lab::StripChart chart(&parent, "P", QSize(10, 10), way);
        chart.Layout(40, 10);
        const QSize size = chart.Picture().PictureSize();
        EXPECT_EQ(way == Lab::Sweep::Right ? size : size.transposed(), QSize(41, 21));
        chart.Clear(Qt::black);
        Lab::Trace trace;
        trace.Start(2);
        for (int t = 1; t <= 5; ++t) {
            chart.Advance();
            chart.Segment(trace, 2 + t, Qt::white);
        }
        EXPECT_EQ(chart.At(), 5);
        EXPECT_EQ(trace.Y, 7);
        EXPECT_GT(chart.ColorAt(5, 7).red(), 100) << int(way);
        EXPECT_EQ(chart.ColorAt(5, -7), QColor(Qt::black)) << int(way);
        chart.Dot(-4, Qt::red);
        EXPECT_EQ(chart.ColorAt(5, -4), QColor(Qt::red)) << int(way);
        chart.Restart();
        EXPECT_EQ(chart.At(), 0);
    }
}

TEST(StripChartTest, FarValuesStayFiniteAndOffTheChart) {
    EXPECT_EQ(Lab::PixelOf(2.5), 2); // halves to even
    EXPECT_EQ(Lab::PixelOf(-3.5), -4);
    EXPECT_EQ(Lab::PixelOf(1e300), 1e6);
    EXPECT_TRUE(std::isnan(Lab::PixelOf(std::numeric_limits<double>::quiet_NaN())));
    QWidget parent;
    Lab::StripChart chart(&parent, "P", QSize(10, 10), Lab::Sweep::Right);
    chart.Layout(20, 5);
    chart.Clear(Qt::black);
    Lab::Trace trace;
    trace.Start(1e300);
    chart.Advance();
    chart.Segment(trace, 1e300, Qt::white);
    for (int v = -5; v <= 5; ++v) EXPECT_EQ(chart.ColorAt(1, v), QColor(Qt::black)) << v;
}

} // namespace
