// The phase trajectory of the torsion pendulum: the plane with its velocity strip to the right and its angle strip
// running downward, time in natural periods. The view always starts again from the initial conditions when it is
// shown.
#pragma once

#include "Common/Lab/FreeRotor/FreeRotorView.h"
#include "Common/Lab/Phase/PhaseView.h"
#include "Torsion/Session.h"
#include "Torsion/ZADAZOV1.h"

namespace Torsion {

const Lab::PhaseSpec& PhaseSpec();

class Phase : public Lab::FreeRotorView<Lab::PhaseView, Model> {
public:
    Phase(Lab::WindowSet& windows, Session& session, Model& model);

    static constexpr int ExampleCount = 3;
    // The time scale after a change of the model: from the quality factor, 2 to 12 periods.
    static int TimeScaleFor(const Session& session, const Model& model);

protected:
    void SetSystTimeStep() override;
    void ShowSystProperties() override;
    void ApplyExample(int index) override;
    int ChooseTimeScale() const override { return TimeScaleFor(S, M); }
    Lab::PlotScales FitScales() override;
};

} // namespace Torsion
