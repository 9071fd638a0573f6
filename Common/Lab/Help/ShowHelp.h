// Showing the help boxes of a simulator: the windows' Help and Explanation items call these with the simulator's
// texts. The boxes go through the toolkit, so a test can answer and record them.
#pragma once

#include "Common/Lab/Help/HelpTexts.h"

class QWidget;

namespace Lab {

// One help box; its answer does not matter.
void ShowHelp(QWidget* parent, const Core::BoxText& box);

// The boxes of an Explanation item, each shown once the one before is closed. Cancel closes a box like OK.
void ShowExplanation(QWidget* parent, const Explanation& boxes);

// Asks whether to open the manual; Yes opens it from the program's folder, and a missing file, or one that nothing
// on the desktop can open, is reported in a box that names the file.
void OfferManual(QWidget* parent, const HelpTexts& texts);

void ShowAbout(QWidget* parent, const HelpTexts& texts);

} // namespace Lab
