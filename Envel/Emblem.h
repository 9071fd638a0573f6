// The suite's emblem: a stylised torsion pendulum (a rotor on a spiral spring inside a dial), drawn with QPainter at
// any size, so it is sharp at any device pixel ratio. It serves as the launcher's logo and as the programs' icon.
#pragma once

#include <QIcon>
#include <QWidget>

class QPainter;

namespace Envel {

// Draws the emblem into the square `box`; `badge` adds the rounded dark ground of the icon.
void DrawEmblem(QPainter& painter, const QRectF& box, bool badge);

QIcon EmblemIcon();

// The logo as a widget of a fixed size.
class Emblem : public QWidget {
public:
    Emblem(QWidget* parent, const char* name, int side, bool badge);
    QSize sizeHint() const override { return {Side, Side}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int Side;
    bool Badge;
};

} // namespace Envel
