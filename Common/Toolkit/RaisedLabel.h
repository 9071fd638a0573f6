// A label whose text stands out from its ground: a dark copy a little right and below, the text itself on top.
// Title screens use it for headings; it takes the mouse as one control.
#pragma once

#include <QLabel>

namespace Toolkit {

class RaisedLabel : public QLabel {
public:
    RaisedLabel(QWidget* parent, const char* name, const QString& text, QPoint offset = {2, 2});
    void SetColors(const QColor& text, const QColor& shadow = Qt::black);
    QColor TextColor() const { return Front; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint Offset;
    QColor Front = Qt::white, Shadow = Qt::black;
};

} // namespace Toolkit
