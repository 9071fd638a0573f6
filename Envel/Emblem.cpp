#include "Envel/Emblem.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>
#include <numbers>

namespace Envel {

namespace {

constexpr double Pi = std::numbers::pi;

QPointF Towards(QPointF centre, double radius, double angle) {
    // Angles clockwise from straight up, as on the launcher's dial.
    return centre + QPointF(radius * std::sin(angle), -radius * std::cos(angle));
}

} // namespace

void DrawEmblem(QPainter& painter, const QRectF& box, bool badge) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double side = std::min(box.width(), box.height());
    const QPointF centre = box.center();
    const double unit = side / 100;

    if (badge) {
        QLinearGradient ground(box.topLeft(), box.bottomRight());
        ground.setColorAt(0, QColor(34, 58, 98));
        ground.setColorAt(1, QColor(12, 22, 44));
        painter.setPen(Qt::NoPen);
        painter.setBrush(ground);
        painter.drawRoundedRect(box.adjusted(unit, unit, -unit, -unit), 18 * unit, 18 * unit);
    }

    // The dial: a brass ring with ticks every 30 degrees.
    const QColor brass(214, 168, 64), steel(200, 214, 228), deep(28, 52, 104);
    const QColor ring = badge ? brass : deep;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ring, 5 * unit));
    painter.drawEllipse(centre, 40 * unit, 40 * unit);
    painter.setPen(QPen(ring, 3 * unit, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 12; ++i) {
        const double a = i * Pi / 6;
        painter.drawLine(Towards(centre, 30 * unit, a), Towards(centre, (i % 3 ? 34 : 37) * unit, a));
    }

    // The spiral spring, two turns and a little, from the top inwards to the hub.
    const double swing = 0.6;
    QPainterPath spring;
    const int segments = 60;
    for (int i = 0; i <= segments; ++i) {
        const double t = double(i) / segments;
        const QPointF p = Towards(centre, (14 - 9 * t) * unit, t * (4 * Pi + swing));
        if (i == 0)
            spring.moveTo(p);
        else
            spring.lineTo(p);
    }
    painter.setPen(QPen(badge ? steel : QColor(90, 96, 104), 2.2 * unit, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(spring);
    painter.setPen(QPen(badge ? QColor(120, 220, 140) : QColor(20, 120, 60), 2.5 * unit, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(Towards(centre, 14 * unit, 0), Towards(centre, 24 * unit, 0));

    // The rotor: a long triangle turned by the swing, with its hub.
    const QPointF apex = Towards(centre, 28 * unit, swing);
    const QPointF tail = Towards(centre, -11 * unit, swing);
    const QPointF across(5 * unit * std::cos(swing), 5 * unit * std::sin(swing));
    QPolygonF rotor({apex, tail + across, tail - across});
    painter.setPen(QPen(badge ? Qt::white : deep, 1.6 * unit, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(badge ? QColor(230, 80, 60) : QColor(200, 50, 40));
    painter.drawPolygon(rotor);
    painter.setBrush(badge ? brass : deep);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(centre, 4 * unit, 4 * unit);
    painter.restore();
}

QIcon EmblemIcon() {
    QIcon icon;
    for (int side : {16, 24, 32, 48, 64, 128, 256}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        DrawEmblem(painter, QRectF(0, 0, side, side), true);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

Emblem::Emblem(QWidget* parent, const char* name, int side, bool badge)
    : QWidget(parent)
    , Side(side)
    , Badge(badge) {
    setObjectName(name);
    setFixedSize(side, side);
}

void Emblem::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    DrawEmblem(painter, QRectF(rect()), Badge);
}

} // namespace Envel
