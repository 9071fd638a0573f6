// The view "The Physical System" of the pendulum whose moment of inertia is switched by a square wave: the rotor on
// its spring with its two weights, which jump in at every half period and out at every period's end, the time in
// modulation periods, the oscillations counted and the last turning angles. In manual mode the weights move only
// when the user presses the button between the arrows (or any key while it has the focus). It comes back from
// another window where it was left, at the last period start, and stops at the break limit.
#pragma once

#include "Common/Lab/View/SystView.h"
#include "Gorvel/GORVEL1.h"
#include "Gorvel/ManualSwitch.h"

namespace Gorvel {

const Lab::SystSpec& SystSpec();

class Syst : public Lab::SystView {
public:
    Syst(Lab::WindowSet& windows, Model& model);

    // Weights out, and in as far as keeps the rotor's radius of gyration in the ratio sqrt((1-m)/(1+m)).
    static constexpr float WeightsOut = 0.8F;

    // The manual switch, as a press on Command_Manl does it.
    void SwitchByHand();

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

private:
    Model& M;
    // The weights at the last period start: in manual mode they may be in.
    Inertia SavedInertia = Inertia::Large;
    ManualSwitch Manual;
};

} // namespace Gorvel
