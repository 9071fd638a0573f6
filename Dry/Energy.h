// The energy transformations of the oscillator with dry friction: the total energy phi^2 + phi'^2 falls by twice the
// dead zone's half-width for every radian the rotor travels (and faster with viscous friction too), until the rotor
// halts inside the dead zone. The time plot marks the centre of each half-swing, the phase plane the ends of the dead
// zone; the well shows no marks of its own.
#pragma once

#include "Common/Lab/Energy/EnergyView.h"
#include "Common/Lab/FreeRotor/FreeExample.h"
#include "Common/Lab/View/LabelTexts.h"
#include "Dry/DeadZone.h"
#include "Dry/Session.h"
#include "Dry/ZOD1.h"

namespace Dry {

const Lab::EnergySpec& EnergySpec();

class Energy : private Lab::HeldPhysics<Lab::FreeRotorPhysics<Model>>, public Lab::EnergyView {
public:
    Energy(Lab::WindowSet& windows, Control& control);

    static constexpr int ExampleCount = 3;
    // The time scale after a change of the model: about the periods until the rotor halts, 2 to 8.
    static int TimeScaleFor(const Session& session, const Model& model);

protected:
    void SetSystTimeStep() override;
    std::string TurningText(double degrees) const override { return Lab::FreeTurningText(degrees); }
    Core::BoxText ExamplePrompt(int index) const override;
    // A rotor that came to rest in the skipped periods shows its rest angle as a turning angle (its physics kept the
    // rest).
    void EndSkip() override;
    void ShowSystProperties() override;
    void ApplyExample(int index) override;
    int ChooseTimeScale() const override { return TimeScaleFor(S, M); }
    Lab::EnergyScales FitScales() override;
    // The scales from a look-ahead of one period, floored; custom ones set only the angle and the velocity.
    static Lab::FreeScaleMaxima Scales(const Core::DisplayOptions& options,
                                       const Lab::LookAheadOnePeriod<Model>& lookAhead);
    Lab::Energies EnergiesNow() const override {
        return {M.PotentialEnergy(M.Motion().Angle), M.KineticEnergy(M.Motion().AngVelocity)};
    }
    double WellPotential(double angle) const override { return M.PotentialEnergy(angle); }
    void DrawColumnMarks() override;
    void RestartEnergyCurves() override;

private:
    const Session& S;
    const Model& M;
    Control& C;
    DeadZoneMarks DeadZone;
};

} // namespace Dry
