#include "Common/Toolkit/Look.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>

namespace Toolkit {

namespace {

QPalette LightPalette() {
    const QColor window(232, 232, 230), button(225, 225, 222), text(20, 20, 20), disabled(140, 140, 140);
    QPalette p;
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::AlternateBase, QColor(244, 244, 242));
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, button);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::white);
    p.setColor(QPalette::Light, Qt::white);
    p.setColor(QPalette::Midlight, QColor(240, 240, 238));
    p.setColor(QPalette::Mid, QColor(170, 170, 166));
    p.setColor(QPalette::Dark, QColor(128, 128, 124));
    p.setColor(QPalette::Shadow, QColor(64, 64, 64));
    p.setColor(QPalette::Highlight, QColor(38, 92, 166));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, QColor(20, 70, 170));
    p.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, disabled);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, disabled);
    return p;
}

} // namespace

void ApplyLook(QApplication& app) {
    app.setStyle(QStyleFactory::create("Fusion"));
    app.setPalette(LightPalette());
    app.setFont(Font(Face::Sans, 9));
}

const char* FamilyOf(Face face) {
    // By the order of Face.
    static constexpr const char* Families[] = {"Liberation Sans", "Liberation Serif", "Liberation Mono", "DejaVu Sans"};
    return Families[int(face)];
}

QFont Font(Face face, double points, bool bold) {
    QFont font(FamilyOf(face));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace Toolkit
