#include "Common/Lab/Print/PrintGeometry.h"

#include "Common/Core/Rounding.h"

#include <algorithm>

namespace Lab {

int TwipsPerUnit(PrintUnit unit) {
    switch (unit) {
    case PrintUnit::Cm:
        return 568;
    case PrintUnit::Inch:
        return 1440;
    case PrintUnit::Point:
        return 20;
    case PrintUnit::Pixel:
        return SheetTwipsPerPixel;
    }
    return 568;
}

PrintGeometry ComputeGeometry(const GeometryInput& in) {
    PrintGeometry g;
    g.SheetWidthTwips = in.PageWidthTwips - SheetBorderTwips;
    g.SheetHeightTwips = in.PageHeightTwips - SheetBorderTwips;
    g.PlotWidthPx = Core::RoundToInt(in.WidthTwips / SheetTwipsPerPixel);
    g.PlotHeightPx = Core::RoundToInt(in.HeightTwips / SheetTwipsPerPixel);
    g.HalfHeightPx = g.PlotHeightPx / 2;
    g.Periods = std::max(in.Periods, 1);
    if (in.Phase) {
        if (in.Rule == PointsRule::Rounded) {
            g.PointsPerPeriod = g.PlotWidthPx;
            g.UsedWidthPx = g.PlotWidthPx / 2 * 2;
        } else {
            const int odd = g.PlotWidthPx % 2;
            g.PointsPerPeriod = in.Rule == PointsRule::EvenDown ? g.PlotWidthPx - odd : g.PlotWidthPx + odd;
            g.UsedWidthPx = g.PointsPerPeriod;
        }
    } else {
        if (in.Rule == PointsRule::Rounded) {
            g.PointsPerPeriod = Core::RoundToInt(double(g.PlotWidthPx) / g.Periods);
        } else {
            g.PointsPerPeriod = g.PlotWidthPx / g.Periods;
            g.PointsPerPeriod -= g.PointsPerPeriod % 2;
        }
        g.PeriodPx = g.PointsPerPeriod;
        g.UsedWidthPx = g.Periods * g.PointsPerPeriod;
    }
    const int leftTwips = Core::RoundToInt((g.SheetWidthTwips - double(g.UsedWidthPx) * SheetTwipsPerPixel) / 2);
    g.LeftPx = leftTwips / SheetTwipsPerPixel;
    return g;
}

double FreeHeightTwips(const PrintGeometry& g, int topTwips, double marginTwips) {
    return std::max(0.0, g.SheetHeightTwips - topTwips - marginTwips);
}

} // namespace Lab
