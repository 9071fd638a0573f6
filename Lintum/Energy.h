// The energy transformations of the pendulum whose weights slide sinusoidally along its rod: the kinetic energy
// v L = u^2 v^2 (L the angular momentum, u the weights' relative distance) and the spring's potential energy
// T^2 phi^2, in the units of the modulation phase. The energy flows smoothly between the spring, the rotor and the
// weights that the modulation pushes in and out; the time plot shows the weights' velocity beside the angle and the
// angular velocity, and every whole period leaves its stroboscopic point circled on the phase plane.
#pragma once

#include "Common/Lab/Energy/EnergyView.h"
#include "Common/Lab/Parametric/ParametricControl.h"
#include "Lintum/HLP_LTM.h"
#include "Lintum/LINTUMO1.h"
#include "Lintum/Session.h"

namespace Lintum {

const Lab::EnergySpec& EnergySpec();

class Energy : private Lab::HeldPhysics<Lab::ParametricPhysics<Model>>, public Lab::EnergyView {
public:
    Energy(Lab::WindowSet& windows, Control& control);

    // Periods across the plots after a change of the model: 6 for a fast modulation, else 2 CInt(2 T0/T) + 2.
    static int TimeScaleFor(const Model& model);

protected:
    void Load() override;
    void SetSystTimeStep() override;
    std::string TurningText(double degrees) const override { return Lab::ParametricTurningText(degrees); }
    void ShowCounters() override { SetTexts(Rotor.CounterTexts()); }
    Core::BoxText BrokenWarning() const override { return WarnBroken(); }
    void EndSkip() override;
    void ShowSystProperties() override;
    void OpeningExamples() override;
    int ChooseTimeScale() const override { return TimeScaleFor(M); }
    Lab::EnergyScales FitScales() override;
    Lab::Energies EnergiesNow() const override;
    double WellPotential(double angle) const override;
    void DrawColumnMarks() override;
    Core::Color TrajectoryColor(const Core::Palette& colors) const override;
    void PeriodEnded() override;
    void RestartEnergyCurves() override;

private:
    // The stroboscopic point of a period: a small circle filled with the background, outlined in `ring`, with a dot.
    void DrawStroboscopicMark(double angle, double velocity, Core::Color Core::Palette::*ring);
    double WeightsVelocityPx();

    Lab::Trace WeightsVelocity;

    const Session& S;
    const Model& M;
    Control& C;
};

} // namespace Lintum
