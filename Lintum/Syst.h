// The view "The Physical System" of the pendulum whose moment of inertia is modulated sinusoidally: the rotor on its
// spring with its two sliding weights, the time in modulation periods, the oscillations counted and the last turning
// angles. Step advances 1/60 of a period. It comes back from another window at the last period start, drawn there at
// once, and stops at the break limit.
#pragma once

#include "Common/Lab/Parametric/ParametricControl.h"
#include "Common/Lab/View/SystView.h"
#include "Lintum/HLP_LTM.h"
#include "Lintum/LINTUMO1.h"
#include "Lintum/Session.h"

namespace Lintum {

const Lab::SystSpec& SystSpec();

class Syst : private Lab::HeldPhysics<Lab::ParametricPhysics<Model>>, public Lab::SystView {
public:
    Syst(Lab::WindowSet& windows, Control& control);

protected:
    void SetSystTimeStep() override;
    std::string TurningText(double degrees) const override { return Lab::ParametricTurningText(degrees); }
    void ShowCounters() override { SetTexts(Rotor.CounterTexts()); }
    Core::BoxText BrokenWarning() const override { return WarnBroken(); }
    void EndSkip() override;
    void ShowSystProperties() override;
    // The examples window starts from automatic scales and looks for a steady motion anew.
    void OpeningExamples() override;

private:
    const Session& S;
    Control& C;
};

} // namespace Lintum
