// The spectrum of a steady parametric oscillation under sinusoidal modulation: two modulation periods from the
// checkpoint, taken apart into the harmonics 1 .. 16 of half the modulation frequency, the odd or the even ones by
// the modulation period (even near the second resonance, 0.7 <= T <= 1.2), of the angle and of the angular velocity.
// Without a steady regime found the default regime stands in. The live motion replays the cycle from its start, and
// on leaving the cycle start is the checkpoint, so the other views go on with the regime analysed.
#pragma once

#include "Common/Lab/Parametric/ParametricSpectr.h"
#include "Common/Lab/Parametric/ParametricSpectrView.h"
#include "Lintum/LINTUMO1.h"
#include "Lintum/Session.h"

namespace Lintum {

inline constexpr int SpectrHarmonics = 8; // of one parity: 1, 3, ..., 15 or 2, 4, ..., 16
inline constexpr int SpectrCycleSteps = 1050;

using SpectrCycle = Lab::ParametricCycle;

Core::Parity SpectrParity(double excitationPeriod);
// The cycle from the checkpoint, after loading the default regime when no steady regime is known.
SpectrCycle FindSpectrCycle(Control& control);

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

} // namespace Lintum
