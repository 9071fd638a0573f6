#include "Common/Toolkit/Panels.h"

#include <QPainter>
#include <QPalette>
#include <QPushButton>

namespace Toolkit {

namespace {

const QColor PanelGrey(128, 128, 128);
constexpr int WhiteRule = 3, BlackRule = 2;

} // namespace

void FillBackground(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void SetCaptionColor(QPushButton* button, const QColor& color) {
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, color);
    button->setPalette(palette);
}

ShadowedPanel::ShadowedPanel(QWidget* parent, const char* name, const PanelShadow& shadow)
    : QWidget(parent)
    , Shadow(shadow) {
    setObjectName(name);
    setContentsMargins(0, 0, shadow.Depth, shadow.Depth);
}

void ShadowedPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect panel = contentsRect();
    const int d = Shadow.Depth;
    painter.fillRect(QRect(panel.right() + 1, panel.top() + Shadow.RightFrom, d, panel.height()), Shadow.Color);
    painter.fillRect(QRect(panel.left() + Shadow.BottomFrom, panel.bottom() + 1, panel.width() - Shadow.BottomShort, d),
                     Shadow.Color);
    painter.fillRect(panel, PanelGrey);
}

DoubleRule::DoubleRule(QWidget* parent, int gap)
    : QWidget(parent)
    , Gap(gap) {
    setObjectName("Line1");
    setFixedHeight(WhiteRule + 1 + BlackRule);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void DoubleRule::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(0, 0, width(), WhiteRule, Qt::white);
    painter.fillRect(0, WhiteRule + Gap, width(), BlackRule, Qt::black);
}

} // namespace Toolkit
