#include "Manuals/Chart.h"

#include "Common/Toolkit/Look.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace Manuals {

namespace {

using Core::ChartAxis;

QColor ToQColor(Core::ChartColor c) {
    return QColor(c.Red, c.Green, c.Blue);
}

QString ToQString(const std::string& text) {
    return QString::fromStdString(text);
}

QPolygonF ToPolygon(const Core::ChartLine& line) {
    QPolygonF points;
    points.reserve(qsizetype(line.size()));
    for (const Core::ChartPoint& p : line) points << QPointF(p.X, p.Y);
    return points;
}

// Tick positions from the first multiple of the step inside the range.
std::vector<double> Ticks(const ChartAxis& axis) {
    std::vector<double> ticks;
    if (axis.Tick <= 0) return ticks;
    const double eps = 1e-9 * std::fabs(axis.To - axis.From);
    for (double t = std::ceil((axis.From - eps) / axis.Tick) * axis.Tick; t <= axis.To + eps; t += axis.Tick)
        ticks.push_back(std::fabs(t) < eps ? 0.0 : t);
    return ticks;
}

// The polygon in pixels, clipped by the painter; non-finite points break the curve.
std::vector<QPolygonF> Pieces(const Core::ChartLine& points, const QTransform& toPixels) {
    std::vector<QPolygonF> pieces(1);
    for (const Core::ChartPoint& p : points) {
        if (!std::isfinite(p.X) || !std::isfinite(p.Y)) {
            if (!pieces.back().isEmpty()) pieces.emplace_back();
            continue;
        }
        pieces.back() << toPixels.map(QPointF(p.X, p.Y));
    }
    return pieces;
}

} // namespace

