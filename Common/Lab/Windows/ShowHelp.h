// Where the windows show their help: the Help menus' boxes, the Explanation items and the offer of the manual. Every
// window goes through these, so the way help is shown is settled in one place.
#pragma once

#include "Common/Lab/Help/HelpTexts.h"

class QWidget;

namespace Lab {

void ShowHelpBox(QWidget* parent, const Core::BoxText& box);
// The boxes one after the other; none for an empty explanation.
void ShowExplanation(QWidget* parent, const Explanation& boxes);
// Asks whether to open the manual and opens it on Yes.
void OfferManual(QWidget* parent, const ManualOffer& manual);

} // namespace Lab
