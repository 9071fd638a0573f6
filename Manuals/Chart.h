// The figures of the manuals: a chart of curves and shaded regions over labelled axes, drawn with QPainter into an
// image that the typeset page scales to its width.
#pragma once

#include <QColor>
#include <QImage>
#include <QPolygonF>
#include <QString>

#include <vector>

namespace Manuals {

struct Curve {
    QPolygonF Points; // in the chart's units
    QColor Color = Qt::darkBlue;
    QString Label; // in the legend; none when empty
    bool Dashed = false;
    bool Dots = false; // marks at the points instead of a line
};

// A closed region, such as an interval of instability over the depth of modulation.
struct Region {
    QPolygonF Outline;
    QColor Fill;
    QString Label;
};

struct Axis {
    double From = 0, To = 1;
    double Tick = 0.5; // distance of labelled ticks
    QString Label;     // quantity and unit
    int Decimals = 1;  // of the tick labels
};

struct Chart {
    Axis X, Y;
    bool ZeroLine = true; // the horizontal line y = 0 when it is inside
    std::vector<Region> Regions = {};
    std::vector<Curve> Curves = {};
};

// Draws the chart into an image of the given size in pixels (at 300 dots per inch).
QImage DrawChart(const Chart& chart, QSize size);

} // namespace Manuals
