// Where a printed plot goes on the sheet, and how many points it has.
//
// The sheet is measured in printer pixels of Toolkit::Printer::TwipsPerPixel (2) twips on every device. Sizes are
// typed in a unit (cm as 568 twips, inch, point, printer pixel) and kept as the user asked for them; the geometry
// snaps the width to whole points per period and the height to an even number of pixels, and centres the plot.
#pragma once

namespace Lab {

enum class PrintUnit { Cm = 1, Inch, Point, Pixel };

constexpr int SheetTwipsPerPixel = 2;
constexpr int SheetBorderTwips = 160; // taken off the page's width and height
constexpr int PenStartTwips = 280;    // the first element starts this far above the margin

int TwipsPerUnit(PrintUnit unit);

// How the plot width becomes points per period.
enum class PointsRule {
    Rounded,   // round(width / periods); a phase diagram has as many points as the width, its used width even
    EvenFloor, // (width div periods), made even; a phase diagram has the width made even
    EvenDown   // as EvenFloor, but an odd phase-diagram width loses a point rather than gaining one
};

struct GeometryInput {
    int PageWidthTwips = 0, PageHeightTwips = 0;
    double WidthTwips = 0, HeightTwips = 0; // as requested
    int Periods = 12;
    bool Phase = false;
    PointsRule Rule = PointsRule::Rounded;
};

struct PrintGeometry {
    int SheetWidthTwips = 0, SheetHeightTwips = 0;
    int PlotWidthPx = 0, PlotHeightPx = 0;
    int HalfHeightPx = 0;    // the frame is twice this high
    int PointsPerPeriod = 0; // printed points (and data rows) per period
    int UsedWidthPx = 0;
    int PeriodPx = 0; // width of one period; 0 for a phase diagram
    int LeftPx = 0;   // the plot centred on the sheet
    int Periods = 0;
};

PrintGeometry ComputeGeometry(const GeometryInput& in);

// The height still free below the pen `topTwips`, in twips, the bottom margin deducted; never below 0.
double FreeHeightTwips(const PrintGeometry& g, int topTwips, double marginTwips);

} // namespace Lab
