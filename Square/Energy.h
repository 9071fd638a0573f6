// The energy transformations of the square-wave-driven oscillator: the kinetic energy phi'^2 and the spring's
// potential energy c^2 (phi - psi)^2, which counts the twist between the rotor and the rod. Between the rod's jumps the
// rotor swings in one of two shifted wells; at every jump the potential and the total energy jump straight up or down,
// in the time plot and in the well, while the kinetic energy goes on. Time in drive periods; the phase plane shows the
// two equilibrium positions and the Poincaré sections; past the break limit the view stops with a warning.
#pragma once

#include "Common/Lab/Driven/DrivenEnergy.h"
#include "Common/Lab/Energy/EnergyView.h"
#include "Square/Physics.h"
#include "Square/SQUARE1.h"
#include "Square/Syst.h"

namespace Square {

const Lab::EnergySpec& EnergySpec();

class Energy : private Lab::HeldPhysics<Physics>, public Lab::EnergyView {
public:
    Energy(Lab::WindowSet& windows, Control& control);

    static constexpr int ExampleCount = 6;
    // The time scale after a change of the model: three periods of a fast drive, fewer of a slow one.
    static int TimeScaleFor(double excitationFrequency);
    // The scales of a sweep of `periods` drive periods from the checkpoint.
    static Lab::EnergyScales ScalesFor(Control& control, int periods);

protected:
    void SetSystTimeStep() override;
    void ShowSystProperties() override { Panel.Show(Lab::EnergyPanel); }
    void ShowCounters() override { Panel.ShowCounters(); }
    std::string TurningText(double degrees) const override { return Lab::TurningAngleText(degrees); }
    Core::BoxText ExamplePrompt(int index) const override;
    void ApplyExample(int index) override;
    Core::BoxText BrokenWarning() const override;
    bool MayLeaveFor(Lab::WindowId target) override;
    void Tick() override;
    int ChooseTimeScale() const override { return TimeScaleFor(M.Values().ExcitationFrequency); }
    Lab::EnergyScales FitScales() override { return ScalesFor(C, PeriodsShown()); }
    Lab::Energies EnergiesNow() const override;
    double WellPotential(double angle) const override;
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
    Lab::Trace Rod;
};

} // namespace Square
