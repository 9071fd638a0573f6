#include "Common/Lab/Tutor/ResonanceCurves.h"

#include "Common/Core/ModelBasics.h"
#include "Common/Toolkit/Controls.h"
#include "Common/Toolkit/Look.h"
#include "Common/Toolkit/Picture.h"
#include "Common/Toolkit/Sizes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Lab {

namespace {

constexpr double XMax = 3;          // the plots span 0 to 3 natural frequencies
constexpr double AmplitudeTop = 10; // amplitude ratio at the top of its plot

QColor C(Core::Color color) {
    return Toolkit::Bgr(color);
}

QColor GridGrey(const Core::Palette& colors) {
    return colors.PlotBackColor == Core::Rgb(255, 255, 255) ? QColor(160, 160, 160) : QColor(140, 140, 140);
}

QLabel* Small(QWidget* parent, const char* name, const QString& text) {
    QLabel* l = Toolkit::Label(parent, name, text);
    l->setFont(Toolkit::Font(Toolkit::Face::Sans, 9, true));
    l->adjustSize();
    return l;
}

} // namespace

ResonancePeak PeakOf(double quality) {
    const double gamma = 1 / quality;
    if (gamma >= std::sqrt(2.0)) return {0, 1};
    return {std::sqrt(1 - gamma * gamma / 2), 1 / (gamma * std::sqrt(1 - gamma * gamma / 4))};
}

double AmplitudeRatio(double x, double quality) {
    const double gamma = 1 / quality;
    return 1 / std::sqrt((1 - x * x) * (1 - x * x) + gamma * gamma * x * x);
}

double PhaseLag(double x, double quality) {
    if (x == 1) return -Core::Pi / 2;
    const double m = (x / quality) / (x * x - 1);
    return x < 1 ? std::atan(m) : std::atan(m) - Core::Pi;
}

ResonanceCurves::ResonanceCurves(Core::Color peak)
    : PeakColor(peak) {
    Frame_Curves = Toolkit::Frame(nullptr, "Frame_Curves");
    auto* grid = new QGridLayout(Frame_Curves);
    grid->setSpacing(2);
    Pic_Ampl = new Toolkit::Picture(Frame_Curves, "Pic_Ampl", Toolkit::PxSize(4335, 5055));
    Pic_Phase = new Toolkit::Picture(Frame_Curves, "Pic_Phase", Toolkit::PxSize(4335, 1695));
    W = Pic_Ampl->sizeHint().width() / 3 * 3;
    H = Pic_Ampl->sizeHint().height() / 2 * 2;
    Hp = Pic_Phase->sizeHint().height() / 2 * 2;
    Pic_Ampl->SetScale(0, H, W, 0);
    Pic_Phase->SetScale(0, 0, W, -Hp);

    // The amplitude ratios at the left of the upper plot, the frequencies between the plots.
    auto* ratios = new QWidget(Frame_Curves);
    ratios->setFixedSize(22, Pic_Ampl->sizeHint().height());
    const char* names[] = {"Label4", "Label17", "Label5", "Label19"};
    const double values[] = {10, 5, 1, 0};
    for (int i = 0; i < 4; ++i) {
        QLabel* l = Small(ratios, names[i], QString::number(values[i]));
        const double y = H - values[i] * PxPerAmplitude();
        l->move(ratios->width() - l->width() - 2, std::clamp(int(y - l->height() / 2.0), 0, H - l->height()));
    }
    auto* frequencies = new QWidget(Frame_Curves);
    QLabel* first = Small(frequencies, "Label2", "0");
    frequencies->setFixedSize(Pic_Ampl->sizeHint().width(), first->height());
    const char* fnames[] = {"Label2", "Label3", "Label10", "Label11"};
    for (int i = 0; i < 4; ++i) {
        QLabel* l = i == 0 ? first : Small(frequencies, fnames[i], QString::number(i));
        l->move(std::clamp(i * W / 3 - l->width() / 2, 0, frequencies->width() - l->width()), 0);
    }
    QLabel* minusPi = Small(Frame_Curves, "Label18", QString::fromUtf8("\u2212\u03c0"));
    Label_Fr = Small(Pic_Phase, "Label_Fr", "frequency");
    Label_Fr->move(W - Label_Fr->width() - 4, 2);
    Label_Q = Toolkit::Label(Frame_Curves, "Label_Q", "Q = ");
    Label_Q->setFont(Toolkit::Font(Toolkit::Face::Sans, 10, true));
    Label_Q->setWordWrap(true);
    grid->addWidget(ratios, 0, 0);
    grid->addWidget(Pic_Ampl, 0, 1);
    grid->addWidget(frequencies, 1, 1);
    grid->addWidget(minusPi, 2, 0, Qt::AlignBottom | Qt::AlignRight);
    grid->addWidget(Pic_Phase, 2, 1);
    grid->addWidget(Label_Q, 3, 1);
    grid->setRowStretch(4, 1);
}

