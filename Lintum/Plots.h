// The plots of the sinusoidally modulated pendulum's angle and angular velocity against time in modulation periods,
// each with the motion of the weights beneath it: their position (u - 1 = m sin tau) under the angle, their velocity
// (m cos tau) under the angular velocity, on one scale of the half height. Dotted lines mark the natural periods,
// solid ones the modulation periods. The view comes back from another window at the last period start, and stops at
// the break limit.
#pragma once

#include "Common/Lab/Plots/PlotsView.h"
#include "Lintum/LINTUMO1.h"

namespace Lintum {

const Lab::PlotsSpec& PlotsSpec();

class Plots : public Lab::PlotsView {
public:
    Plots(Lab::WindowSet& windows, Model& model);

    // The time scale when the window is made, and after a change of the model.
    static int FirstTimeScale(const Model& model);
    static int TimeScaleFor(const Model& model);

protected:
    Core::MotionState& Motion() override { return M; }
    Core::ViewTiming Timing() const override { return M.Timing; }
    void SetSystTimeStep() override;
    int TimerInterval(bool scrolled) const override;
    void AdvanceSubframe() override { M.AdvanceSubframe(); }
    bool EndFrame() override { return M.EndFrame(); }
    void RestartMotion() override;
    void RestoreSystState() override { M.Resume(); }
    void ResumeMotion() override;
    bool SkipOnePeriod() override;
    void EndSkip() override;
    Lab::DeviceState DeviceNow() const override;
    Lab::DialMarks Marks() const override;
    void ShowSystProperties() override;
    std::string TurningText(double degrees) const override;
    void ShowCounters() override;
    bool PastBreakOnFrame() const override { return M.PastBreak(); }
    bool Broken() const override { return M.Broken; }
    void SetBroken(bool broken) override { M.Broken = broken; }
    Core::BoxText BrokenWarning() const override;
    void OpeningExamples() override;
    void Load() override;
    int ChooseTimeScale() const override { return TimeScaleFor(M); }
    Lab::PlotScales FitScales() override;
    double NaturalPeriodColumns() const override;
    void DrawPlotsColumn() override;
    void RestartPlotsCurves() override;

private:
    double WeightsPositionPx();
    double WeightsVelocityPx();

    Model& M;
    Lab::Trace WeightsPosition, WeightsVelocity;
};

} // namespace Lintum
