// The plots of the square-wave parametric pendulum's angle and angular velocity against time in modulation periods,
// with the rotor and its weights beside them. Both charts show the modulation as a blue dotted square wave at ±m of
// their half height; the velocity curve jumps at every switch of the inertia, since the angular momentum is kept. In
// manual mode the user switches by hand and the jump is drawn where the sweep stands. The view comes back from
// another window at the last period start, and stops at the break limit.
#pragma once

#include "Common/Lab/Plots/PlotsView.h"
#include "Gorvel/GORVEL1.h"
#include "Gorvel/ManualSwitch.h"

namespace Gorvel {

const Lab::PlotsSpec& PlotsSpec();

class Plots : public Lab::PlotsView {
public:
    Plots(Lab::WindowSet& windows, Model& model);

    // The time scale after a change of the model: 16 periods for short ones, else about six natural periods.
    static int TimeScaleFor(const Model& model);
    // The manual switch, as a press on Command_Manl does it.
    void SwitchByHand() { Manual.Press(); }

protected:
    Core::MotionState& Motion() override { return M; }
    Core::ViewTiming Timing() const override { return M.Timing; }
    void SetSystTimeStep() override;
    int TimerInterval(bool scrolled) const override;
    void AdvanceSubframe() override { M.AdvanceSubframe(); }
    bool EndFrame() override;
    void RestartMotion() override;
    void RestoreSystState() override;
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
    void BeforeGo() override;
    int ChooseTimeScale() const override { return TimeScaleFor(M); }
    Lab::PlotScales FitScales() override;
    double NaturalPeriodColumns() const override;
    void DrawPlotsColumn() override;

private:
    // The velocity's jump at a switch, drawn at the column the sweep stands at.
    void DrawPlotsJump();

    Model& M;
    ManualSwitch Manual;
};

} // namespace Gorvel
