#include "Pendulum/PlotPanel.h"

#include "Common/Core/NumberPattern.h"
#include "Common/Lab/View/LabelTexts.h"
#include "Common/Lab/Windows/WindowSet.h"

#include <cmath>

namespace Pendulum {

namespace {

// The plot views' panels show the first six characters of a typed value.
std::string First6(const std::string& text) {
    return text.substr(0, 6);
}

} // namespace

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
    View.SetTexts(PropertyTexts());
    ShowCounters();
    View.Skipping().ShowSkipPeriods();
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
    return {{"Label_Time", between ? Core::Format(elapsed, "##0.00") : std::to_string(m.PeriodCount)},
            {"Label_Oscl", Core::Format(m.OscCount, "#0.0")},
            {"Label_RevL", std::to_string(m.RevolutionCount)}};
}

PlotPanel::Texts PlotPanel::PropertyTexts() const {
    const ModelValues& m = M.Values();
    Texts texts;
    if (S.FrictionOn) {
        texts = {{Names.Quality, First6(S.QualityText)}, {"Label_Q_Name", " Quality Factor:"}};
    } else {
        texts = {{Names.Quality, Names.NoQuality}, {"Label_Q_Name", " No friction"}};
    }
    texts.emplace_back(Names.Angle, First6(S.InitAngleText));
    texts.emplace_back(Names.Velocity, First6(S.InitVelocityText));
    texts.emplace_back("Label_MaxAngle",
                       Lab::ByMagnitude(m.MaxDeflectionDeg, {{1, "0.0##"}, {10, "0.0#"}, {100, "#0.0"}}, "###"));
    texts.emplace_back(Names.MaxVelocity, Lab::ByMagnitude(m.MaxAngVelocity, {{1, "0.0##"}, {10, "0.0#"}}, "#0.0"));
    return texts;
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
