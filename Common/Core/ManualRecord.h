// What a manual quotes from a simulator: numbers by name ({{name}} in its source) and figures (fig:name) as plain
// data, curves and shaded regions over labelled axes, which the manual maker typesets and draws.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace Core {

struct ChartPoint {
    double X, Y; // in the chart's units; a non-finite point breaks a curve
};

using ChartLine = std::vector<ChartPoint>;

struct ChartColor {
    int Red, Green, Blue;
};

// The colours the manuals' figures share, so that a curve of the same kind looks alike in every manual.
namespace ManualColors {
inline constexpr ChartColor Blue{20, 60, 160}, Red{190, 40, 40}, Green{30, 130, 60}, Grey{120, 120, 120};
inline constexpr ChartColor PaleBlue{190, 210, 245}, PaleRed{245, 190, 190};
} // namespace ManualColors

struct ChartCurve {
    ChartLine Points;
    ChartColor Color = {0, 0, 128};
    std::string Label; // in the legend (UTF-8); none when empty
    bool Dashed = false;
    bool Dots = false; // marks at the points instead of a line
};

// A closed region, such as an interval of instability over the depth of modulation.
struct ChartRegion {
    ChartLine Outline;
    ChartColor Fill;
    std::string Label;
};

struct ChartAxis {
    double From = 0, To = 1;
    double Tick = 0.5; // distance of labelled ticks
    std::string Label; // quantity and unit
    int Decimals = 1;  // of the tick labels
};

struct ManualChart {
    ChartAxis X, Y;
    bool ZeroLine = true; // the horizontal line y = 0 when it is inside
    std::vector<ChartRegion> Regions = {};
    std::vector<ChartCurve> Curves = {};
};

// The number with this many decimals, exact halves rounded away from zero and an exact zero without a sign, as a
// reader rounds by hand.
std::string FixedText(double value, int decimals);

struct ManualRecord {
    std::map<std::string, std::string> Numbers;
    std::map<std::string, ManualChart> Figures;

    void Set(const std::string& name, double value, int decimals) { Numbers[name] = FixedText(value, decimals); }
};

// A function that fills a manual's record from a simulator's own model.
using ManualRecorder = void (*)(ManualRecord&);

// Each simulator's library adds the recorders of what its manual quotes as it loads, under the manual's file name
// without ".pdf", so that the manual maker needs none of the simulators' headers:
//     [[maybe_unused]] const bool Added = Core::AddManualRecorder("Dizevid_Arorad", RecordManual);
// A manual may take records from several simulators. Returns true.
bool AddManualRecorder(const char* manual, ManualRecorder recorder);

// The record of a manual from every recorder added for it; empty for a manual that quotes nothing.
ManualRecord RecordOfManual(const std::string& manual);

} // namespace Core
