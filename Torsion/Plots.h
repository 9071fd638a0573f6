// The plots of the torsion pendulum's angle and angular velocity against time in natural periods, with the rotor
// beside them. The view always starts again from the initial conditions when it is shown.
#pragma once

#include "Common/Lab/FreeRotor/FreeExample.h"
#include "Common/Lab/Plots/PlotsView.h"
#include "Common/Lab/View/LabelTexts.h"
#include "Torsion/Session.h"
#include "Torsion/ZADAZOV1.h"

namespace Torsion {

const Lab::PlotsSpec& PlotsSpec();

// The examples of the plot views, each shown over a time scale of its view: free oscillations from 135 degrees,
// damping by viscous friction from 160 degrees, and critical damping after a push from the centre.
inline constexpr Lab::FreeExample FreeOscillations{
    .Prompt =
        " This example shows the plots of natural (or free) \n oscillations in the absence of friction. excited  \n"
        " by an initial displacement of the rotor from the  \n equilibrium position. ",
    .Quality = 18.12,
    .QualityPattern = "00.00",
    .Friction = false,
    .Angle = 135.0,
    .AnglePattern = "000.0",
    .Velocity = 0.0,
    .VelocityPattern = "0.0"};
inline constexpr Lab::FreeExample ViscousDamping{
    .Prompt = " Here you will see the plots of natural (or free) \n oscillations excited by an initial displacement  \n"
              " from equilibrium position and gradually damping  \n (exponentially) due to viscous friction. ",
    .Quality = 18.12,
    .QualityPattern = "00.00",
    .Friction = true,
    .Angle = 160.0,
    .AnglePattern = "000.0",
    .Velocity = 0.0,
    .VelocityPattern = "0.0"};
inline constexpr Lab::FreeExample CriticalDamping{
    .Prompt = " This example shows how the rotor of critically \n damped oscillator returns to the equilibrium   \n"
              " position after excitation by an initial push.  \n",
    .Quality = 0.5,
    .QualityPattern = "0.0",
    .Friction = true,
    .Angle = 0.0,
    .AnglePattern = "0.0",
    .Velocity = 6.0,
    .VelocityPattern = "0.0"};
constexpr Lab::FreeExample ShownOver(Lab::FreeExample example, int periods) {
    example.Periods = periods;
    return example;
}

class Plots : private Lab::HeldPhysics<Lab::FreeRotorPhysics<Model>>, public Lab::PlotsView {
public:
    Plots(Lab::WindowSet& windows, Control& control);

    static constexpr int ExampleCount = 3;
    // The time scale after a change of the model: from the quality factor, 3 to 24 periods.
    static int TimeScaleFor(const Session& session, const Model& model);

protected:
    void SetSystTimeStep() override;
    std::string TurningText(double degrees) const override { return Lab::FreeTurningText(degrees); }
    Core::BoxText ExamplePrompt(int index) const override;
    void ShowSystProperties() override;
    void ApplyExample(int index) override;
    int ChooseTimeScale() const override { return TimeScaleFor(S, M); }
    Lab::PlotScales FitScales() override;
    // Minimised, the plots go on running.
    void Minimised() override {}

private:
    const Session& S;
    const Model& M;
    Control& C;
};

} // namespace Torsion
