// The phase trajectory of the torsion pendulum: the plane with its velocity strip to the right and its angle strip
// running downward, time in natural periods. The view always starts again from the initial conditions when it is
// shown.
#pragma once

#include "Common/Lab/FreeRotor/FreeExample.h"
#include "Common/Lab/Phase/PhaseView.h"
#include "Common/Lab/View/LabelTexts.h"
#include "Torsion/Session.h"
#include "Torsion/ZADAZOV1.h"

namespace Torsion {

const Lab::PhaseSpec& PhaseSpec();

class Phase : private Lab::HeldPhysics<Lab::FreeRotorPhysics<Model>>, public Lab::PhaseView {
public:
    Phase(Lab::WindowSet& windows, Control& control);

    static constexpr int ExampleCount = 3;
    // The time scale after a change of the model: from the quality factor, 2 to 12 periods.
    static int TimeScaleFor(const Session& session, const Model& model);

protected:
    void SetSystTimeStep() override;
    std::string TurningText(double degrees) const override { return Lab::FreeTurningText(degrees); }
    Core::BoxText ExamplePrompt(int index) const override;
    void ShowSystProperties() override;
    void ApplyExample(int index) override;
    int ChooseTimeScale() const override { return TimeScaleFor(S, M); }
    Lab::PlotScales FitScales() override;

private:
    const Session& S;
    const Model& M;
    Control& C;
};

} // namespace Torsion
