// The plots of the sinusoidally modulated pendulum's angle and angular velocity against time in modulation periods,
// each with the motion of the weights beneath it: their position (u - 1 = m sin tau) under the angle, their velocity
// (m cos tau) under the angular velocity, on one scale of the half height. Dotted lines mark the natural periods,
// solid ones the modulation periods. The view comes back from another window at the last period start, and stops at
// the break limit.
#pragma once

#include "Common/Lab/Parametric/ParametricControl.h"
#include "Common/Lab/Plots/PlotsView.h"
#include "Lintum/HLP_LTM.h"
#include "Lintum/LINTUMO1.h"
#include "Lintum/Session.h"

namespace Lintum {

const Lab::PlotsSpec& PlotsSpec();

class Plots : private Lab::HeldPhysics<Lab::ParametricPhysics<Model>>, public Lab::PlotsView {
public:
    Plots(Lab::WindowSet& windows, Control& control);

    // The time scale when the window is made, and after a change of the model.
    static int FirstTimeScale(const Model& model);
    static int TimeScaleFor(const Model& model);

protected:
    void SetSystTimeStep() override;
    std::string TurningText(double degrees) const override { return Lab::ParametricTurningText(degrees); }
    void ShowCounters() override { SetTexts(Rotor.CounterTexts()); }
    Core::BoxText BrokenWarning() const override { return WarnBroken(); }
    void EndSkip() override;
    void ShowSystProperties() override;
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

    Lab::Trace WeightsPosition, WeightsVelocity;

    const Session& S;
    const Model& M;
    Control& C;
};

} // namespace Lintum
