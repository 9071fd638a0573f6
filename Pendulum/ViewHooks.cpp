#include "Pendulum/ViewHooks.h"

#include "Common/Core/NumberPattern.h"
#include "Common/Lab/View/LabelTexts.h"

#include <cmath>

namespace Pendulum {

namespace {

// The plot views' panels show the first six characters of a typed value.
std::string First6(const std::string& text) {
    return text.substr(0, 6);
}

} // namespace

Lab::DialMarks PendulumMarks(const Model& model, const Core::Palette& colors) {
    const ModelValues& m = model.Values();
    Lab::DialMarks marks;
    if (m.InitAngle != 0) marks.Marks.push_back({m.InitAngle, colors.InitMarkColor});
    // The largest deflection, on its own side; none when the pendulum goes over the top.
    if (m.InitAngVelocity != 0 && m.MaxAngle < float(Core::Pi)) marks.Marks.push_back({m.MaxAngle, Lab::MarkMagenta});
    // A thin red line in each of the thick marks at the bottom and the top.
    marks.Marks.push_back({0, colors.InitMarkColor});
    marks.Marks.push_back({Core::Pi, colors.InitMarkColor});
    return marks;
}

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

template <class View>
bool ModelHooks<View>::SkipOnePeriod() {
    M.AdvanceOnePeriod();
    return true;
}

template <class View>
void ModelHooks<View>::SettleAfterSkip() {
    M.SettleAfterSkip();
    this->ShowTurningAngles(true);
}

template <class View>
void PlotViewHooks<View>::EndSkip() {
    this->SettleAfterSkip();
    View::EndSkip();
}

template <class View>
void PlotViewHooks<View>::ShowCounters() {
    const Core::MotionState& m = this->M.Motion();
    const double elapsed = this->M.ElapsedTime();
    // The whole periods while the pendulum moves; the time to the hundredth when it is paused between them.
    const bool between = !this->SystRunning() && elapsed != double(m.PeriodCount);
    this->SetText("Label_Time", between ? Core::Format(elapsed, "##0.00") : std::to_string(m.PeriodCount));
    this->SetText("Label_Oscl", Core::Format(m.OscCount, "#0.0"));
    this->SetText("Label_RevL", std::to_string(m.RevolutionCount));
}

template <class View>
void PlotViewHooks<View>::ShowSystProperties() {
    const Session& s = this->S;
    const ModelValues& m = this->M.Values();
    if (s.FrictionOn) {
        this->SetText(Names.Quality, First6(s.QualityText));
        this->SetText("Label_Q_Name", " Quality Factor:");
    } else {
        this->SetText(Names.Quality, Names.NoQuality);
        this->SetText("Label_Q_Name", " No friction");
    }
    this->SetText(Names.Angle, First6(s.InitAngleText));
    this->SetText(Names.Velocity, First6(s.InitVelocityText));
    this->SetText("Label_MaxAngle",
                  Lab::ByMagnitude(m.MaxDeflectionDeg, {{1, "0.0##"}, {10, "0.0#"}, {100, "#0.0"}}, "###"));
    this->SetText(Names.MaxVelocity, Lab::ByMagnitude(m.MaxAngVelocity, {{1, "0.0##"}, {10, "0.0#"}}, "#0.0"));
    ShowCounters();
    this->Skipping().ShowSkipPeriods();
}

template <class View>
Core::BoxText PlotViewHooks<View>::ExamplePrompt(int index) const {
    Core::BoxText prompt;
    prompt.Text = ExampleTable[size_t(index)].Prompt;
    return prompt;
}

template <class View>
void PlotViewHooks<View>::ApplyExample(int index) {
    const PlotExample& e = ExampleTable[size_t(index)];
    Session& s = this->S;
    const double shown = this->M.Motion().Angle;
    auto text = [&e](double value, const char* pattern) {
        return e.Typed ? Core::ParameterText(value, pattern) : Core::Format(value, pattern);
    };
    s.QualityText = text(e.Quality, e.QualityPattern);
    s.InitAngleText = text(e.Angle, e.AnglePattern);
    s.InitVelocityText = text(e.Velocity, e.VelocityPattern);
    s.Options.AutoScale = true;
    s.FrictionOn = e.Friction;
    this->M.Apply(s);
    if (e.NewModel) s.LastFormCode = Core::FormCode::St;
    this->M.HoldAt(shown); // the pendulum glides from where it was to the new initial angle
    this->Activate();
}

template class ModelHooks<Lab::SystView>;
template class ModelHooks<Lab::PlotsView>;
template class ModelHooks<Lab::PhaseView>;
template class ModelHooks<Lab::EnergyView>;
template class PlotViewHooks<Lab::PlotsView>;
template class PlotViewHooks<Lab::PhaseView>;
template class PlotViewHooks<Lab::EnergyView>;

} // namespace Pendulum
