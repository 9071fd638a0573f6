#include "Common/Lab/Windows/ShowHelp.h"

#include "Common/Toolkit/Boxes.h"
#include "Common/Toolkit/Desktop.h"

#include <QString>

namespace Lab {

void ShowHelpBox(QWidget* parent, const Core::BoxText& box) {
    if (!box.Text.empty()) Toolkit::ShowBox(parent, box);
}

void ShowExplanation(QWidget* parent, const Explanation& boxes) {
    for (const Core::BoxText& box : boxes) ShowHelpBox(parent, box);
}

void OfferManual(QWidget* parent, const ManualOffer& manual) {
    if (Toolkit::ShowBox(parent, ManualOfferBox(manual)) == Core::BoxAnswer::Yes)
        Toolkit::OpenManual(parent, QString::fromStdString(manual.File), QString::fromStdString(manual.Title));
}

} // namespace Lab
