// The painted pieces of the start windows and the launcher: a background colour, a button's caption colour, a grey
// panel that casts a dark shadow to the right and below, and a double rule under a heading.
#pragma once

#include <QColor>
#include <QWidget>

class QPushButton;

namespace Toolkit {

void FillBackground(QWidget* widget, const QColor& color);
void SetCaptionColor(QPushButton* button, const QColor& color);

// Where the shadow falls, in pixels: a bar `Depth` wide along the right edge from `RightFrom` below the top, and one
// as deep along the bottom from `BottomFrom` right of the left edge, `BottomShort` shorter than the panel.
struct PanelShadow {
    int Depth = 12;
    QColor Color{64, 64, 64};
    int RightFrom = 12;
    int BottomFrom = 12;
    int BottomShort = 0;
};

class ShadowedPanel : public QWidget {
public:
    ShadowedPanel(QWidget* parent, const char* name, const PanelShadow& shadow);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PanelShadow Shadow;
};

// A white rule 3 pixels high above a black one of 2, `gap` (0 or 1) pixels apart, across the width it is given.
class DoubleRule : public QWidget {
public:
    DoubleRule(QWidget* parent, int gap);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int Gap;
};

} // namespace Toolkit
