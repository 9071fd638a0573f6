// The view "The Physical System" of the rigid pendulum: the pendulum on its dial with the turning angles to the
// left and the right, the time in natural periods, the oscillations and, once the pendulum has gone over the top,
// the revolutions. Reset Timer and Reset Counter start the counts again. Unlike the plot views it goes on from the
// last whole period when it is shown again, unless the model changed or the tutorial ran.
#pragma once

#include "Common/Lab/View/SystView.h"
#include "Pendulum/PENDL.h"

namespace Pendulum {

const Lab::SystSpec& SystSpec();

// What every view with the pendulum shows alike: the marks of its dial (the initial angle, the largest deflection
// when the pendulum stays below the top, thin red lines at the bottom and the top) and a turning angle in degrees.
Lab::DialMarks PendulumMarks(const Model& model);
std::string TurningText(double degrees);

class Syst : public Lab::SystView {
public:
    Syst(Lab::WindowSet& windows, Model& model);

    static constexpr int ExampleCount = 3;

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
    Lab::DialMarks Marks() const override;
    void ShowSystProperties() override;
    std::string TurningText(double degrees) const override;
    void ShowCounters() override;
    void ResetTimer() override;
    Core::BoxText ExamplePrompt(int index) const override;
    void ApplyExample(int index) override;
    void Load() override;

private:
    void ShowRevolutions(bool shown);

    Model& M;
};

} // namespace Pendulum
