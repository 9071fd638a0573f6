#include "Common/Lab/Tutor/Circuit.h"

#include "Common/Core/ModelBasics.h"
#include "Common/Core/Rounding.h"
#include "Common/Toolkit/Controls.h"
#include "Common/Toolkit/Look.h"
#include "Common/Toolkit/Picture.h"
#include "Common/Toolkit/Sizes.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace Lab {

namespace {

constexpr int PictureWidthTwips = 4095;
constexpr int PictureHeightTwips = 1815;

QColor C_(Core::Color color) {
    return Toolkit::Bgr(color);
}

} // namespace

CircuitFrame::CircuitFrame(const CircuitStyle& style)
    : Style(style) {
    Frame_Analog = Toolkit::Frame(nullptr, "Frame_Analog", QString::fromUtf8(style.Caption));
    Frame_Analog->setFont(Toolkit::Font(Toolkit::Face::Sans, 10, true));
    auto* column = new QVBoxLayout(Frame_Analog);
    Pic_A = new Toolkit::Picture(Frame_Analog, "Pic_A", Toolkit::PxSize(PictureWidthTwips, PictureHeightTwips));
    column->addWidget(Pic_A, 0, Qt::AlignHCenter);
    B = Core::RoundToInt(Pic_A->sizeHint().width() / 2.0);
    C = Core::RoundToInt(Pic_A->sizeHint().height() / 2.0);
    Pic_A->SetScale(-0.85 * B, C, 1.15 * B, -C);
    G = Core::RoundToInt(B / 16 + 1);
    M = 8 * G;
    L = Core::RoundToInt(G / 3);
    for (const CircuitLabel& l : style.Labels) {
        QLabel* label = Toolkit::Label(Pic_A, l.Name, QString::fromUtf8(l.Text));
        label->setFont(Toolkit::Font(Toolkit::Face::Sans, 12, true));
        label->adjustSize();
        Labels.push_back(label);
    }
    PlaceLabels();
    Pic_A->OnRedraw([] {});
}

void CircuitFrame::PlaceLabels() {
    const double wire = 2 * C / 3;
    for (size_t i = 0; i < Labels.size(); ++i) {
        QLabel* label = Labels[i];
        double x = 0, y = 0;
        Qt::Alignment anchor = Qt::AlignCenter;
        switch (Style.Labels[i].Spot) {
        case CircuitSpot::Coil: // under the coil, inside the loop
            x = -M / 2 + 3 * G, y = wire - 0.4 * G, anchor = Qt::AlignHCenter | Qt::AlignTop;
            break;
        case CircuitSpot::Capacitor: // inside the loop, left of the plates
            x = M - 2.5 * G, y = 0, anchor = Qt::AlignRight | Qt::AlignVCenter;
            break;
        case CircuitSpot::Resistor: // over the resistor, inside the loop
            x = -M / 8, y = -wire + 1.3 * G, anchor = Qt::AlignHCenter | Qt::AlignBottom;
            break;
        case CircuitSpot::LeftWire:
        case CircuitSpot::Input:
            // With input terminals at the left edge, between them, as the output label stands at the right edge.
            if (Style.InputTerminals)
                x = -0.85 * B + 2, y = 0, anchor = Qt::AlignLeft | Qt::AlignVCenter;
            else
                x = -M - G / 2, y = 0, anchor = Qt::AlignRight | Qt::AlignVCenter;
            break;
        case CircuitSpot::Output: // at the right edge, between the output terminals
            x = 1.15 * B - 2, y = 0, anchor = Qt::AlignRight | Qt::AlignVCenter;
            break;
        }
        const QPointF at = Pic_A->Image().ToPixel(x, y) / Pic_A->devicePixelRatioF();
        const QSize size = label->sizeHint();
        double left = at.x() - size.width() / 2.0, top = at.y() - size.height() / 2.0;
        if (anchor & Qt::AlignLeft) left = at.x();
        if (anchor & Qt::AlignRight) left = at.x() - size.width();
        if (anchor & Qt::AlignTop) top = at.y();
        if (anchor & Qt::AlignBottom) top = at.y() - size.height();
        label->move(int(left), int(top));
    }
}

void CircuitFrame::Draw(const Core::Palette& colors, const Core::DisplayOptions& options) {
    Pic_A->SetBackColor(C_(colors.PlotBackColor));
    Pic_A->ClearImage();
    Pic_A->ClearOverlay();
    Toolkit::Canvas& k = Pic_A->Image();
    const QColor line = C_(colors.AngleColor);
    const double w = options.LineWidth();
    const double top = 2 * C / 3, bottom = -2 * C / 3;
    // Wires.
    if (Style.InputTerminals) {
        k.Circle(-M - L, top, L, line, w);
        k.Circle(-M - L, bottom, L, line, w);
    } else {
        k.Line(-M, top, -M, bottom, line, w);
    }
    k.Line(-M, top, -M / 2, top, line, w);
    k.Line(-M, bottom, -M / 2, bottom, line, w);
    k.Line(M / 4, top, 1.5 * M, top, line, w);
    k.Line(M / 4, bottom, 1.5 * M, bottom, line, w);
    // Resistor on the lower wire.
    k.Box(-M / 2, bottom + G, M / 4, bottom - G, line, false);
    // Coil: three half turns over the upper wire.
    for (int turn = 0; turn < 3; ++turn) k.Arc(-M / 2 + (2 * turn + 1) * G, top, G, 0, Core::Pi, line, w);
    // Capacitor between the wires.
    const double lead = Style.InputTerminals ? 0.9 * G : 0.7 * G;
    k.Line(M, top, M, lead, line, w);
    k.Line(M, bottom, M, -lead, line, w);
    k.Box(M - 2 * G, 0.9 * G, M + 2 * G, 0.7 * G, line, false);
    k.Box(M - 2 * G, -0.9 * G, M + 2 * G, -0.7 * G, line, false);
    // Output terminals.
    k.Circle(1.5 * M + L, top, L, line, w);
    k.Circle(1.5 * M + L, bottom, L, line, w);
    for (QLabel* label : Labels) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, C_(colors.VelocityColor));
        label->setPalette(palette);
    }
}

void CircuitFrame::MoveCore(double phase, const Core::Palette& colors) {
    Pic_A->ClearOverlay();
    Toolkit::Canvas& k = Pic_A->Overlay();
    const QColor core = C_(colors.VelocityColor);
    const double top = 2 * C / 3;
    const double shift = G * std::sin(phase);
    const double left = Core::RoundToInt(Core::RoundToInt(-M / 2 - 1.75 * G) + shift);
    const double right = Core::RoundToInt(Core::RoundToInt(-M / 2 + 4.25 * G) - shift);
    const double half = std::max(1.0, L);
    k.Box(left, top + 0.5 * G + half, left + 3.5 * G, top + 0.5 * G - half, core, false);
    k.Box(right, top + 0.5 * G + half, right + 3.5 * G, top + 0.5 * G - half, core, false);
}

} // namespace Lab
