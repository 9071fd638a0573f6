#include "Pendulum/PotentialWell.h"

#include "Common/Core/ModelBasics.h"
#include "Common/Core/Rounding.h"
#include "Common/Toolkit/Controls.h"
#include "Common/Toolkit/Look.h"
#include "Common/Toolkit/Picture.h"

#include <QLabel>
#include <QVBoxLayout>

#include <array>
#include <cmath>

namespace Pendulum {

namespace {

constexpr int W = PotentialWell::HalfWidth;
constexpr int H = PotentialWell::Height;
constexpr int MarkerHeight = 9;        // pixels of the strip above the well
constexpr int LabelMargin = 16;        // room beside the well for the half of "-180" and "180" that stands out
constexpr double UnitHeight = H / 4.0; // pixels per unit of the energy measure

QColor C(Core::Color color) {
    return Toolkit::Bgr(color);
}

int Near(double x) {
    return Core::RoundToInt(x);
}

} // namespace

PotentialWell::PotentialWell() {
    Frame_Well = new QWidget;
    Frame_Well->setObjectName("Frame_Well");
    auto* column = new QVBoxLayout(Frame_Well);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    QLabel* title = Toolkit::Label(Frame_Well, "Label_Well", "Potential Well");
    title->setFont(Toolkit::Font(Toolkit::Face::Sans, 10, true));
    column->addWidget(title, 0, Qt::AlignHCenter);
    // One pixel a unit, with the columns -W - 1 .. W + 1 and the rows H + 1 (top) .. -2 (bottom).
    Pic_Marker = new Toolkit::Picture(Frame_Well, "Pic_Marker", QSize(2 * W + 3, MarkerHeight));
    Pic_Marker->SetScale(-W - 1, 0, W + 2, 1);
    Pic_Well = new Toolkit::Picture(Frame_Well, "Pic_Well", QSize(2 * W + 3, H + 4));
    Pic_Well->SetScale(-W - 1, H + 1, W + 2, -3);
    column->addWidget(Pic_Marker, 0, Qt::AlignHCenter);
    column->addWidget(Pic_Well, 0, Qt::AlignHCenter);
    Pic_Well->OnRedraw([this] { Draw(Colors, Options, WithParabola); });

    // The angle labels, each centred under its column.
    auto* scale = new QWidget(Frame_Well);
    scale->setObjectName("Well_Scale");
    const QFont font = Toolkit::Font(Toolkit::Face::Sans, 8, true);
    const int labelHeight = QFontMetrics(font).height() + 2;
    scale->setFixedSize(2 * W + 3 + 2 * LabelMargin, labelHeight);
    struct Mark {
        const char* Name;
        const char* Text;
        int Column;
    };
    constexpr std::array<Mark, 5> marks{{{"Label1", "-180", -W},
                                         {"Label4", "-90", -W / 2},
                                         {"Label3", "0", 0},
                                         {"Label5", "90", W / 2},
                                         {"Label2", "180", W}}};
    for (const Mark& m : marks) {
        QLabel* label = Toolkit::Label(scale, m.Name, m.Text);
        label->setFont(font);
        label->setAlignment(Qt::AlignCenter);
        const int centre = LabelMargin + W + 1 + m.Column;
        label->setGeometry(centre - LabelMargin, 0, 2 * LabelMargin, labelHeight);
    }
    column->addWidget(scale, 0, Qt::AlignHCenter);
}

void PotentialWell::DrawAxes() {
    Pic_Marker->SetBackColor(C(Colors.DialBackColor));
    Pic_Marker->ClearImage();
    Pic_Marker->ClearOverlay();
    Toolkit::Canvas& well = Pic_Well->Image();
    const QColor grid = C(Colors.GridColor), axis = C(Colors.AxisColor);
    well.Line(0, 0, 0, H, grid);
    well.Line(-W, H, W, H, axis);
    well.Line(-W, H / 2.0, W, H / 2.0, axis, 1, Qt::DotLine);
    well.Line(-W / 2, 0, -W / 2, H, grid, 1, Qt::DotLine);
    well.Line(W / 2, 0, W / 2, H, grid, 1, Qt::DotLine);
}

void PotentialWell::Draw(const Core::Palette& colors, const Core::DisplayOptions& options, bool parabola) {
    Colors = colors;
    Options = options;
    WithParabola = parabola;
    Pic_Well->SetBackColor(C(colors.DialBackColor));
    Pic_Well->ClearImage();
    DrawAxes();
    const double width = options.ThinLines ? 1 : 2;
    // One segment per pixel column; the parabola leaves the picture at |phi| = 2.
    auto curve = [&](auto energy, Core::Color color) {
        for (int x = -W; x < W; ++x) {
            const double a = x * Core::Pi / W, b = (x + 1) * Core::Pi / W;
            Pic_Well->Image().Line(x, Near(energy(a) * UnitHeight), x + 1, Near(energy(b) * UnitHeight), C(color),
                                   width);
        }
    };
    if (parabola) curve([](double a) { return a * a; }, colors.HubColor);
    curve([](double a) { return 2 * (1 - std::cos(a)); }, colors.PotentialColor);
    MoveMarker(Shown);
}

int PotentialWell::MarkerColumn(double angle) {
    return Near(angle * W / Core::Pi);
}

void PotentialWell::MoveMarker(double angle) {
    Shown = angle;
    Pic_Marker->ClearOverlay();
    const double x = MarkerColumn(angle);
    Pic_Marker->Overlay().Line(x, -1, x, 2, C(Colors.VelocityColor), Options.ThinLines ? 4 : 5);
}

} // namespace Pendulum
