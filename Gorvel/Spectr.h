// The spectrum of a steady parametric oscillation: two modulation periods from the start of a periodic cycle, taken
// apart into the harmonics of half the modulation frequency, odd ones when the motion changes sign from one period to
// the next, even ones with the mean when it repeats every period, of the angle and of the angular velocity. The live
// motion replays the cycle from its start, the weights jumping by this view's own clock.
#pragma once

#include "Common/Lab/Parametric/ParametricSpectr.h"
#include "Common/Lab/Parametric/ParametricSpectrView.h"
#include "Gorvel/GORVEL1.h"
#include "Gorvel/Session.h"

namespace Gorvel {

inline constexpr int SpectrHarmonics = 16;     // 1, 3, ..., 31 or 2, 4, ..., 32
inline constexpr int SpectrStepsPerHalf = 520; // of the analysed cycle: 2080 steps over two periods

using SpectrCycle = Lab::ParametricCycle;

// The cycle of the model's periodic regime as the view finds it at activation: from the initial conditions when the
// motion is periodic from the start, else from the checkpoint once the steady regime is reached; with neither (or in
// manual mode) the built-in periodic case replaces the parameters. Odd harmonics when the angle at the end of the
// first period has the opposite sign to the start's, even ones when the same.
SpectrCycle FindSpectrCycle(Control& control);
Core::Parity ParityOf(const Core::CycleSamples& samples);

const Lab::SpectrSpec& SpectrSpec();

// It changes no parameters (its examples and the other windows do), and its live motion replays the analysed cycle.
class Spectr : public Lab::ParametricSpectrView<Model> {
public:
    Spectr(Lab::WindowSet& windows, Control& control);

protected:
    void SetSystTimeStep() override;
    void ShowSystProperties() override;
    SpectrCycle FindCycle() override { return FindSpectrCycle(C); }
    Lab::SpectrSeries Analyse() override;
    Core::BoxText ExamplePrompt(int index) const override;
    void ApplyExample(int index) override;

private:
    const Session& S;
    const Model& M;
};

} // namespace Gorvel
