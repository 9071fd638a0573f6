// The view "The Physical System" of the oscillator with dry friction: the rotor on its spring over the red dead zone,
// the turning angles down to the angle where the rotor comes to rest, and a Step command. The speed sets the frames
// per period; every frame costs the same.
#pragma once

#include "Common/Lab/FreeRotor/FreeRotorView.h"
#include "Common/Lab/View/SystView.h"
#include "Dry/Session.h"
#include "Dry/ZOD1.h"

namespace Dry {

const Lab::SystSpec& SystSpec();

// An example of the plot views into the session and the model: its dead zone, then as every free rotor's example.
void LoadExample(Session& s, Model& m, const Lab::FreeExample& e);

class Syst : public Lab::FreeRotorView<Lab::SystView, Model> {
public:
    Syst(Lab::WindowSet& windows, Session& session, Model& model);

    static constexpr int ExampleCount = 3;

protected:
    void SetSystTimeStep() override;
    void EndSkip() override;
    Lab::DialMarks Marks() const override;
    void ShowSystProperties() override;
    void ApplyExample(int index) override;
};

} // namespace Dry
