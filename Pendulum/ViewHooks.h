// What the pendulum's animated views share over its model. `ModelHooks` drives the model for any view: the timer, the
// sub-frames and frames, restart from rest at an extreme, the skip of whole periods, the marks of the dial and the
// turning angles. `PlotViewHooks` adds what the time plots, the phase trajectory and the energy view show alike: the
// counters (whole periods while running, the time to the hundredth when paused between them), the panel of
// properties and results under the names each window gives, and its examples from a table.
#pragma once

#include "Common/Lab/Energy/EnergyView.h"
#include "Common/Lab/Phase/PhaseView.h"
#include "Common/Lab/Plots/PlotsView.h"
#include "Common/Lab/View/LabelTexts.h"
#include "Common/Lab/View/SystView.h"
#include "Pendulum/PENDL.h"

#include <span>
#include <string>

namespace Pendulum {

// What every view with the pendulum shows alike: the marks of its dial (the initial angle, the largest deflection
// when the pendulum stays below the top, thin red lines at the bottom and the top).
Lab::DialMarks PendulumMarks(const Model& model);

// The model keeps the angle within [-pi, pi]. The whole turns by which it wrapped the angle between two points, as
// the shift that carries the new point back to where the unwrapped motion went (2 pi after going over the top to the
// right, -2 pi to the left); 0 for a swing.
double TurnBetween(double before, double after);
// The angle curve of a column or row in which the angle wrapped by `turn`: the segment to the angle unwrapped, and
// the same segment shifted by the turn so that it ends at the angle. The curve leaves the chart at one edge and comes
// back at the other.
void WrappedSegment(Lab::StripChart& chart, Lab::Trace& trace, double angle, double turn, double pxPerRad,
                    const QColor& color, double width);

template <class View>
class ModelHooks : public Lab::Physics, public View {
public:
    template <class Spec>
    ModelHooks(Lab::WindowSet& windows, const Spec& spec, Model& model)
        : View(windows, spec, *this)
        , M(model) {}

protected:
    Core::MotionState& Motion() override { return M; }
    Core::ViewTiming Timing() const override { return M.Timing; }
    int TimerInterval(bool) const override { return 2 * M.Options.SpeedValue + 1; }
    void AdvanceSubframe() override { M.AdvanceSubframe(); }
    bool EndFrame() override { return M.EndFrame(); }
    void RestoreSystState() override { M.Resume(); }
    void RestartMotion() override;
    bool SkipOnePeriod() override;
    Lab::DialMarks Marks() const override { return PendulumMarks(M); }
    std::string TurningText(double degrees) const override { return Lab::FreeTurningText(degrees); }

    // After a skip the period starts afresh where the pendulum is, with no turning angles of its own yet.
    void SettleAfterSkip();

    Model& M;
};

// An example of the plot views: the parameter texts typed with their patterns (`Typed`: as the Settings dialog
// writes them, with the blank for the sign; else formatted as they stand), and whether it counts as a new model, so
// that the view chooses its time scale again and greets with "Start".
struct PlotExample {
    const char* Prompt;
    double Quality;
    const char* QualityPattern;
    bool Friction;
    double Angle;
    const char* AnglePattern;
    double Velocity;
    const char* VelocityPattern;
    bool NewModel = true;
    bool Typed = true;
};

// The labels of a plot view's panel that show the model's values.
struct PanelNames {
    const char* Quality;
    const char* NoQuality; // what the quality's label shows without friction
    const char* Angle;
    const char* Velocity;
    const char* MaxVelocity;
};

template <class View>
class PlotViewHooks : public ModelHooks<View> {
public:
    template <class Spec>
    PlotViewHooks(Lab::WindowSet& windows, const Spec& spec, Model& model, PanelNames names,
                  std::span<const PlotExample> examples)
        : ModelHooks<View>(windows, spec, model)
        , Names(names)
        , ExampleTable(examples) {}

protected:
    void SavePeriodStart() override { this->M.SavePeriodStart(); }
    void EndSkip() override;
    void ShowCounters() override;
    void ShowSystProperties() override;
    Core::BoxText ExamplePrompt(int index) const override;
    void ApplyExample(int index) override;

private:
    PanelNames Names;
    std::span<const PlotExample> ExampleTable;
};

extern template class ModelHooks<Lab::SystView>;
extern template class ModelHooks<Lab::PlotsView>;
extern template class ModelHooks<Lab::PhaseView>;
extern template class ModelHooks<Lab::EnergyView>;
extern template class PlotViewHooks<Lab::PlotsView>;
extern template class PlotViewHooks<Lab::PhaseView>;
extern template class PlotViewHooks<Lab::EnergyView>;

} // namespace Pendulum
