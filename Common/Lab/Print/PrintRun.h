// What a simulator gives the print window: its plot types as data, and a run of its motion for each Go and type.
//
// A run is made afresh by every Go from a private copy of the model, so printing never touches what the views show.
// It starts at time 0, skips to the first printed period, fixes its scales, and then advances one printed point at a
// time; More goes on with the same run, in the geometry of the Go it continues.
//
// Curves are given in frame fractions: y from -1 at the frame's bottom to +1 at its top (an energy plot maps its
// zero to -1 itself), x likewise across a phase diagram. A time plot gives only y; its x follows the point. A value
// that is not finite leaves the curve out at that point. Everything is clipped to the frame.
#pragma once

#include "Common/Core/ColorScheme.h"
#include "Common/Lab/Print/PrintGeometry.h"

#include <cmath>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace Lab {

inline constexpr double NoValue = std::numeric_limits<double>::quiet_NaN();
inline constexpr Core::Color PrintBlue = Core::Rgb(0, 0, 255);

// The smallest maximum a scale rests on: 0.01 degree, so a motion at rest prints a flat line.
inline constexpr double LeastPrintMaximum = 0.01 * 3.14159265358979323846 / 180;
// |maximum|, at least LeastPrintMaximum; a maximum that is not finite stays so (the run reports it).
inline double PrintMaximum(double maximum) {
    const double m = std::fabs(maximum);
    return std::isfinite(m) ? std::fmax(m, LeastPrintMaximum) : m;
}

// The report of a run whose scales rest on a maximum that is not finite; nothing when all are finite.
inline std::optional<std::string> ScalesProblem(std::initializer_list<double> maxima) {
    for (double m : maxima)
        if (!std::isfinite(m)) return "The motion cannot be printed: its largest deflection is not a finite number.";
    return {};
}

struct CurveStyle {
    double Width = 2;
    Core::Color Color = 0;
    bool Dots = false; // single dots at each point rather than a line
    // A wrapping curve (an angle kept within one turn) leaves at one edge and comes back at the other: the level of
    // those edges in frame fractions (y of a time plot, x of a phase diagram), and the colour of the two segments
    // drawn at a wrap. 0 for a curve that never wraps.
    double WrapEdge = 0;
    Core::Color WrapColor = 0;
};

struct CurvePoint {
    double X = NoValue; // phase diagrams only
    double Y = NoValue;
    // +1 when the curve passed +WrapEdge since the last point and came back from -WrapEdge, -1 the other way.
    int Wrap = 0;
};

// How a plot-type choice sets the legend check box.
enum class LegendChoice {
    Enabled,  // enabled, its state kept
    Disabled, // disabled, its state kept
    On,       // checked and enabled
    Off       // unchecked and disabled
};

// What the print window shows and lays out for a plot type: its option button and caption, its figure caption, the
// frame it draws and how it sets the legend.
struct PlotLook {
    const char* Option = nullptr;  // "Option_Angle"
    const char* Caption = nullptr; // "Deflection Angle Plot"
    const char* Figure = nullptr;  // the stored figure caption
    bool Phase = false;
    bool Energy = false; // zero at the bottom: a dotted middle line and no zero line
    LegendChoice Legend = LegendChoice::Enabled;
};

// A plot type of the print window: its look, and what a run draws and writes for it (Draws: one of the simulator's
// own plots, of its run's own type, never a place in the list of types). The window lists the types and hands the one
// chosen to the run it makes (PlotRuns); the run gives that plot's curves, samples, labels and legend.
template <class Plot>
struct PlotType {
    PlotLook Look{};
    Plot Draws{};
};

struct LegendItem {
    std::string Text;
    CurveStyle Style{};
};
struct Legend {
    std::vector<LegendItem> Items{};
    double LeastPoints = 8; // the font shrinks from 10 points down to this
};

// A legend whose samples are drawn as the curves they name: text i beside style i.
inline Legend PairedLegend(std::initializer_list<const char*> texts, std::span<const CurveStyle> styles) {
    Legend legend;
    std::size_t i = 0;
    for (const char* text : texts) legend.Items.push_back({text, styles[i++]});
    return legend;
}

// An energy plot: the total, kinetic and potential energy as three curves of widths 3, 2 and 1, rising from the
// frame's bottom (0) to its top (`maximum`), and their legend with the simulator's name for the total energy. A run
// that draws a curve of its own before them samples the energies into the points after it.
inline std::vector<CurveStyle> EnergyCurves() {
    return {{.Width = 3}, {.Width = 2}, {.Width = 1}};
}
inline void SampleEnergies(std::span<CurvePoint> p, double total, double kinetic, double potential, double maximum) {
    p[0].Y = 2 * total / maximum - 1;
    p[1].Y = 2 * kinetic / maximum - 1;
    p[2].Y = 2 * potential / maximum - 1;
}
inline Legend EnergyLegend(const char* total, double leastPoints = Legend{}.LeastPoints) {
    return {.Items = {{total, {.Width = 3}},
                      {"  - kinetic energy,  ", {.Width = 2}},
                      {"  - potential energy.", {.Width = 1}}},
            .LeastPoints = leastPoints};
}

