// The plots of the rigid pendulum's angle and angular velocity against time in periods of small oscillations, with
// the pendulum beside them. The angle is kept within [-180, 180] degrees: when the pendulum goes over the top the
// angle curve leaves one edge of its chart and comes back at the other, and a revolution is counted. The view always
// starts again from the initial conditions when it is shown.
#pragma once

#include "Common/Lab/Plots/PlotsView.h"
#include "Pendulum/PENDL.h"
#include "Pendulum/PlotPanel.h"
#include "Pendulum/Session.h"

class QLabel;

namespace Pendulum {

const Lab::PlotsSpec& PlotsSpec();

// A label whose words break into lines no wider than `widest`, so the panel stays within a small screen.
void WrapLabel(QLabel* label, const char* widest);
// The time plots and the phase trajectory caption the Animation frame and the Skip button with a leading blank.
void CaptionAnimationFrame(Lab::SystView& view);
// The floors of the plot views' automatic scales: a hundredth of a degree for the angle and the velocity alike.
inline constexpr double PlotScaleFloor = 0.01 * Core::RadPerDeg;

class Plots : public Lab::PlotsView {
public:
    Plots(Lab::WindowSet& windows, const Session& session, const Model& model, Controller& control,
          Lab::Physics& physics);

    static constexpr int ExampleCount = 4;
    // The time scale after a change of the model: 12 periods without friction, else from the quality factor, 3 to 24.
    static int TimeScaleFor(const ModelValues& model);

protected:
    void EndSkip() override;
    void ShowCounters() override;
    void ShowSystProperties() override;
    std::string TurningText(double degrees) const override;
    Core::BoxText ExamplePrompt(int index) const override { return Panel.ExamplePrompt(index); }
    void ApplyExample(int index) override;
    void SetSystTimeStep() override;
    int ChooseTimeScale() const override { return TimeScaleFor(M.Values()); }
    Lab::PlotScales FitScales() override;
    void DrawPlotsColumn() override;
    void RestartPlotsCurves() override;

private:
    const Model& M;
    Controller& C;
    PlotPanel Panel;
    double LastAngle = 0; // the angle at the last column drawn, to tell a wrap from a swing
};

} // namespace Pendulum
