// The view "The Physical System" of the pendulum whose moment of inertia is switched by a square wave: the rotor on
// its spring with its two weights, which jump in at every half period and out at every period's end, the time in
// modulation periods, the oscillations counted and the last turning angles. In manual mode the weights move only
// when the user presses the button between the arrows (or any key while it has the focus). It comes back from
// another window where it was left, at the last period start, and stops at the break limit.
#pragma once

#include "Common/Lab/View/SystView.h"
#include "Gorvel/ManualView.h"

namespace Gorvel {

const Lab::SystSpec& SystSpec();

class Syst : public ManualView<Lab::SystView> {
public:
    Syst(Lab::WindowSet& windows, Session& session, Model& model);

protected:
    void SetSystTimeStep() override;
    bool EndFrame() override;
    void RestartMotion() override;
    void RestoreSystState() override;
    void ResumeMotion() override;
    bool SkipOnePeriod() override;
    void ShowSystProperties() override;

private:
    // The weights at the last period start: in manual mode they may be in.
    Inertia SavedInertia = Inertia::Large;
};

} // namespace Gorvel
