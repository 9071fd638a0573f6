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

Lab::DialMarks PendulumMarks(const Model& m) {
    Lab::DialMarks marks;
    if (m.InitAngle != 0) marks.Marks.push_back({m.InitAngle, m.Colors.InitMarkColor});
    // The largest deflection, on its own side; none when the pendulum goes over the top.
    if (m.InitAngVelocity != 0 && m.MaxAngle < float(Core::Pi)) marks.Marks.push_back({m.MaxAngle, Lab::MarkMagenta});
    // A thin red line in each of the thick marks at the bottom and the top.
    marks.Marks.push_back({0, m.Colors.InitMarkColor});
    marks.Marks.push_back({Core::Pi, m.Colors.InitMarkColor});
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
void ModelHooks<View>::RestartMotion() {
    M.Restart();
    // A start from rest begins at an extreme.
    if (M.AngVelocity == 0) M.Turning.Note(M.Angle);
}

template <class View>
bool ModelHooks<View>::SkipOnePeriod() {
    M.AdvanceOnePeriod();
    return true;
}

template <class View>
void ModelHooks<View>::SettleAfterSkip() {
    M.SavePeriodStart();
    M.Reversals.Reset(M.Angle, M.AngVelocity);
    M.Turning.Clear();
    this->ShowTurningAngles(true);
}

template <class View>
void PlotViewHooks<View>::EndSkip() {
    this->SettleAfterSkip();
    View::EndSkip();
}

template <class View>
void PlotViewHooks<View>::ShowCounters() {
    const Model& m = this->M;
    // The whole periods while the pendulum moves; the time to the hundredth when it is paused between them.
    const bool between = !this->SystRunning() && m.ElapsedTime != double(m.PeriodCount);
    this->SetText("Label_Time", between ? Core::Format(m.ElapsedTime, "##0.00") : std::to_string(m.PeriodCount));
    this->SetText("Label_Oscl", Core::Format(m.OscCount, "#0.0"));
    this->SetText("Label_RevL", std::to_string(m.RevolutionCount));
}

template <class View>
void PlotViewHooks<View>::ShowSystProperties() {
    const Model& m = this->M;
    if (m.FrictionOn) {
        this->SetText(Names.Quality, First6(m.QualityText));
        this->SetText("Label_Q_Name", " Quality Factor:");
    } else {
        this->SetText(Names.Quality, Names.NoQuality);
        this->SetText("Label_Q_Name", " No friction");
    }
    this->SetText(Names.Angle, First6(m.InitAngleText));
    this->SetText(Names.Velocity, First6(m.InitVelocityText));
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
    Model& m = this->M;
    const double shown = m.Angle;
    auto text = [&e](double value, const char* pattern) {
        return e.Typed ? Core::ParameterText(value, pattern) : Core::Format(value, pattern);
    };
    m.QualityText = text(e.Quality, e.QualityPattern);
    m.InitAngleText = text(e.Angle, e.AnglePattern);
    m.InitVelocityText = text(e.Velocity, e.VelocityPattern);
    m.Options.AutoScale = true;
    m.FrictionOn = e.Friction;
    m.RecomputeModel();
    if (e.NewModel) m.LastFormCode = Core::FormCode::St;
    m.Angle = shown; // the pendulum glides from where it was to the new initial angle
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
