// A strip chart: curves against time on a picture, swept one pixel at a time from the left edge to the right, or
// from the top edge downwards.
//
// Time runs along the chart in pixels from 0 to Length(); the value axis has its zero line in the middle and reaches
// HalfHeight() pixels to either side (up, or to the right for a downward chart), or, for a chart of values that are
// never negative (energies), reaches HalfHeight() pixels up and only Below() pixels down. Values are given in pixels
// from the zero line as doubles: they are rounded to the nearest pixel in floating point, so a value far outside the
// chart is clipped by the picture and never overflows.
//
// The frame (zero line, dotted half-scale lines, period lines) and the curves go on the picture's image layer, so a
// sweep keeps what it drew; Clear starts a new one.
//
//     Lab::StripChart chart(parent, "P_Ang", size, Lab::Sweep::Right);
//     chart.Layout(740, 64);
//     chart.Clear(back); chart.ZeroLine(axis); chart.HalfLines(axis); chart.TimeLines(74, 9, grid);
//     chart.Restart();  trace.Start(angle * pxPerRad);
//     // each column:
//     chart.Advance(); chart.Cursor(red); chart.Segment(trace, angle * pxPerRad, white, 1);
#pragma once

#include "Common/Toolkit/Picture.h"

#include <QColor>

namespace Lab {

enum class Sweep {
    Right, // time to the right, values up
    Down,  // time downwards, values to the right
};

// One curve of a chart: the pixel of its last point, off the zero line.
struct Trace {
    double Y = 0;
    void Start(double pixels);
};

// The nearest whole pixel of a value, halves to even, kept within a range no picture reaches.
double PixelOf(double pixels);

class StripChart {
public:
    StripChart(QWidget* parent, const char* name, QSize size, Sweep sweep);

    Toolkit::Picture& Picture() { return *Pic; }
    Sweep Direction() const { return Way; }

    // The used length along time and the half height; the picture becomes length + 1 by 2 halfHeight + 1 pixels,
    // so the points at 0 and at Length() both lie on it.
    void Layout(int length, int halfHeight) { Layout(length, halfHeight, halfHeight); }
    // A chart whose value axis runs from -below to above (the picture is length + 1 by below + above + 1 pixels).
    void Layout(int length, int below, int above);
    int Length() const { return Len; }
    int HalfHeight() const { return Half; }
    int Below() const { return Low; }

    // The frame.
    void Clear(const QColor& back);
    void ZeroLine(const QColor& color);
    void HalfLines(const QColor& color); // dotted, at half the height to either side
    // A line along time at a value, solid or dotted.
    void ValueLine(double value, const QColor& color, Qt::PenStyle style = Qt::SolidLine);
    // Lines across the value axis at i × pitch, i = 1 .. count, solid or dotted.
    void TimeLines(double pitch, int count, const QColor& color, Qt::PenStyle style = Qt::SolidLine);

    // The sweep: the position of the last point drawn.
    int At() const { return Position; }
    void Restart() { Position = 0; }
    void Advance() { ++Position; }

    // At the current position: the point on the zero line that marks the sweep's progress, a point of a curve, a
    // segment from the trace's last point (one position back) to a new value, and a jump along the value axis.
    void Cursor(const QColor& color);
    void Dot(double value, const QColor& color);
    void Segment(Trace& trace, double value, const QColor& color, double width = 1);
    void Jump(Trace& trace, double value, const QColor& color, double width = 1);
    // A segment between two given values, one position back to the current one; the trace is not changed.
    void Line(double from, double to, const QColor& color, double width = 1);

    // The colour the chart shows at a time and value, for tests.
    QColor ColorAt(int time, int value) const;

private:
    void Draw(double t1, double v1, double t2, double v2, const QColor& color, double width,
              Qt::PenStyle style = Qt::SolidLine);

    Toolkit::Picture* Pic;
    Sweep Way;
    int Len = 0, Half = 0, Low = 0, Position = 0;
};

} // namespace Lab
