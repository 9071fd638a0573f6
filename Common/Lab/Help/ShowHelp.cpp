#include "Common/Lab/Help/ShowHelp.h"

#include "Common/Toolkit/Boxes.h"
#include "Common/Toolkit/Desktop.h"

namespace Lab {

void ShowHelp(QWidget* parent, const Core::BoxText& box) {
    Toolkit::ShowBox(parent, box);
}

void ShowExplanation(QWidget* parent, const Explanation& boxes) {
    for (const Core::BoxText& box : boxes) Toolkit::ShowBox(parent, box);
}

void OfferManual(QWidget* parent, const HelpTexts& texts) {
    if (Toolkit::ShowBox(parent, ManualOfferBox(texts.Manual)) != Core::BoxAnswer::Yes) return;
    Toolkit::OpenManual(parent, QString::fromStdString(texts.Manual.File), QString(ManualOfferTitle.data()));
}

void ShowAbout(QWidget* parent, const HelpTexts& texts) {
    Toolkit::ShowBox(parent, texts.About);
}

} // namespace Lab
