#include "Common/Toolkit/Emblem.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>
#include <numbers>

namespace Toolkit {

namespace {
constexpr double Pi = std::numbers::pi;
}

QPointF EmblemCanvas::Towards(double radius, double angle) const {
    return Centre + QPointF(radius * Unit * std::sin(angle), -radius * Unit * std::cos(angle));
}

void PaintEmblem(QPainter& painter, const QRectF& box, bool badge, EmblemPainter draw) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double unit = std::min(box.width(), box.height()) / 100;
    if (badge) {
        QLinearGradient ground(box.topLeft(), box.bottomRight());
        ground.setColorAt(0, QColor(40, 66, 112));
        ground.setColorAt(1, QColor(12, 22, 44));
        painter.setPen(Qt::NoPen);
        painter.setBrush(ground);
        painter.drawRoundedRect(box.adjusted(unit, unit, -unit, -unit), 18 * unit, 18 * unit);
    }
    draw({.Painter = painter, .Centre = box.center(), .Unit = unit, .Badge = badge});
    painter.restore();
}

QIcon EmblemIcon(EmblemPainter draw) {
    QIcon icon;
    for (int side : {16, 24, 32, 48, 64, 128, 256}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        PaintEmblem(painter, QRectF(0, 0, side, side), true, draw);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

Emblem::Emblem(QWidget* parent, const char* name, int side, bool badge, EmblemPainter draw)
    : QWidget(parent)
    , Side(side)
    , Badge(badge)
    , Draw(draw) {
    setObjectName(name);
    setFixedSize(side, side);
}

void Emblem::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintEmblem(painter, QRectF(rect()), Badge, Draw);
}

namespace EmblemParts {

void Dial(const EmblemCanvas& c) {
    QPainter& p = c.Painter;
    const double u = c.Unit;
    QRadialGradient face(c.At(-12, -12), 60 * u);
    face.setColorAt(0, QColor(255, 255, 255));
    face.setColorAt(1, QColor(206, 212, 222));
    p.setBrush(face);
    p.setPen(QPen(c.Badge ? Brass : Deep, 6 * u));
    p.drawEllipse(c.Centre, 43 * u, 43 * u);
    p.setPen(QPen(Deep, 3.5 * u, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 12; ++i) {
        const double a = i * Pi / 6;
        p.drawLine(c.Towards(i % 3 ? 33 : 29, a), c.Towards(37, a));
    }
}

void Spring(const EmblemCanvas& c, double swing, double outer) {
    QPainterPath spring;
    const int segments = 72;
    for (int i = 0; i <= segments; ++i) {
        const double t = double(i) / segments;
        const QPointF point = c.Towards(outer - (outer - 7) * t, t * (2 * Pi + swing));
        if (i == 0)
            spring.moveTo(point);
        else
            spring.lineTo(point);
    }
    QPainter& p = c.Painter;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(SpringSteel, 3.2 * c.Unit, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(spring);
    p.drawLine(c.Towards(outer, 0), c.Towards(outer + 7, 0));
}

void Needle(const EmblemCanvas& c, double angle, double length) {
    const QPointF apex = c.Towards(length, angle);
    const QPointF tail = c.Towards(-13, angle);
    const QPointF across(6 * c.Unit * std::cos(angle), 6 * c.Unit * std::sin(angle));
    QPainter& p = c.Painter;
    p.setPen(QPen(QColor(90, 20, 14), 1.5 * c.Unit, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(RotorRed);
    p.drawPolygon(QPolygonF({apex, tail + across, tail - across}));
}

void Hub(const EmblemCanvas& c) {
    QPainter& p = c.Painter;
    p.setPen(QPen(QColor(110, 80, 20), 1.2 * c.Unit));
    p.setBrush(Brass);
    p.drawEllipse(c.Centre, 6 * c.Unit, 6 * c.Unit);
}

void DriveRod(const EmblemCanvas& c, double angle, double swing) {
    QPainter& p = c.Painter;
    const double u = c.Unit;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(RodBlue, 2 * u, Qt::DashLine, Qt::RoundCap));
    const QRectF arc(c.At(-48, -48), c.At(48, 48));
    p.drawArc(arc, int((90 - (angle + swing) * 180 / Pi) * 16), int(2 * swing * 180 / Pi * 16));
    p.setPen(QPen(RodBlue, 5 * u, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c.Towards(19, angle), c.Towards(46, angle));
    p.setPen(QPen(Deep, 1.2 * u));
    p.setBrush(RodBlue);
    p.drawEllipse(c.Towards(46, angle), 4.5 * u, 4.5 * u);
}

void WeightedBar(const EmblemCanvas& c, double angle, double weightRadius) {
    QPainter& p = c.Painter;
    const double u = c.Unit;
    p.setPen(QPen(RotorRed, 4 * u, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c.Towards(-34, angle), c.Towards(34, angle));
    for (double side : {1.0, -1.0}) {
        p.setPen(QPen(QColor(20, 20, 20), 1.2 * u));
        p.setBrush(QColor(60, 70, 84));
        p.drawEllipse(c.Towards(side * weightRadius, angle), 6.5 * u, 6.5 * u);
        // An arrow along the arm, just beyond the weight, pointing outwards.
        const double from = side * (weightRadius + 9), to = side * (weightRadius + 17);
        const QPointF tip = c.Towards(to, angle);
        const QPointF back = c.Towards(to - side * 5, angle);
        const QPointF across(3.5 * u * std::cos(angle), 3.5 * u * std::sin(angle));
        p.setPen(QPen(Brass, 2.4 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(c.Towards(from, angle), tip);
        p.drawPolyline(QPolygonF({back + across, tip, back - across}));
    }
}

void DrawWave(const EmblemCanvas& c, Wave wave, const QRectF& area, const QColor& color) {
    QPainterPath path;
    const int points = 96;
    for (int i = 0; i <= points; ++i) {
        const double t = double(i) / points;
        const double s = std::sin(4 * Pi * t);
        const double level = wave == Wave::Sine ? s : (std::fmod(2 * t, 1.0) < 0.5 ? 1 : -1);
        const QPointF point = c.At(area.left() + t * area.width(), area.center().y() - level * area.height() / 2);
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    QPainter& p = c.Painter;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(color, 3 * c.Unit, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

void Arc(const EmblemCanvas& c, double radius, double towards, double halfSpan, const Stroke& stroke) {
    QPainter& p = c.Painter;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(stroke.Color, stroke.Width * c.Unit, stroke.Style, stroke.Cap));
    // The painter counts sixteenths of a degree anticlockwise from three o'clock.
    const int from = int(std::lround((90 - towards - halfSpan) * 16));
    p.drawArc(QRectF(c.At(-radius, -radius), c.At(radius, radius)), from, int(std::lround(2 * halfSpan * 16)));
}

void DrivenRotor(const EmblemCanvas& c, Wave wave) {
    Dial(c);
    DrawWave(c, wave, QRectF(-20, 15, 40, 12), RodBlue);
    DriveRod(c, 0, 0.5);
    Spring(c, -0.6);
    Needle(c, -0.6);
    Hub(c);
}

void SlidingWeights(const EmblemCanvas& c, Wave wave) {
    Dial(c);
    DrawWave(c, wave, QRectF(-17, 17, 34, 11), RodBlue);
    Spring(c, 1.25);
    WeightedBar(c, 1.25, 15);
    Hub(c);
}

} // namespace EmblemParts

} // namespace Toolkit
