#include "Common/Lab/Plots/StripChart.h"

#include "Common/Core/Rounding.h"

#include <algorithm>
#include <cmath>

namespace Lab {

namespace {

constexpr double FarOff = 1e6; // pixels; far beyond any picture, near enough for exact arithmetic

} // namespace

double PixelOf(double pixels) {
    if (!std::isfinite(pixels)) return pixels;
    return Core::Round(std::clamp(pixels, -FarOff, FarOff));
}

void Trace::Start(double pixels) {
    Y = PixelOf(pixels);
}

StripChart::StripChart(QWidget* parent, const char* name, QSize size, Sweep sweep)
    : Pic(new Toolkit::Picture(parent, name, size))
    , Way(sweep) {}

void StripChart::Layout(int length, int below, int above) {
    Len = length;
    Half = above;
    Low = below;
    const int across = below + above + 1;
    // One unit per pixel, with whole coordinates on pixel centres.
    if (Way == Sweep::Right) {
        Pic->Resize(QSize(length + 1, across));
        Pic->SetScale(0, above, length + 1, -below - 1);
    } else {
        Pic->Resize(QSize(across, length + 1));
        Pic->SetScale(-below, 0, above + 1, length + 1);
    }
}

void StripChart::Draw(double t1, double v1, double t2, double v2, const QColor& color, double width,
                      Qt::PenStyle style) {
    if (Way == Sweep::Right)
        Pic->Image().Line(t1, v1, t2, v2, color, width, style);
    else
        Pic->Image().Line(v1, t1, v2, t2, color, width, style);
}

void StripChart::Clear(const QColor& back) {
    Pic->SetBackColor(back);
    Pic->ClearImage();
    Pic->ClearOverlay();
}

void StripChart::ZeroLine(const QColor& color) {
    Draw(0, 0, Len, 0, color, 1);
}

void StripChart::HalfLines(const QColor& color) {
    const double h = Half / 2.0;
    Draw(0, h, Len, h, color, 1, Qt::DotLine);
    Draw(0, -h, Len, -h, color, 1, Qt::DotLine);
}

void StripChart::ValueLine(double value, const QColor& color, Qt::PenStyle style) {
    const double v = PixelOf(value);
    Draw(0, v, Len, v, color, 1, style);
}

void StripChart::TimeLines(double pitch, int count, const QColor& color, Qt::PenStyle style) {
    if (!(pitch > 0)) return;
    for (int i = 1; i <= count; ++i) {
        const double t = std::round(i * pitch);
        Draw(t, -Low, t, Half, color, 1, style);
    }
}

void StripChart::Cursor(const QColor& color) {
    Dot(0, color);
}

void StripChart::Dot(double value, const QColor& color) {
    const double v = PixelOf(value);
    if (Way == Sweep::Right)
        Pic->Image().Point(Position, v, color);
    else
        Pic->Image().Point(v, Position, color);
}

void StripChart::Segment(Trace& trace, double value, const QColor& color, double width) {
    const double v = PixelOf(value);
    Draw(Position - 1, trace.Y, Position, v, color, width);
    trace.Y = v;
}

void StripChart::Jump(Trace& trace, double value, const QColor& color, double width) {
    const double v = PixelOf(value);
    Draw(Position, trace.Y, Position, v, color, width);
    trace.Y = v;
}

void StripChart::Line(double from, double to, const QColor& color, double width) {
    Draw(Position - 1, PixelOf(from), Position, PixelOf(to), color, width);
}

QColor StripChart::ColorAt(int time, int value) const {
    if (Way == Sweep::Right) return Pic->PixelAt(time, Half - value);
    return Pic->PixelAt(Low + value, time);
}

} // namespace Lab
