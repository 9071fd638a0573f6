// The energy transformations of the rigid pendulum: the potential energy 2 (1 - cos phi) and the kinetic energy
// phi'^2 turning into each other, in time and in the well, with the phase trajectory and its separatrix (full energy
// 4) beside them; friction drains the full energy. A revolving pendulum leaves the angle plot, the phase plane and
// the well at one edge and comes back at the other. Time in periods of small oscillations; the view always starts
// again from the initial conditions when it is shown.
#pragma once

#include "Common/Lab/Energy/EnergyView.h"
#include "Pendulum/PENDL.h"
#include "Pendulum/PlotPanel.h"
#include "Pendulum/Session.h"

namespace Pendulum {

const Lab::EnergySpec& EnergySpec();

class Energy : public Lab::EnergyView {
public:
    Energy(Lab::WindowSet& windows, const Session& session, const Model& model, Controller& control,
           Lab::Physics& physics);

    static constexpr int ExampleCount = 4;
    // The time scale after a change of the model: 3 periods without friction (6 along the separatrix), else from the
    // quality factor, 2 to 8.
    static int TimeScaleFor(const ModelValues& model);

protected:
    void EndSkip() override;
    void ShowCounters() override;
    void ShowSystProperties() override;
    std::string TurningText(double degrees) const override;
    Core::BoxText ExamplePrompt(int index) const override { return Panel.ExamplePrompt(index); }
    void ApplyExample(int index) override;
    void SetSystTimeStep() override;
    int ChooseTimeScale() const override { return TimeScaleFor(M.Values()); }
    Lab::EnergyScales FitScales() override;
    Lab::Energies EnergiesNow() const override {
        return {Model::PotentialEnergy(M.Motion().Angle), Model::KineticEnergy(M.Motion().AngVelocity)};
    }
    double WellPotential(double angle) const override { return Model::PotentialEnergy(angle); }
    void DrawEnergyWell() override;
    void DrawColumnMarks() override;
    void RestartEnergyCurves() override;

private:
    const Model& M;
    Controller& C;
    PlotPanel Panel;
    double LastAngle = 0; // the angle at the last column drawn, to tell a wrap from a swing
};

} // namespace Pendulum
