#include "Common/Toolkit/RaisedLabel.h"

#include <QPainter>

namespace Toolkit {

RaisedLabel::RaisedLabel(QWidget* parent, const char* name, const QString& text, QPoint offset)
    : QLabel(text, parent)
    , Offset(offset) {
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setContentsMargins(0, 0, offset.x(), offset.y());
}

void RaisedLabel::SetColors(const QColor& text, const QColor& shadow) {
    Front = text;
    Shadow = shadow;
    update();
}

void RaisedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font());
    const QRect area = contentsRect();
    const int flags = int(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
    painter.setPen(Shadow);
    painter.drawText(area.translated(Offset), flags, text());
    painter.setPen(Front);
    painter.drawText(area, flags, text());
}

} // namespace Toolkit
