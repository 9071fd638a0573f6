// The view "The Physical System" of the torsion pendulum: the rotor on its spiral spring with the turning angles of
// the last swing, the maxima of the motion and the time in natural periods. It always starts again from the initial
// conditions when it is shown.
#pragma once

#include "Common/Lab/FreeRotor/FreeRotorView.h"
#include "Common/Lab/View/SystView.h"
#include "Torsion/Session.h"
#include "Torsion/ZADAZOV1.h"

namespace Torsion {

const Lab::SystSpec& SystSpec();

class Syst : public Lab::FreeRotorView<Lab::SystView, Model> {
public:
    Syst(Lab::WindowSet& windows, Session& session, Model& model);

    // The three examples of the Examples menu.
    static constexpr int ExampleCount = 3;

protected:
    void SetSystTimeStep() override;
    int TimerInterval(bool scrolled) const override;
    Lab::DialMarks Marks() const override;
    void ShowSystProperties() override;
    void ApplyExample(int index) override;
};

} // namespace Torsion