// The values at the frame's edges, as they are printed.
struct FrameLabels {
    std::string Top{}, Bottom{}; // of the vertical axis
    std::string Left{}, Right{}; // of the horizontal axis of a phase diagram
};

// What a run knows of the window when it starts.
struct RunSetup {
    int BeginPeriod = 0;
    PrintGeometry Geometry{};
};

// Draws in frame fractions on the printed frame, for what a run adds to its curves (ellipses, marks, history).
class FrameCanvas {
public:
    virtual ~FrameCanvas() = default;
    virtual void Line(CurvePoint from, CurvePoint to, const CurveStyle& style) = 0;
    virtual void Dot(CurvePoint at, const CurveStyle& style) = 0;
    // A circle of `radiusTwips` around the point.
    virtual void Circle(CurvePoint centre, double radiusTwips, const CurveStyle& style) = 0;
    // Frame fractions per printer pixel across and up.
    virtual double PerPixelX() const = 0;
    virtual double PerPixelY() const = 0;
};

class PrintRun {
public:
    virtual ~PrintRun() = default;

    // Skips `periods` whole periods from time 0, calling `done(i)` after the i-th, then fixes the step and the
    // scales for the setup. A scale that is not finite is reported by Problem and nothing is printed or written.
    virtual void Start(const RunSetup& setup, const std::function<void(int)>& done) = 0;
    virtual std::optional<std::string> Problem() const { return {}; }

    // One printed point further: 1 / PointsPerPeriod of a period.
    virtual void AdvancePoint() = 0;
    // Asked after every drawn point: a run whose state jumps at this instant (a switch of its moment of inertia)
    // makes the jump here and returns true; every curve then gets a vertical line from its point before the jump to
    // the one after it, at the same x. A run that defers the jump to its next AdvancePoint writes its data rows
    // before the jump.
    virtual bool Jump() { return false; }

    // The curves of the run's plot type, drawn in this order, and their points at the current state.
    virtual std::vector<CurveStyle> Curves() const = 0;
    virtual void Sample(std::vector<CurvePoint>& points) const = 0;
    // Drawn before the curves of Go (`continuing` false) and of each More (true).
    virtual void DrawBefore(FrameCanvas& /*canvas*/, bool /*continuing*/) {}
    virtual void DrawAfter(FrameCanvas& /*canvas*/, bool /*continuing*/) {}

    virtual FrameLabels Labels() const = 0;
    virtual Legend LegendLine() const { return {}; }
    // The parameter line(s) under the plot.
    virtual std::vector<std::string> ParameterLines() const = 0;
    // Whether More may go on after this interval.
    virtual bool CanContinue() const { return true; }

    // A data-file row at the current state with its time in periods.
    virtual std::vector<double> Row(double time) const = 0;
    // Whether column `c` of the rows is written in double precision; the others are in single.
    virtual bool DoubleColumn(std::size_t /*c*/) const { return false; }
    // The description block after the rows: each line as written (a line may carry bare carriage returns).
    virtual std::vector<std::string> Description() const = 0;
};

// The plot types of a print window, in its order, and the run that a Go makes for the one chosen. The simulator's list
// and its run maker meet here, over the same plots, so that each run is handed its plot type as the simulator states
// it and no run casts a plot back from a number.
class PlotRuns {
public:
    PlotRuns() = default; // a window without plot types
    template <class Plot, class Make>
    requires std::is_invocable_r_v < std::unique_ptr<PrintRun>,
    const Make&, const PlotType<Plot>& > PlotRuns(std::vector<PlotType<Plot>> types, Make make) {
        for (const PlotType<Plot>& type : types) Looks.push_back(type.Look);
        MakeAt = [types = std::move(types), make = std::move(make)](std::size_t place) { return make(types[place]); };
    }

    const std::vector<PlotLook>& Types() const { return Looks; }
    // The run for `chosen`, one of Types().
    std::unique_ptr<PrintRun> Make(const PlotLook& chosen) const {
        for (std::size_t place = 0; place < Looks.size(); ++place)
            if (&Looks[place] == &chosen) return MakeAt(place);
        return nullptr;
    }

private:
    std::vector<PlotLook> Looks;
    std::function<std::unique_ptr<PrintRun>(std::size_t place)> MakeAt;
};

} // namespace Lab
