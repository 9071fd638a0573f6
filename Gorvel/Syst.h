// The view "The Physical System" of the pendulum whose moment of inertia is switched by a square wave: the rotor on
// its spring with its two weights, which jump in at every half period and out at every period's end, the time in
// modulation periods, the oscillations counted and the last turning angles. In manual mode the weights move only
// when the user presses the button between the arrows (or any key while it has the focus). It comes back from
// another window where it was left, at the last period start, and stops at the break limit.
#pragma once

#include "Common/Lab/Parametric/ParametricControl.h"
#include "Common/Lab/View/SystView.h"
#include "Gorvel/GORVEL1.h"
#include "Gorvel/HLP_GRV.h"
#include "Gorvel/ManualSwitch.h"
#include "Gorvel/Session.h"

namespace Gorvel {

const Lab::SystSpec& SystSpec();

class Syst : private Lab::HeldPhysics<Lab::ParametricPhysics<Model>>, public Lab::SystView {
public:
    Syst(Lab::WindowSet& windows, Control& control);

    // The manual switch, as a press on its button does it.
    void SwitchByHand() { Manual.Press(); }

protected:
    void SetSystTimeStep() override;
    void EndSkip() override;
    std::string TurningText(double degrees) const override { return Lab::ParametricTurningText(degrees); }
    void ShowCounters() override { SetTexts(Rotor.CounterTexts()); }
    Core::BoxText BrokenWarning() const override { return WarnBroken(); }
    void BeforeGo() override;
    void ShowSystProperties() override;

private:
    const Session& S;
    Control& C;
    ManualSwitch Manual;
};

} // namespace Gorvel
