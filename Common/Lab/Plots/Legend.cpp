#include "Common/Lab/Plots/Legend.h"

#include "Common/Toolkit/Controls.h"
#include "Common/Toolkit/Look.h"
#include "Common/Toolkit/Picture.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace Lab {

namespace {

QString Q(const char* text) {
    return QString::fromUtf8(text ? text : "");
}

} // namespace

PlotLegend::PlotLegend(QWidget* parent, const LegendSpec& spec)
    : Spec(spec)
    , Box(Toolkit::Frame(parent, spec.FrameName, "Legend")) {
    Box->setFont(Toolkit::Font(Toolkit::Face::Sans, 9, true));
    auto* row = new QHBoxLayout(Box);
    Pic = new Toolkit::Picture(Box, spec.PictureName, spec.Pixels);
    row->addWidget(Pic);
    if (spec.Labels.empty()) {
        // Each group of names stands beside its lines: centred on the mean height of as many lines as it has rows.
        auto* texts = new QWidget(Box);
        const int high = spec.Pixels.height();
        int width = 0, tallest = high;
        std::size_t line = 0;
        const QStringList groups = QString::fromUtf8(spec.Text ? spec.Text : "").split("\n\n");
        for (qsizetype g = 0; g < groups.size(); ++g) {
            QLabel* text = Toolkit::Label(texts, g == 0 ? "Label18" : "Label19", groups[g]);
            text->setFont(Toolkit::Font(Toolkit::Face::Sans, 9));
            std::size_t rows = std::size_t(groups[g].count('\n') + 1);
            if (spec.WrapAt != nullptr) {
                // Sized for the lines it breaks into, so that none of them is cut.
                const QFontMetrics metrics(text->font());
                text->setWordWrap(true);
                const int wide = metrics.horizontalAdvance(Q(spec.WrapAt)) + 4;
                text->setFixedSize(wide, text->heightForWidth(wide));
                rows = std::size_t(std::max(1, int(std::lround(double(text->height()) / metrics.lineSpacing()))));
            } else {
                text->adjustSize();
            }
            double sum = 0;
            std::size_t counted = 0;
            for (; counted < rows && line < spec.Lines.size(); ++counted, ++line) sum += spec.Lines[line].Height;
            const double middle = counted > 0 ? sum / double(counted) : 0.5;
            const int top = std::clamp(int(std::lround(middle * high - text->height() / 2.0)), 0,
                                       std::max(0, high - text->height()));
            text->move(0, top);
            width = std::max(width, text->width());
            tallest = std::max(tallest, text->height());
            Names.push_back(text);
        }
        texts->setFixedSize(width, tallest);
        row->addWidget(texts, 1);
        return;
    }
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (const LegendLabel& l : spec.Labels) {
        QLabel* name = Toolkit::Label(Box, l.Name, QString::fromUtf8(l.Text));
        name->setFont(Toolkit::Font(Toolkit::Face::Sans, 9));
        column->addWidget(name, 1);
        Names.push_back(name);
    }
    row->addLayout(column, 1);
}

std::vector<QWidget*> PlotLegend::Owners() const {
    std::vector<QWidget*> owners{Box, Pic};
    owners.insert(owners.end(), Names.begin(), Names.end());
    return owners;
}

void PlotLegend::Draw(const Core::Palette& colors, double curveWidth) {
    Pic->SetBackColor(Toolkit::Bgr(colors.PlotBackColor));
    Pic->ClearImage();
    const double w = Spec.Pixels.width(), h = Spec.Pixels.height();
    // Each line on a whole pixel row, so that a thin one stays sharp.
    for (const LegendLine& line : Spec.Lines) {
        const double y = std::round(h * line.Height);
        Pic->Image().Line(w * Spec.LineFrom, y, w * Spec.LineTo, y, Toolkit::Bgr(colors.*line.Slot),
                          Spec.Thick ? curveWidth : 1);
    }
}

} // namespace Lab
