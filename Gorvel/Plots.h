// The plots of the square-wave parametric pendulum's angle and angular velocity against time in modulation periods,
// with the rotor and its weights beside them. Both charts show the modulation as a blue dotted square wave at ±m of
// their half height; the velocity curve jumps at every switch of the inertia, since the angular momentum is kept. In
// manual mode the user switches by hand and the jump is drawn where the sweep stands. The view comes back from
// another window at the last period start, and stops at the break limit.
#pragma once

#include "Common/Lab/Parametric/ParametricControl.h"
#include "Common/Lab/Plots/PlotsView.h"
#include "Gorvel/GORVEL1.h"
#include "Gorvel/HLP_GRV.h"
#include "Gorvel/ManualSwitch.h"
#include "Gorvel/Session.h"

namespace Gorvel {

const Lab::PlotsSpec& PlotsSpec();

class Plots : private Lab::HeldPhysics<Lab::ParametricPhysics<Model>>, public Lab::PlotsView {
public:
    Plots(Lab::WindowSet& windows, Control& control);

    // The manual switch, as a press on its button does it.
    void SwitchByHand() { Manual.Press(); }

    // The time scale after a change of the model: 16 periods for short ones, else about six natural periods.
    static int TimeScaleFor(const Model& model);

protected:
    void SetSystTimeStep() override;
    void EndSkip() override;
    std::string TurningText(double degrees) const override { return Lab::ParametricTurningText(degrees); }
    void ShowCounters() override { SetTexts(Rotor.CounterTexts()); }
    Core::BoxText BrokenWarning() const override { return WarnBroken(); }
    void BeforeGo() override;
    void ShowSystProperties() override;
    int ChooseTimeScale() const override { return TimeScaleFor(M); }
    Lab::PlotScales FitScales() override;
    double NaturalPeriodColumns() const override;
    void DrawPlotsColumn() override;

private:
    // The velocity's jump at a switch, drawn at the column the sweep stands at, and the rotor.
    void DrawJump();

    const Session& S;
    const Model& M;
    Control& C;
    ManualSwitch Manual;
};

} // namespace Gorvel
