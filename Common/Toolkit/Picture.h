// A picture area with user coordinates and two layers.
//
// The image layer keeps what stays (dials, axes, curves); the overlay layer holds what moves and is cleared and drawn
// anew for every frame, so nothing has to be erased by drawing over it. Both are painted, image first, at most once
// per screen refresh however often they change. The layers have the picture's stated size in logical pixels and are
// sharp at any device pixel ratio.
//
// Coordinates are doubles in the picture's scale, set from four values like a window's scale: SetScale(-W/2, H/2,
// W/2, -H/2) puts the origin at the centre with y up. Without a scale, coordinates are pixels from the top-left
// corner. A coordinate that maps to the whole number n lies on the centre of the n-th pixel, so one-pixel lines on
// whole coordinates are sharp. Lines are clipped to the picture; anything with a coordinate that is not finite draws
// nothing.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QWidget>

#include <functional>
#include <span>

namespace Toolkit {

class Picture;

// Drawing on one layer of a picture. Widths are in logical pixels.
class Canvas {
public:
    void Clear(const QColor& color);
    void Line(double x1, double y1, double x2, double y2, const QColor& color, double width = 1,
              Qt::PenStyle style = Qt::SolidLine);
    void Polyline(std::span<const QPointF> points, const QColor& color, double width = 1);
    // A circle, or with angles (radians, counter-clockwise from the x axis of the user coordinates) an arc from
    // `from` to `to`. The radius is in units of the x axis.
    void Circle(double x, double y, double radius, const QColor& color, double width = 1);
    void Arc(double x, double y, double radius, double from, double to, const QColor& color, double width = 1);
    void Disc(double x, double y, double radius, const QColor& fill);
    void Box(double x1, double y1, double x2, double y2, const QColor& color, bool filled);
    void Point(double x, double y, const QColor& color);
    // Text with its top-left corner (or the corner `anchor` names) at the point.
    void Text(double x, double y, const QString& text, const QColor& color, const QFont& font,
              Qt::Alignment anchor = Qt::AlignLeft | Qt::AlignTop);

    // The device pixel, from the top-left corner, of a point in user coordinates.
    QPointF ToPixel(double x, double y) const;

private:
    friend class Picture;
    Canvas(Picture& owner, QImage& layer)
        : Owner(owner)
        , Layer(layer) {}
    Picture& Owner;
    QImage& Layer;
};

class Picture : public QWidget {
public:
    // A picture of `size` logical pixels, which it keeps whatever the layout around it.
    Picture(QWidget* parent, const char* name, QSize size);
    // A new size; both layers are cleared (the image to the back colour) and the scale is kept.
    void Resize(QSize size);
    QSize PictureSize() const { return Size; }

    void SetScale(double left, double top, double right, double bottom);
    double ScaleLeft() const { return Left; }
    double ScaleTop() const { return Top; }
    double ScaleWidth() const { return Right - Left; }
    double ScaleHeight() const { return Bottom - Top; } // negative when y points up

    void SetBackColor(const QColor& color) { Back = color; }
    QColor BackColor() const { return Back; }

    // The persistent layer; ClearImage fills it with the back colour.
    Canvas& Image() { return ImageCanvas; }
    void ClearImage() { ImageCanvas.Clear(Back); }
    // The moving layer; ClearOverlay makes it transparent again.
    Canvas& Overlay() { return OverlayCanvas; }
    void ClearOverlay();

    // Called after the device pixel ratio changed and the layers were made anew (with the old drawing scaled into
    // them): redraw everything sharp.
    void OnRedraw(std::function<void()> handler) { Redraw = std::move(handler); }

    QSize sizeHint() const override { return Size; }
    // The colour of a logical pixel of the composed picture, for tests.
    QColor PixelAt(int x, int y) const;
    // How many times the picture has been painted.
    int Paints() const { return PaintCount; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    friend class Canvas;
    void Changed();
    void MakeLayers();
    void FollowPixelRatio();

    QSize Size;
    double Left = 0, Top = 0, Right = 0, Bottom = 0;
    QColor Back = Qt::white;
    QImage ImageLayer, OverlayLayer;
    Canvas ImageCanvas, OverlayCanvas;
    std::function<void()> Redraw;
    bool PaintPending = false;
    qint64 LastPaint = -1000;
    int PaintCount = 0;
};

} // namespace Toolkit
