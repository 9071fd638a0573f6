// The energy transformations of the torsion pendulum: kinetic energy phi'^2 and potential energy phi^2 turning into
// each other, in time and over the parabolic well, and friction draining their sum. Time in natural periods; the view
// always starts again from the initial conditions when it is shown.
#pragma once

#include "Common/Lab/Energy/EnergyView.h"
#include "Common/Lab/FreeRotor/FreeExample.h"
#include "Common/Lab/View/LabelTexts.h"
#include "Torsion/Session.h"
#include "Torsion/ZADAZOV1.h"

namespace Torsion {

const Lab::EnergySpec& EnergySpec();

class Energy : private Lab::HeldPhysics<Lab::FreeRotorPhysics<Model>>, public Lab::EnergyView {
public:
    Energy(Lab::WindowSet& windows, Control& control);

    static constexpr int ExampleCount = 3;
    // The time scale after a change of the model: from the quality factor, 2 to 8 periods.
    static int TimeScaleFor(const Session& session, const Model& model);

protected:
    void SetSystTimeStep() override;
    std::string TurningText(double degrees) const override { return Lab::FreeTurningText(degrees); }
    Core::BoxText ExamplePrompt(int index) const override;
    void ShowSystProperties() override;
    void ApplyExample(int index) override;
    int ChooseTimeScale() const override { return TimeScaleFor(S, M); }
    Lab::EnergyScales FitScales() override;
    // The scales from a look-ahead of one period (automatic), floored, or from the options (custom).
    static Lab::FreeScaleMaxima Scales(const Core::DisplayOptions& options,
                                       const Lab::LookAheadOnePeriod<Model>& lookAhead);
    Lab::Energies EnergiesNow() const override {
        return {M.PotentialEnergy(M.Motion().Angle), M.KineticEnergy(M.Motion().AngVelocity)};
    }
    double WellPotential(double angle) const override { return M.PotentialEnergy(angle); }

private:
    const Session& S;
    const Model& M;
    Control& C;
};

} // namespace Torsion
