#include "Common/Lab/Tutor/QualityDialog.h"

#include "Common/Core/ModelBasics.h"
#include "Common/Core/NumberReader.h"
#include "Common/Toolkit/Controls.h"
#include "Common/Toolkit/Look.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>

#include <cmath>

namespace Lab {

QualityDialog::QualityDialog(const NumberField& field) {
    Frame_Dialog = new QFrame;
    Frame_Dialog->setObjectName("Frame_Dialog");
    Frame_Dialog->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* grid = new QGridLayout(Frame_Dialog);
    QLabel* next = Toolkit::Label(Frame_Dialog, "Label_Next", "Q--value for the next curve:");
    next->setFont(Toolkit::Font(Toolkit::Face::Sans, 9, true));
    Q = std::make_unique<NumberBox>(Frame_Dialog, field, nullptr, [this] { Check(); });
    Q->Box()->setFont(Toolkit::Font(Toolkit::Face::Sans, 10, true));
    Q->Box()->setAlignment(Qt::AlignRight);
    Q->Box()->setFixedWidth(80);
    Option_Erase = Toolkit::OptionButton(Frame_Dialog, "Option_Erase", "Erase old curves");
    Option_DrawOver = Toolkit::OptionButton(Frame_Dialog, "Option_DrawOver", "Draw over old ones");
    for (QRadioButton* o : {Option_Erase, Option_DrawOver}) o->setFont(Toolkit::Font(Toolkit::Face::Sans, 9, true));
    Option_DrawOver->setChecked(true);
    grid->addWidget(next, 0, 0);
    grid->addWidget(Q->Box(), 0, 1);
    grid->addWidget(Option_Erase, 0, 2);
    grid->addWidget(Q->Bar(), 1, 0, 1, 2);
    grid->addWidget(Option_DrawOver, 1, 2);
}

std::optional<double> QualityDialog::Check() {
    auto usable = [this]() -> std::optional<double> {
        const std::optional<double> q = Core::ReadNumber(Q->Box()->text().trimmed().toStdString());
        if (!q || !std::isfinite(*q) || *q <= 0) return std::nullopt;
        return q;
    };
    // A text that is no usable quality factor draws nothing, whatever the leaving rule then puts in the box.
    const bool typedUsable = usable().has_value();
    Q->Settle();
    if (!typedUsable) return std::nullopt;
    return usable();
}

bool QualityDialog::EraseOld() const {
    return Option_Erase->isChecked();
}

void QualityDialog::SetDrawOver() {
    Option_DrawOver->setChecked(true);
}

} // namespace Lab
