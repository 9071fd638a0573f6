// The view "The Physical System" of the pendulum whose moment of inertia is modulated sinusoidally: the rotor on its
// spring with its two sliding weights, the time in modulation periods, the oscillations counted and the last turning
// angles. Step advances 1/60 of a period. It comes back from another window at the last period start, drawn there at
// once, and stops at the break limit.
#pragma once

#include "Common/Lab/View/SystView.h"
#include "Lintum/LINTUMO1.h"

namespace Lintum {

const Lab::SystSpec& SystSpec();

class Syst : public Lab::SystView {
public:
    Syst(Lab::WindowSet& windows, Model& model);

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
    // The examples window starts from automatic scales and looks for a steady motion anew.
    void OpeningExamples() override;

private:
    Model& M;
};

} // namespace Lintum