double ResonanceCurves::PxPerAmplitude() const {
    return H * 0.1 * std::sqrt(1.0025);
}

void ResonanceCurves::DrawAxes(const Core::Palette& colors, const Core::DisplayOptions&) {
    for (Toolkit::Picture* p : {Pic_Ampl, Pic_Phase}) {
        p->SetBackColor(C(colors.PlotBackColor));
        p->ClearImage();
    }
    const QColor grid = GridGrey(colors);
    Toolkit::Canvas& a = Pic_Ampl->Image();
    a.Line(0, H / 2.0, W, H / 2.0, C(colors.AxisColor));
    Toolkit::Canvas& p = Pic_Phase->Image();
    p.Line(0, -Hp / 2.0, W, -Hp / 2.0, C(colors.AxisColor));
    for (int k = 1; k <= 2; ++k) {
        a.Line(k * W / 3.0, 0, k * W / 3.0, H, grid);
        p.Line(k * W / 3.0, 0, k * W / 3.0, -Hp, grid);
    }
    QPalette palette = Label_Fr->palette();
    palette.setColor(QPalette::WindowText, Toolkit::Bgr(FrequencyColor));
    Label_Fr->setPalette(palette);
    Label_Q->setText("Q = ");
    LastQ = 0;
}

void ResonanceCurves::Draw(double quality, const std::string& text, bool erase, const Core::Palette& colors,
                           const Core::DisplayOptions& options) {
    if (erase) {
        DrawAxes(colors, options);
    } else if (quality == LastQ) {
        return; // the same curves are not drawn twice
    }
    LastQ = quality;
    QString list = Label_Q->text();
    if (!list.endsWith(' ')) list += ",  ";
    Label_Q->setText(list + QString::fromStdString(text));
    DrawPair(quality, colors, options);
}

void ResonanceCurves::DrawPair(double quality, const Core::Palette& colors, const Core::DisplayOptions& options) {
    const double width = options.LineWidth() + 1;
    const QColor line = C(colors.AngleColor);
    const double perAmplitude = PxPerAmplitude(), perRadian = Hp / Core::Pi;
    if (1 / quality > 0.2) {
        const ResonancePeak peak = PeakOf(quality);
        Pic_Ampl->Image().Line(W / XMax * peak.X, 0, W / XMax * peak.X, peak.Height * perAmplitude, C(PeakColor),
                               width);
    }
    std::vector<QPointF> amplitude{{0, perAmplitude}}, phase{{0, 0}};
    for (int i = 1; i <= W; ++i) {
        const double x = XMax * i / W;
        const double a = AmplitudeRatio(x, quality);
        amplitude.emplace_back(i, (a > AmplitudeTop ? AmplitudeTop + 1 : a) * perAmplitude);
        phase.emplace_back(i, PhaseLag(3 * i == W ? 1.0 : x, quality) * perRadian);
    }
    Pic_Ampl->Image().Polyline(amplitude, line, width);
    Pic_Phase->Image().Polyline(phase, line, width);
}

} // namespace Lab
