// The plots of the dry-friction oscillator's angle and angular velocity against time in natural periods: the centre
// of each swing (the dead zone's edge behind the rotor) dotted on the angle chart until the rotor comes to rest,
// after which both curves run on flat. Two columns per tick; the view starts again from the initial conditions
// whenever it is shown.
#pragma once

#include "Common/Lab/FreeRotor/FreeExample.h"
#include "Common/Lab/Plots/PlotsView.h"
#include "Common/Lab/View/LabelTexts.h"
#include "Dry/DeadZone.h"
#include "Dry/Session.h"
#include "Dry/ZOD1.h"

namespace Dry {

const Lab::PlotsSpec& PlotsSpec();

class Plots : private Lab::HeldPhysics<Lab::FreeRotorPhysics<Model>>, public Lab::PlotsView {
public:
    Plots(Lab::WindowSet& windows, Control& control);

    static constexpr int ExampleCount = 3;
    // The time scale after a change of the model: from the dead zone and the quality factor, 3 to 24 periods.
    static int TimeScaleFor(const Session& session, const Model& model);

protected:
    void SetSystTimeStep() override;
    std::string TurningText(double degrees) const override { return Lab::FreeTurningText(degrees); }
    Core::BoxText ExamplePrompt(int index) const override;
    // A rotor that came to rest in the skipped periods shows its rest angle as a turning angle (its physics kept the
    // rest).
    void EndSkip() override;
    void ShowSystProperties() override;
    void ApplyExample(int index) override;
    int ChooseTimeScale() const override { return TimeScaleFor(S, M); }
    Lab::PlotScales FitScales() override;
    void DrawPlotsColumn() override;
    void RestartPlotsCurves() override;

private:
    const Session& S;
    const Model& M;
    Control& C;
    DeadZoneMarks DeadZone;
};

} // namespace Dry
