// The plots of the torsion pendulum's angle and angular velocity against time in natural periods, with the rotor
// beside them. The view always starts again from the initial conditions when it is shown.
#pragma once

#include "Common/Lab/FreeRotor/FreeRotorView.h"
#include "Common/Lab/Plots/PlotsView.h"
#include "Torsion/ZADAZOV1.h"

namespace Torsion {

const Lab::PlotsSpec& PlotsSpec();

class Plots : public Lab::FreeRotorView<Lab::PlotsView, Model> {
public:
    Plots(Lab::WindowSet& windows, Model& model);

    static constexpr int ExampleCount = 3;
    // The time scale after a change of the model: from the quality factor, 3 to 24 periods.
    static int TimeScaleFor(const Model& model);

protected:
    void SetSystTimeStep() override;
    void ShowSystProperties() override;
    void ApplyExample(int index) override;
    int ChooseTimeScale() const override { return TimeScaleFor(M); }
    Lab::PlotScales FitScales() override;
};

} // namespace Torsion
