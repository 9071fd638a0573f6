// The view "The Physical System" of the oscillator under a square-wave force: the rotor on its spring, whose outer
// end the drive rod throws from side to side every half period, with the steady amplitude, the largest deflection,
// the time in drive periods and the count of half oscillations. It comes back where it was left (at the last whole
// drive period), can start on the steady state, and stops with a warning past the break limit.
#pragma once

#include "Common/Lab/Driven/DrivenView.h"
#include "Common/Lab/View/SystView.h"
#include "Square/Control.h"
#include "Square/Physics.h"

namespace Square {

const Lab::SystSpec& SystSpec();

// What the views of the driven rotor show beside the device: the model's values.
Lab::DrivenReadout Readout(const Session& s, const Model& m);

class Syst : private Lab::HeldPhysics<Physics>, public Lab::SystView {
public:
    Syst(Lab::WindowSet& windows, Control& control);

    // Three steady and three transient examples.
    static constexpr int ExampleCount = 6;

protected:
    void SetSystTimeStep() override;
    void ShowSystProperties() override;
    void ShowCounters() override { Panel.ShowCounters(); }
    std::string TurningText(double degrees) const override { return Lab::TurningAngleText(degrees); }
    Core::BoxText ExamplePrompt(int index) const override;
    void ApplyExample(int index) override;
    Core::BoxText BrokenWarning() const override;
    void BeforeGo() override;
    void StepOnce() override;
    // The time plots and the spectrum, left for from here, start from the last whole period without a glide.
    bool StartsFromRestored(Lab::WindowId target) const override;

private:
    const Session& S;
    const Model& M;
    Control& C;
    Lab::DrivenLabels Panel;
};

} // namespace Square