QImage DrawChart(const Core::ManualChart& chart, QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(11811);
    image.setDotsPerMeterY(11811);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    QFont font(Toolkit::FamilyOf(Toolkit::Face::Sans));
    font.setPixelSize(std::max(10, size.height() / 22));
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    const double line = metrics.height();

    // Room for the tick labels and axis names on the left and below.
    double labelWidth = 0;
    for (double t : Ticks(chart.Y))
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(QString::number(t, 'f', chart.Y.Decimals)));
    const QRectF plot(labelWidth + 2.2 * line, 0.6 * line, size.width() - labelWidth - 3.0 * line,
                      size.height() - 3.2 * line);

    QTransform toPixels;
    toPixels.translate(plot.left(), plot.bottom());
    toPixels.scale(plot.width() / (chart.X.To - chart.X.From), -plot.height() / (chart.Y.To - chart.Y.From));
    toPixels.translate(-chart.X.From, -chart.Y.From);

    const double thin = std::max(1.0, size.height() / 400.0);
    painter.setPen(QPen(QColor(215, 215, 215), thin));
    for (double t : Ticks(chart.X))
        painter.drawLine(toPixels.map(QPointF(t, chart.Y.From)), toPixels.map(QPointF(t, chart.Y.To)));
    for (double t : Ticks(chart.Y))
        painter.drawLine(toPixels.map(QPointF(chart.X.From, t)), toPixels.map(QPointF(chart.X.To, t)));

    painter.save();
    painter.setClipRect(plot);
    for (const Core::ChartRegion& region : chart.Regions) {
        const QColor fill = ToQColor(region.Fill);
        painter.setPen(QPen(fill.darker(130), thin));
        painter.setBrush(fill);
        painter.drawPolygon(toPixels.map(ToPolygon(region.Outline)));
    }
    painter.setBrush(Qt::NoBrush);
    if (chart.ZeroLine && chart.Y.From < 0 && chart.Y.To > 0) {
        painter.setPen(QPen(Qt::gray, thin));
        painter.drawLine(toPixels.map(QPointF(chart.X.From, 0)), toPixels.map(QPointF(chart.X.To, 0)));
    }
    for (const Core::ChartCurve& curve : chart.Curves) {
        const QColor color = ToQColor(curve.Color);
        QPen pen(color, 2.5 * thin);
        if (curve.Dashed) pen.setStyle(Qt::DashLine);
        painter.setPen(pen);
        for (const QPolygonF& piece : Pieces(curve.Points, toPixels)) {
            if (!curve.Dots) {
                painter.drawPolyline(piece);
                continue;
            }
            painter.setBrush(color);
            for (const QPointF& p : piece) painter.drawEllipse(p, 3 * thin, 3 * thin);
            painter.setBrush(Qt::NoBrush);
        }
    }
    painter.restore();

    painter.setPen(QPen(Qt::black, thin));
    painter.drawRect(plot);
    // Labels on every tick that leaves room for them.
    const std::vector<double> xTicks = Ticks(chart.X);
    double xLabelWidth = 0;
    for (double t : xTicks)
        xLabelWidth = std::max(xLabelWidth, metrics.horizontalAdvance(QString::number(t, 'f', chart.X.Decimals)));
    const double tickDistance = plot.width() * chart.X.Tick / (chart.X.To - chart.X.From);
    const size_t every = size_t(std::ceil(1.4 * xLabelWidth / tickDistance));
    for (size_t i = 0; i < xTicks.size(); ++i) {
        const double t = xTicks[i];
        if (std::lround(t / chart.X.Tick) % long(std::max<size_t>(every, 1)) != 0) continue;
        const QPointF p = toPixels.map(QPointF(t, chart.Y.From));
        painter.drawText(QRectF(p.x() - 3 * line, p.y() + 0.2 * line, 6 * line, line), Qt::AlignCenter,
                         QString::number(t, 'f', chart.X.Decimals));
    }
    for (double t : Ticks(chart.Y)) {
        const QPointF p = toPixels.map(QPointF(chart.X.From, t));
        painter.drawText(QRectF(p.x() - labelWidth - 0.4 * line, p.y() - line / 2, labelWidth, line),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(t, 'f', chart.Y.Decimals));
    }
    painter.drawText(QRectF(plot.left(), plot.bottom() + 1.3 * line, plot.width(), line), Qt::AlignCenter,
                     ToQString(chart.X.Label));
    painter.save();
    painter.translate(0.2 * line, plot.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-plot.height() / 2, 0, plot.height(), line), Qt::AlignCenter, ToQString(chart.Y.Label));
    painter.restore();

    // The legend in the upper right corner, on white.
    std::vector<std::pair<QString, QColor>> entries;
    for (const Core::ChartRegion& region : chart.Regions)
        if (!region.Label.empty()) entries.emplace_back(ToQString(region.Label), ToQColor(region.Fill));
    for (const Core::ChartCurve& curve : chart.Curves)
        if (!curve.Label.empty()) entries.emplace_back(ToQString(curve.Label), ToQColor(curve.Color));
    if (!entries.empty()) {
        double width = 0;
        for (const auto& [text, color] : entries) width = std::max(width, metrics.horizontalAdvance(text));
        const QRectF box(plot.right() - width - 2.6 * line, plot.top() + 0.3 * line, width + 2.3 * line,
                         entries.size() * line + 0.4 * line);
        painter.setBrush(QColor(255, 255, 255, 235));
        painter.setPen(QPen(QColor(160, 160, 160), thin));
        painter.drawRect(box);
        for (size_t i = 0; i < entries.size(); ++i) {
            const double y = box.top() + 0.2 * line + (double(i) + 0.5) * line;
            painter.setPen(QPen(entries[i].second, 3 * thin));
            painter.drawLine(QPointF(box.left() + 0.3 * line, y), QPointF(box.left() + 1.5 * line, y));
            painter.setPen(Qt::black);
            painter.drawText(QRectF(box.left() + 1.8 * line, y - line / 2, width + line, line),
                             Qt::AlignLeft | Qt::AlignVCenter, entries[i].first);
        }
    }
    return image;
}

} // namespace Manuals
