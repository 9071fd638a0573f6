// The plots of the torsion pendulum's angle and angular velocity against time in natural periods, with the rotor
// beside them. The view always starts again from the initial conditions when it is shown.
#pragma once

#include "Common/Lab/FreeRotor/FreeRotorView.h"
#include "Common/Lab/Plots/PlotsView.h"
#include "Torsion/ZADAZOV1.h"

namespace Torsion {

const Lab::PlotsSpec& PlotsSpec();

// The boxes of the examples of the plot views: free oscillations, viscous damping and critical damping.
inline constexpr const char* FreeExamplePrompt =
    " This example shows the plots of natural (or free) \n oscillations in the absence of friction. excited  \n"
    " by an initial displacement of the rotor from the  \n equilibrium position. ";
inline constexpr const char* DampingExamplePrompt =
    " Here you will see the plots of natural (or free) \n oscillations excited by an initial displacement  \n"
    " from equilibrium position and gradually damping  \n (exponentially) due to viscous friction. ";
inline constexpr const char* CriticalExamplePrompt =
    " This example shows how the rotor of critically \n damped oscillator returns to the equilibrium   \n"
    " position after excitation by an initial push.  \n";

class Plots : public Lab::FreeRotorView<Lab::PlotsView, Model> {
public:
    Plots(Lab::WindowSet& windows, Model& model);

    static constexpr int ExampleCount = 3;
    // The time scale after a change of the model: from the quality factor, 3 to 24 periods.
    static int TimeScaleFor(const Model& model);

protected:
    void SetSystTimeStep() override;
    void ShowSystProperties() override;
    void ApplyExample(int index) override;
    int ChooseTimeScale() const override { return TimeScaleFor(M); }
    Lab::PlotScales FitScales() override;
};

} // namespace Torsion
