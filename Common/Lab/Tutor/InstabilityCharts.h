// The charts of parametric instability, the frame `Frame_Curves` of the parametric tutorials' page "Conditions of
// Resonance": on a plane of the modulation depth m (upwards, in percent) against the modulation period T (across,
// in natural periods), the intervals of T in which the rest state is unstable, for each resonance n (T near n/2).
// A main chart holds every resonance; the charts under it enlarge one resonance each.
//
// Each pixel row of the main chart is one depth; the simulator gives the intervals of a row (ChartRowFn), without
// friction (quality 0) or for a quality factor Q. A chart grows row by row under a timer, so the student sees the
// intervals widen with m; Go stays disabled meanwhile (Finished says when it may come back).
//
// Draw follows the page's sequence: the first Draw (run when the page opens) draws the intervals without friction,
// the second a fixed series of Q, every further one the Q of the box, either over the charts or after clearing
// them. A chart drawn after a clearing or after the series shows the frictionless intervals behind it. `Label_Q`
// lists what is drawn: a smaller Q is appended to the list, a larger one starts a new list. Drawing over with the Q
// drawn last draws nothing.
//
//     Lab::InstabilityCharts charts(window, GorvelCharts, [](double m, double q) { return RowOf(m, q); });
//     window.AddFrame(charts.Frame(), Place::Cover);
//     charts.OpenPage(colors, options);            // the page opens: cleared, and the first Draw
//     charts.DrawFrom(dialog);                     // Go on the page
#pragma once

#include "Common/Core/ColorScheme.h"
#include "Common/Core/DisplayOptions.h"
#include "Common/Toolkit/Timer.h"

#include <QSize>

#include <deque>
#include <functional>
#include <string>
#include <vector>

class QGroupBox;
class QLabel;
class QObject;

namespace Toolkit {
class Picture;
}

namespace Lab {

class QualityDialog;

// One interval of a row: the resonance it belongs to (1, 2, ...), its ends and its centre, periods in T0.
struct ChartSegment {
    int Resonance = 1;
    double Left = 0, Right = 0, Centre = 0;
};

// The intervals at the depth m (percent) for the quality Q, 0 for none (frictionless).
using ChartRowFn = std::function<std::vector<ChartSegment>(double depthPercent, double quality)>;

struct ChartTick {
    double Value = 0;
    const char* Text = nullptr;
};

struct InstabilityChart {
    const char* Name = nullptr;
    QSize Twips{};
    double Left = 0, Right = 1;     // T across
    int Resonance = 0;              // the resonance it enlarges; 0: the main chart with all of them
    std::vector<double> Grid{};     // dotted vertical lines at these T
    std::vector<ChartTick> Below{}; // labels under the chart
    bool DepthLabels = false;       // the depth labels at its left
};

// A chart of the fixed series.
struct SeriesChart {
    double Quality = 0;
    Core::Color Color = 0;
    const char* Text = nullptr; // appended to Label_Q before the chart is drawn
};

struct InstabilityChartsSpec {
    const char* Caption = "m    Intervals of Parametric Resonance";
    std::vector<InstabilityChart> Charts{}; // the main chart first, then the enlarged ones side by side under it
    double TopDepth = 80;                   // percent at the top row of the main chart
    int DepthDivisions = 8;                 // dotted horizontal lines at these fractions of the height
    std::vector<ChartTick> Depths{};        // depth labels (percent) at the left of the charts that have them
    std::vector<SeriesChart> Series{};
};

class InstabilityCharts {
public:
    InstabilityCharts(QObject* owner, const InstabilityChartsSpec& spec, ChartRowFn row);

    QGroupBox* Frame() const { return Frame_Curves; }
    Toolkit::Picture& Chart(size_t i) const { return *Pictures[i]; }
    int Rows() const { return Height; }

    // The charts cleared in the colours of the scheme, with their grid; the list is emptied.
    void Clear(const Core::Palette& colors, const Core::DisplayOptions& options);
    // The page opens: cleared, and the first Draw starts.
    void OpenPage(const Core::Palette& colors, const Core::DisplayOptions& options);
    // Draw: the next step of the sequence; `quality` and `text` are the box's (used from the third Draw on).
    void Draw(double quality, const std::string& text, bool erase);
    // Draw with the dialog's Q, its box settled first; from the third Draw on a box that holds no usable Q draws
    // nothing.
    void DrawFrom(QualityDialog& dialog);
    // Stops a chart that is still growing (the page is left).
    void Stop();
    bool Drawing() const { return !Jobs.empty(); }
    void OnFinished(std::function<void()> done) { Finished = std::move(done); }

    // 0 nothing drawn since the page opened; 1 the frictionless intervals; -1 after the series or a clearing (the
    // next chart shows the frictionless intervals behind it); 2 charts drawn over one another.
    int State() const { return ChartState; }
    std::string ListText() const;
    // The hint over Draw.
    std::string DrawHint(const std::string& text) const;

    // The intervals a row of the main chart shows, at depth TopDepth * row / Rows().
    double DepthOfRow(int row) const;

private:
    struct Job {
        double Quality = 0; // 0: frictionless
        Core::Color Color = 0;
        bool Background = false;
        std::string Label{};
        bool AppendLabel = false;
    };
    void Start(Job job);
    void Tick();
    void DrawRow(const Job& job, int row);
    void DrawSegment(size_t chart, int row, const ChartSegment& s, Core::Color color);
    void DrawGrid();
    void SetList(const std::string& text);

    InstabilityChartsSpec Design;
    ChartRowFn RowOf;
    QGroupBox* Frame_Curves = nullptr;
    QLabel* Label_Q = nullptr;
    std::vector<Toolkit::Picture*> Pictures;
    Toolkit::Timer Timer1;
    int Height = 0;
    Core::Palette Colors{};
    Core::DisplayOptions Options{};
    std::deque<Job> Jobs;
    int NextRow = 1;
    int ChartState = 0;
    double CurveQ = 0, PrevCurveQ = 0;
    Core::Color ChartColor = 0;
    std::function<void()> Finished;
};

} // namespace Lab
