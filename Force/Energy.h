// The energy transformations of the oscillator driven through its spring: the kinetic energy phi'^2 and the spring's
// potential energy (phi - psi)^2 / r^2, which counts the twist between the rotor and the moving rod, so energy flows
// in and out with the rod and the total is not level even in the steady state. Time in drive periods. The well shows
// the rod's three wells (at rest and at its two end positions), the time plot the rod's deflection, the phase plane
// the steady ellipse and the Poincaré sections with their history; past the break limit the view stops with a
// warning.
#pragma once

#include "Common/Lab/Driven/DrivenEnergy.h"
#include "Common/Lab/Energy/EnergyView.h"
#include "Force/Syst.h"
#include "Force/VIRAR1.h"

namespace Force {

const Lab::EnergySpec& EnergySpec();

class Energy : private Lab::HeldPhysics<Physics>, public Lab::EnergyView {
public:
    Energy(Lab::WindowSet& windows, Control& control);

    static constexpr int ExampleCount = 6;
    // The time scale after a change of the model: about two natural periods, four near resonance.
    static int TimeScaleFor(double excitationFrequency);
    // The scales of a sweep of `periods` drive periods from the checkpoint, whose look-ahead the control runs.
    static Lab::EnergyScales ScalesFor(Control& control, int periods);

protected:
    void SetSystTimeStep() override;
    void ShowSystProperties() override { Panel.Show(Lab::EnergyPanel); }
    void ShowCounters() override { Panel.ShowCounters(); }
    std::string TurningText(double degrees) const override { return Lab::TurningAngleText(degrees); }
    Core::BoxText ExamplePrompt(int index) const override;
    void ApplyExample(int index) override;
    Core::BoxText BrokenWarning() const override;
    void Tick() override;
    int ChooseTimeScale() const override { return TimeScaleFor(M.Values().ExcitationFrequency); }
    Lab::EnergyScales FitScales() override { return ScalesFor(C, PeriodsShown()); }
    Lab::Energies EnergiesNow() const override;
    double WellPotential(double angle) const override { return M.Values().StiffnessCoef * angle * angle; }
    void DrawEnergyWell() override;
    void DrawColumnMarks() override;
    Core::Color TrajectoryColor(const Core::Palette& colors) const override;
    void PeriodEnded() override;
    void RestartEnergyCurves() override;

private:
    const Session& S;
    const Model& M;
    Control& C;
    Lab::DrivenLabels Panel;
    void DrawHistory();

    Lab::Trace Rod;
};

} // namespace Force
