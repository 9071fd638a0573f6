// The view "The Physical System" of the oscillator with dry friction: the rotor on its spring over the red dead zone,
// the turning angles down to the angle where the rotor comes to rest, and a Step command. The speed sets the frames
// per period; every frame costs the same.
#pragma once

#include "Common/Lab/FreeRotor/FreeExample.h"
#include "Common/Lab/View/LabelTexts.h"
#include "Common/Lab/View/SystView.h"
#include "Dry/Session.h"
#include "Dry/ZOD1.h"

namespace Dry {

const Lab::SystSpec& SystSpec();

class Syst : private Lab::HeldPhysics<Lab::FreeRotorPhysics<Model>>, public Lab::SystView {
public:
    Syst(Lab::WindowSet& windows, Control& control);

    static constexpr int ExampleCount = 3;

protected:
    void SetSystTimeStep() override;
    std::string TurningText(double degrees) const override { return Lab::FreeTurningText(degrees); }
    Core::BoxText ExamplePrompt(int index) const override;
    // A rotor that came to rest in the skipped periods shows its rest angle as a turning angle (its physics kept the
    // rest).
    void EndSkip() override;
    // After a skip the rotor stands at once at the new period start, without a glide.
    void AfterSkip(bool wasRunning) override {
        RedrawSystRotor();
        GoOnAfterSkip(wasRunning);
    }
    void ShowSystProperties() override;
    void ApplyExample(int index) override;

private:
    const Session& S;
    const Model& M;
    Control& C;
};

} // namespace Dry
