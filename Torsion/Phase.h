// The phase trajectory of the torsion pendulum: the plane with its velocity strip to the right and its angle strip
// running downward, time in natural periods. The view always starts again from the initial conditions when it is
// shown.
#pragma once

#include "Common/Lab/Phase/PhaseView.h"
#include "Torsion/ZADAZOV1.h"

namespace Torsion {

const Lab::PhaseSpec& PhaseSpec();

class Phase : public Lab::PhaseView {
public:
    Phase(Lab::WindowSet& windows, Model& model);

    static constexpr int ExampleCount = 3;
    // The time scale after a change of the model: from the quality factor, 2 to 12 periods.
    static int TimeScaleFor(const Model& model);

protected:
    Core::MotionState& Motion() override { return M; }
    Core::ViewTiming Timing() const override { return M.Timing; }
    void SetSystTimeStep() override;
    int TimerInterval(bool scrolled) const override;
    void AdvanceSubframe() override { M.AdvanceSubframe(); }
    bool EndFrame() override { return M.EndFrame(); }
    void RestartMotion() override { M.Restart(); }
    bool SkipOnePeriod() override;
    Lab::DialMarks Marks() const override;
    void ShowSystProperties() override;
    std::string TurningText(double degrees) const override;
    Core::BoxText ExamplePrompt(int index) const override;
    void ApplyExample(int index) override;
    int ChooseTimeScale() const override { return TimeScaleFor(M); }
    Lab::PlotScales FitScales() override;

private:
    Model& M;
};

} // namespace Torsion
