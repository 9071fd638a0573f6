// The view "The Physical System" of the driven oscillator: the rotor on its spring, whose outer end the drive rod
// turns sinusoidally, with the steady amplitude, the largest deflection, the time in drive periods and the count of
// half oscillations. It comes back where it was left (at the last whole drive period), can start on the steady
// state, and stops with a warning when the rotor turns past the break limit.
#pragma once

#include "Common/Lab/Driven/DrivenView.h"
#include "Common/Lab/View/SystView.h"
#include "Force/Control.h"
#include "Force/Physics.h"

namespace Force {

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

private:
    const Session& S;
    const Model& M;
    Control& C;
    Lab::DrivenLabels Panel;
};

} // namespace Force
