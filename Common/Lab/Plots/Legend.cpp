#include "Common/Lab/Plots/Legend.h"

#include "Common/Toolkit/Controls.h"
#include "Common/Toolkit/Look.h"
#include "Common/Toolkit/Picture.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace Lab {

PlotLegend::PlotLegend(QWidget* parent, const LegendSpec& spec)
    : Spec(spec)
    , Box(Toolkit::Frame(parent, spec.FrameName, "Legend")) {
    Box->setFont(Toolkit::Font("Arial", 10, true));
    auto* row = new QHBoxLayout(Box);
    Pic = new Toolkit::Picture(Box, spec.PictureName, spec.Pixels);
    row->addWidget(Pic);
    if (spec.Labels.empty()) {
        QLabel* text = Toolkit::Label(Box, "Label18", QString::fromUtf8(spec.Text ? spec.Text : ""));
        text->setFont(Toolkit::Font("Arial", 9));
        row->addWidget(text, 1);
        Names.push_back(text);
        return;
    }
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (const LegendLabel& l : spec.Labels) {
        QLabel* name = Toolkit::Label(Box, l.Name, QString::fromUtf8(l.Text));
        name->setFont(Toolkit::Font("Arial", 9));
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
    for (const LegendLine& line : Spec.Lines)
        Pic->Image().Line(w * Spec.LineFrom, h * line.Height, w * Spec.LineTo, h * line.Height,
                          Toolkit::Bgr(colors.*line.Slot), Spec.Thick ? curveWidth : 1);
}

} // namespace Lab
