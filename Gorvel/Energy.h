// The energy transformations of the square-wave parametric pendulum: the kinetic energy v^2 J/J0 of the present
// moment of inertia and the spring's potential energy T^2 phi^2, in the units of the modulation phase. At every switch
// of the inertia the angle stays and the velocity jumps so that the angular momentum is kept: the potential energy
// goes on while the kinetic and the total energy jump, drawn as vertical segments in the time plots, the well and the
// phase plane. The history shows the recorded jumps of both switches; the manual control switches by hand here too.
#pragma once

#include "Common/Lab/Energy/EnergyView.h"
#include "Common/Lab/Parametric/ParametricControl.h"
#include "Gorvel/GORVEL1.h"
#include "Gorvel/HLP_GRV.h"
#include "Gorvel/ManualSwitch.h"
#include "Gorvel/Session.h"

namespace Gorvel {

const Lab::EnergySpec& EnergySpec();

class Energy : private Lab::HeldPhysics<Lab::ParametricPhysics<Model>>, public Lab::EnergyView {
public:
    Energy(Lab::WindowSet& windows, Control& control);

    // Periods across the plots after a change of the model: 6 for a fast modulation, else 2 CInt(2 T0/T), at least 1.
    static int TimeScaleFor(const Model& model);

protected:
    void SetSystTimeStep() override;
    void EndSkip() override;
    std::string TurningText(double degrees) const override { return Lab::ParametricTurningText(degrees); }
    void ShowCounters() override { SetTexts(Rotor.CounterTexts()); }
    Core::BoxText BrokenWarning() const override { return WarnBroken(); }
    void BeforeGo() override;
    void ShowSystProperties() override;
    void Activated(Core::FormCode reason) override;
    int ChooseTimeScale() const override { return TimeScaleFor(M); }
    Lab::EnergyScales FitScales() override;
    Lab::Energies EnergiesNow() const override;
    double WellPotential(double angle) const override;
    Core::Color TrajectoryColor(const Core::Palette& colors) const override;
    void RestartEnergyCurves() override;

private:
    // The jump of the energies at a switch, and the rotor.
    void DrawJump();
    void DrawEnergyPoincareHistory();

    const Session& S;
    const Model& M;
    Control& C;
    ManualSwitch Manual;
};

} // namespace Gorvel
