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
    const QColor brass(214, 168, 64), deep(26, 48, 98), rotorRed(214, 58, 42), springSteel(70, 78, 90);

    if (badge) {
        QLinearGradient ground(box.topLeft(), box.bottomRight());
        ground.setColorAt(0, QColor(40, 66, 112));
        ground.setColorAt(1, QColor(12, 22, 44));
        painter.setPen(Qt::NoPen);
        painter.setBrush(ground);
        painter.drawRoundedRect(box.adjusted(unit, unit, -unit, -unit), 18 * unit, 18 * unit);
    }

    // The dial: a light face in a ring, with ticks every 30 degrees.
    QRadialGradient face(centre - QPointF(12 * unit, 12 * unit), 60 * unit);
    face.setColorAt(0, QColor(255, 255, 255));
    face.setColorAt(1, QColor(206, 212, 222));
    painter.setBrush(face);
    painter.setPen(QPen(badge ? brass : deep, 6 * unit));
    painter.drawEllipse(centre, 43 * unit, 43 * unit);
    painter.setPen(QPen(badge ? deep : deep, 3.5 * unit, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 12; ++i) {
        const double a = i * Pi / 6;
        painter.drawLine(Towards(centre, (i % 3 ? 33 : 29) * unit, a), Towards(centre, 37 * unit, a));
    }

    // The spiral spring, from its support at the top inwards to the hub, wound on by the swing.
    const double swing = 0.7;
    QPainterPath spring;
    const int segments = 72;
    for (int i = 0; i <= segments; ++i) {
        const double t = double(i) / segments;
        const QPointF p = Towards(centre, (20 - 13 * t) * unit, t * (2 * Pi + swing));
        if (i == 0)
            spring.moveTo(p);
        else
            spring.lineTo(p);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(springSteel, 3.2 * unit, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(spring);
    painter.drawLine(Towards(centre, 20 * unit, 0), Towards(centre, 27 * unit, 0));

    // The rotor: a long red needle turned by the swing, with a brass hub.
    const QPointF apex = Towards(centre, 34 * unit, swing);
    const QPointF tail = Towards(centre, -13 * unit, swing);
    const QPointF across(6 * unit * std::cos(swing), 6 * unit * std::sin(swing));
    const QPolygonF rotor({apex, tail + across, tail - across});
    painter.setPen(QPen(QColor(90, 20, 14), 1.5 * unit, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(rotorRed);
    painter.drawPolygon(rotor);
    painter.setPen(QPen(QColor(110, 80, 20), 1.2 * unit));
    painter.setBrush(brass);
    painter.drawEllipse(centre, 6 * unit, 6 * unit);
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
