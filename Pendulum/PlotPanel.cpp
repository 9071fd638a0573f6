#include "Pendulum/PlotPanel.h"

#include "Common/Core/NumberPattern.h"
#include "Common/Lab/View/LabelTexts.h"
#include "Common/Lab/Windows/WindowSet.h"
#include "Pendulum/PanelRows.h"

#include <cmath>

namespace Pendulum {

double TurnBetween(double before, double after) {
    const double d = after - before;
    return std::remainder(d, Core::TwoPi) - d;
}

void WrappedSegment(Lab::StripChart& chart, Lab::Trace& trace, double angle, double turn, double pxPerRad,
                    const QColor& color, double width) {
    const double shift = turn * pxPerRad;
    chart.Line(trace.Y, angle * pxPerRad + shift, color, width);
    chart.Line(trace.Y - shift, angle * pxPerRad, color, width);
    trace.Start(angle * pxPerRad);
}

void PlotPanel::ShowCounters() {
    View.SetTexts(CounterTexts(View.SystRunning()));
}

void PlotPanel::ShowProperties() {
    ShowPanel(View, {S, M}, "Label_Q_Name");
    ShowCounters();
}

void PlotPanel::SettleAfterSkip() {
    C.SettleAfterSkip();
    View.ShowTurningAngles(true);
}

PlotPanel::Texts PlotPanel::CounterTexts(bool running) const {
    const Core::MotionState& m = M.Motion();
    const double elapsed = M.ElapsedTime();
    // The whole periods while the pendulum moves; the time to the hundredth when it is paused between them.
    const bool between = !running && elapsed != double(m.PeriodCount);
    return {{Lab::TimeRow.Label, between ? Core::Format(elapsed, "##0.00") : std::to_string(m.PeriodCount)},
            {Rows::Oscillations.Label, Core::Format(m.OscCount, "#0.0")},
            {Rows::Revolutions.Label, std::to_string(m.RevolutionCount)}};
}

Core::BoxText PlotPanel::ExamplePrompt(int index) const {
    return Pendulum::ExamplePrompt(ExampleTable[size_t(index)]);
}

void PlotPanel::ApplyExample(int index) {
    const Example& e = ExampleTable[size_t(index)];
    C.LoadExample(e, Controller::Glide::FromWhereShown);
    if (e.NewModel) View.Windows().Tell(Core::FormCode::St);
}

} // namespace Pendulum
