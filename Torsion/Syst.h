// The view "The Physical System" of the torsion pendulum: the rotor on its spiral spring with the turning angles of
// the last swing, the maxima of the motion and the time in natural periods. It always starts again from the initial
// conditions when it is shown.
#pragma once

#include "Common/Lab/FreeRotor/FreeExample.h"
#include "Common/Lab/View/LabelTexts.h"
#include "Common/Lab/View/SystView.h"
#include "Torsion/Session.h"
#include "Torsion/ZADAZOV1.h"

namespace Torsion {

const Lab::SystSpec& SystSpec();

class Syst : private Lab::HeldPhysics<Lab::FreeRotorPhysics<Model>>, public Lab::SystView {
public:
    Syst(Lab::WindowSet& windows, Control& control);

    // The three examples of the Examples menu.
    static constexpr int ExampleCount = 3;

protected:
    void SetSystTimeStep() override;
    std::string TurningText(double degrees) const override { return Lab::FreeTurningText(degrees); }
    Core::BoxText ExamplePrompt(int index) const override;
    void ShowSystProperties() override;
    void ApplyExample(int index) override;
    // Back from minimised, the view runs its activation again and so restarts.
    void Restored() override { Activate(); }

private:
    const Session& S;
    const Model& M;
    Control& C;
};

} // namespace Torsion
