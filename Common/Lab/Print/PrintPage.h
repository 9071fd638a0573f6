// The printed page: heading, legend line, the curves of a run in their frame with the axis values and period marks,
// the figure caption and the parameter lines, placed one under another by a pen that moves down the sheet.
//
// All positions are in sheet pixels of 2 twips; distances stated in twips are halved. The plot is centred on the
// sheet (PrintGeometry::LeftPx); texts are centred over it.
#pragma once

#include "Common/Lab/Print/PrintGeometry.h"
#include "Common/Lab/Print/PrintRun.h"

#include <QString>

#include <functional>
#include <string>
#include <vector>

namespace Toolkit {
class Printer;
}

namespace Lab {

struct PageStyle {
    int HeadingAdvanceTwips = 1000; // the pen's move after the heading
    bool ShrinkHeading = true;      // 15 points down to 12 while wider than 1.25 plot widths
    bool SerifHeading = false;      // the heading in the serif face of the other texts
    int LeastCaptionPoints = 9;     // the caption shrinks from 12 points to 10, then a point at a time down to this
};

// The caption's font: serif 12, or smaller while the text is wider than `widthPx` (12, 10, then down a point at a
// time, never below `leastPoints`).
void FitCaptionFont(Toolkit::Printer& printer, const QString& text, double widthPx, int leastPoints);

class PrintPage {
public:
    PrintPage(Toolkit::Printer& printer, const PageStyle& style);

    // The pen: the row where the next element begins, in sheet pixels.
    int PenPx = 0;

    // 400 twips lower when the sheet already holds a plot; an empty text prints nothing.
    void Heading(const std::string& text, bool sheetUsed, const PrintGeometry& g);
    // At the pen, then 450 twips down (also without items).
    void LegendLine(const Legend& legend, const PrintGeometry& g);
    // The curves of `periods` periods of the run in the frame whose top is `topPx`; `periodDone(i)` after each.
    void Curves(PrintRun& run, const PlotLook& type, const PrintGeometry& g, int topPx, bool continuing,
                const std::function<void(int)>& periodDone);
    // Frame, zero and grid lines, axis values and the period numbers from `beginPeriod`.
    void Frame(const PlotLook& type, const FrameLabels& labels, const PrintGeometry& g, int topPx, int beginPeriod);
    // 600 twips under the frame; the pen moves there, and 1000 twips further when `moveOn`.
    void Caption(const std::string& text, const PrintGeometry& g, int topPx, bool moveOn);
    // 350 twips under the pen, each next line 240 twips lower; then 1000 twips down.
    void Parameters(const std::vector<std::string>& lines, const PrintGeometry& g);

    // x of a text `width` pixels wide centred over the plot.
    static double CentredX(const PrintGeometry& g, double width);

private:
    Toolkit::Printer& P;
    PageStyle Style;
};

} // namespace Lab
