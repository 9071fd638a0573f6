#include "Common/Toolkit/Picture.h"

#include <QDateTime>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTimer>

#include <cmath>
#include <numbers>
#include <vector>

namespace Toolkit {

namespace {

// Points farther outside than this are clipped before they reach the painter, whose integer rasteriser would
// overflow on them.
constexpr double Margin = 16;

bool Finite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

// Cohen-Sutherland: the part of the segment inside the rectangle; false when none is. A clipped end is put exactly on
// the edge it crosses, which keeps far points (1e300) from losing the visible part to rounding.
int Outcode(QPointF p, const QRectF& area) {
    return (p.x() < area.left() ? 1 : 0) | (p.x() > area.right() ? 2 : 0) | (p.y() < area.top() ? 4 : 0) |
           (p.y() > area.bottom() ? 8 : 0);
}

bool ClipSegment(QPointF& a, QPointF& b, const QRectF& area) {
    int codeA = Outcode(a, area), codeB = Outcode(b, area);
    for (;;) {
        if (!(codeA | codeB)) return true;
        if (codeA & codeB) return false;
        QPointF& p = codeA ? a : b;
        const QPointF q = codeA ? b : a;
        const int code = codeA ? codeA : codeB;
        const auto along = [&](double edge, double from, double to) { return (edge - from) / (to - from); };
        if (code & 1)
            p = QPointF(area.left(), p.y() + (q.y() - p.y()) * along(area.left(), p.x(), q.x()));
        else if (code & 2)
            p = QPointF(area.right(), p.y() + (q.y() - p.y()) * along(area.right(), p.x(), q.x()));
        else if (code & 4)
            p = QPointF(p.x() + (q.x() - p.x()) * along(area.top(), p.y(), q.y()), area.top());
        else
            p = QPointF(p.x() + (q.x() - p.x()) * along(area.bottom(), p.y(), q.y()), area.bottom());
        if (!std::isfinite(p.x()) || !std::isfinite(p.y())) return false;
        (codeA ? codeA : codeB) = Outcode(p, area);
    }
}

// Pixel centres sit half a pixel in, so that one-pixel lines on whole coordinates stay sharp.
void Prepare(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(0.5, 0.5);
}

QPen PenOf(const QColor& color, double width, Qt::PenStyle style = Qt::SolidLine) {
    QPen pen(color, width, style, Qt::RoundCap, Qt::RoundJoin);
    return pen;
}

} // namespace

QPointF Canvas::ToPixel(double x, double y) const {
    const QSize size = Owner.Size;
    if (Owner.Right == Owner.Left || Owner.Bottom == Owner.Top) return {x, y};
    return {(x - Owner.Left) * size.width() / (Owner.Right - Owner.Left),
            (y - Owner.Top) * size.height() / (Owner.Bottom - Owner.Top)};
}

void Canvas::Clear(const QColor& color) {
    Layer.fill(color);
    Owner.Changed();
}

void Canvas::Line(double x1, double y1, double x2, double y2, const QColor& color, double width, Qt::PenStyle style) {
    if (!Finite({x1, y1, x2, y2, width})) return;
    QPointF a = ToPixel(x1, y1), b = ToPixel(x2, y2);
    const QRectF area = QRectF(QPointF(0, 0), QSizeF(Owner.Size)).adjusted(-Margin, -Margin, Margin, Margin);
    if (!ClipSegment(a, b, area)) return;
    QPainter painter(&Layer);
    Prepare(painter);
    painter.setPen(PenOf(color, width, style));
    if (a == b)
        painter.drawPoint(a);
    else
        painter.drawLine(a, b);
    Owner.Changed();
}

void Canvas::Polyline(std::span<const QPointF> points, const QColor& color, double width) {
    if (points.size() < 2 || !std::isfinite(width)) return;
    const QRectF area = QRectF(QPointF(0, 0), QSizeF(Owner.Size)).adjusted(-Margin, -Margin, Margin, Margin);
    QPainterPath path;
    bool open = false;
    for (size_t i = 1; i < points.size(); ++i) {
        const QPointF p = points[i - 1], q = points[i];
        if (!Finite({p.x(), p.y(), q.x(), q.y()})) {
            open = false;
            continue;
        }
        QPointF a = ToPixel(p.x(), p.y()), b = ToPixel(q.x(), q.y());
        const QPointF end = b;
        if (!ClipSegment(a, b, area)) {
            open = false;
            continue;
        }
        if (!open || path.currentPosition() != a) path.moveTo(a);
        path.lineTo(b);
        open = b == end;
    }
    QPainter painter(&Layer);
    Prepare(painter);
    painter.setPen(PenOf(color, width));
    painter.drawPath(path);
    Owner.Changed();
}

void Canvas::Arc(double x, double y, double radius, double from, double to, const QColor& color, double width) {
    if (!Finite({x, y, radius, from, to, width}) || radius < 0) return;
    const QPointF centre = ToPixel(x, y);
    const double rx = std::abs(ToPixel(x + radius, y).x() - centre.x());
    const double ry = std::abs(ToPixel(x, y + radius).y() - centre.y());
    const QRectF area = QRectF(QPointF(0, 0), QSizeF(Owner.Size));
    // A circle that holds the whole picture, or lies wholly outside it, shows nothing of itself.
    const double far = std::hypot(std::max(std::abs(centre.x()), std::abs(centre.x() - area.width())),
                                  std::max(std::abs(centre.y()), std::abs(centre.y() - area.height())));
    if (rx > 1e6 || ry > 1e6 || rx > far + Margin) return;
    QPainter painter(&Layer);
    Prepare(painter);
    painter.setPen(PenOf(color, width));
    const QRectF bounds(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry);
    const double full = 2 * std::numbers::pi;
    double span = to - from;
    if (std::abs(span) >= full)
        painter.drawEllipse(bounds);
    else {
        if (span < 0) span += full;
        // Qt counts angles counter-clockwise on the screen, in 1/16 degree; a scale with y down mirrors the sense.
        const double sense = Owner.Bottom < Owner.Top ? 1 : -1;
        const auto sixteenths = [](double radians) { return int(std::lround(radians * 180 / std::numbers::pi * 16)); };
        painter.drawArc(bounds, sixteenths(sense * from), sixteenths(sense * span));
    }
    Owner.Changed();
}

void Canvas::Circle(double x, double y, double radius, const QColor& color, double width) {
    Arc(x, y, radius, 0, 2 * std::numbers::pi, color, width);
}

void Canvas::Disc(double x, double y, double radius, const QColor& fill) {
    if (!Finite({x, y, radius}) || radius < 0) return;
    const QPointF centre = ToPixel(x, y);
    const double rx = std::abs(ToPixel(x + radius, y).x() - centre.x());
    const double ry = std::abs(ToPixel(x, y + radius).y() - centre.y());
    if (rx > 1e6 || ry > 1e6) return;
    QPainter painter(&Layer);
    Prepare(painter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawEllipse(centre, rx, ry);
    Owner.Changed();
}

void Canvas::Box(double x1, double y1, double x2, double y2, const QColor& color, bool filled) {
    if (!Finite({x1, y1, x2, y2})) return;
    const QRectF area = QRectF(QPointF(0, 0), QSizeF(Owner.Size)).adjusted(-Margin, -Margin, Margin, Margin);
    const QRectF box = QRectF(ToPixel(x1, y1), ToPixel(x2, y2)).normalized().intersected(area);
    if (box.isEmpty() && !(box.width() == 0 || box.height() == 0)) return;
    QPainter painter(&Layer);
    Prepare(painter);
    if (filled) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawRect(box.adjusted(-0.5, -0.5, 0.5, 0.5));
    } else {
        painter.setPen(PenOf(color, 1));
        painter.drawRect(box);
    }
    Owner.Changed();
}

void Canvas::Point(double x, double y, const QColor& color) {
    if (!Finite({x, y})) return;
    const QPointF p = ToPixel(x, y);
    if (!QRectF(-1, -1, Owner.Size.width() + 2, Owner.Size.height() + 2).contains(p)) return;
    QPainter painter(&Layer);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawRect(QRectF(std::floor(p.x() + 0.5), std::floor(p.y() + 0.5), 1, 1));
    Owner.Changed();
}

void Canvas::Text(double x, double y, const QString& text, const QColor& color, const QFont& font,
                  Qt::Alignment anchor) {
    if (!Finite({x, y})) return;
    const QPointF p = ToPixel(x, y);
    if (std::abs(p.x()) > 1e5 || std::abs(p.y()) > 1e5) return;
    QPainter painter(&Layer);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(color);
    const QSizeF size = painter.fontMetrics().size(0, text);
    double left = p.x(), top = p.y();
    if (anchor & Qt::AlignRight)
        left -= size.width();
    else if (anchor & Qt::AlignHCenter)
        left -= size.width() / 2;
    if (anchor & Qt::AlignBottom)
        top -= size.height();
    else if (anchor & Qt::AlignVCenter)
        top -= size.height() / 2;
    painter.drawText(QRectF(QPointF(left, top), size), Qt::AlignLeft | Qt::AlignTop, text);
    Owner.Changed();
}

Picture::Picture(QWidget* parent, const char* name, QSize size)
    : QWidget(parent)
    , Size(size)
    , ImageCanvas(*this, ImageLayer)
    , OverlayCanvas(*this, OverlayLayer) {
    setObjectName(name);
    setFixedSize(size);
    setAttribute(Qt::WA_OpaquePaintEvent);
    MakeLayers();
}

void Picture::Resize(QSize size) {
    if (size == Size) return;
    Size = size;
    setFixedSize(size);
    ImageLayer = QImage();
    OverlayLayer = QImage();
    MakeLayers();
    Changed();
}

void Picture::MakeLayers() {
    const qreal ratio = std::max<qreal>(1, devicePixelRatioF());
    const QSize pixels(int(std::ceil(Size.width() * ratio)), int(std::ceil(Size.height() * ratio)));
    // What is drawn already is carried over, scaled, until the owner redraws it sharp.
    const auto remake = [&](QImage& layer, const QColor& blank) {
        QImage fresh(pixels, QImage::Format_ARGB32_Premultiplied);
        fresh.setDevicePixelRatio(ratio);
        fresh.fill(blank);
        if (!layer.isNull()) {
            QPainter painter(&fresh);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(QRectF(QPointF(0, 0), QSizeF(Size)), layer);
        }
        layer = std::move(fresh);
    };
    remake(ImageLayer, Back);
    remake(OverlayLayer, Qt::transparent);
}

void Picture::FollowPixelRatio() {
    if (std::abs(std::max<qreal>(1, devicePixelRatioF()) - ImageLayer.devicePixelRatio()) < 1e-9) return;
    MakeLayers();
    if (Redraw) Redraw();
}

void Picture::SetScale(double left, double top, double right, double bottom) {
    Left = left;
    Top = top;
    Right = right;
    Bottom = bottom;
}

void Picture::ClearOverlay() {
    OverlayCanvas.Clear(Qt::transparent);
}

QColor Picture::PixelAt(int x, int y) const {
    const qreal ratio = ImageLayer.devicePixelRatio();
    const QPoint p(int(x * ratio), int(y * ratio));
    if (!ImageLayer.rect().contains(p)) return {};
    QImage one(1, 1, QImage::Format_ARGB32_Premultiplied);
    one.fill(Qt::transparent);
    QPainter painter(&one);
    painter.drawImage(QPoint(0, 0), ImageLayer, QRect(p, QSize(1, 1)));
    painter.drawImage(QPoint(0, 0), OverlayLayer, QRect(p, QSize(1, 1)));
    painter.end();
    return one.pixelColor(0, 0);
}

void Picture::Changed() {
    if (PaintPending) return;
    PaintPending = true;
    // One refresh of the screen; frames drawn in between are composed into the layers and shown together.
    const QScreen* screen = this->screen();
    const double rate = screen && screen->refreshRate() > 1 ? screen->refreshRate() : 60;
    const qint64 frame = qint64(1000 / rate), now = QDateTime::currentMSecsSinceEpoch();
    const qint64 wait = std::max<qint64>(0, LastPaint + frame - now);
    QTimer::singleShot(int(wait), this, [this] {
        PaintPending = false;
        update();
    });
}

void Picture::paintEvent(QPaintEvent*) {
    FollowPixelRatio();
    LastPaint = QDateTime::currentMSecsSinceEpoch();
    ++PaintCount;
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), ImageLayer);
    painter.drawImage(QPoint(0, 0), OverlayLayer);
}

void Picture::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    FollowPixelRatio();
}

void Picture::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FollowPixelRatio();
}

} // namespace Toolkit
