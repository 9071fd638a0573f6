// The spectrum view of a pendulum whose moment of inertia is modulated, as both such simulators run it: as the view is
// activated it finds the cycle of the periodic regime (the simulator's rule), replays it from its start as the live
// motion and shows its panel; the live traces are the replay's angle and velocity, and the view has no turning angles
// and no parameter input of its own. A simulator gives how it finds and analyses its cycle, its time step and its
// panel, the blanks between the two columns of its amplitudes, and its examples.
#pragma once

#include "Common/Core/Harmonics.h"
#include "Common/Core/ModelBasics.h"
#include "Common/Core/NumberPattern.h"
#include "Common/Lab/Parametric/ParametricControl.h"
#include "Common/Lab/Parametric/ParametricPhysics.h"
#include "Common/Lab/Spectr/SpectrView.h"

#include <QPushButton>

#include <string>
#include <utility>

namespace Lab {

// The cycle a parametric spectrum analyses: its start (rad, d phi / d tau), the parity of its harmonics and its
// samples.
struct ParametricCycle {
    double StartAngle = 0, StartVelocity = 0;
    Core::Parity Parity = Core::Parity::Odd;
    Core::CycleSamples Samples{};
};

template <class Model>
class ParametricSpectrView : private HeldPhysics<ParametricReplay<Model>>, public SpectrView {
public:
    using Control = ParametricControl<Model>;

    const ParametricCycle& Cycle() const { return Analysed; }

protected:
    // `amplitudeGap`: the blanks between the two columns of the amplitude box.
    ParametricSpectrView(WindowSet& windows, const SpectrSpec& spec, Control& control, const char* amplitudeGap)
        : HeldPhysics<ParametricReplay<Model>>{control.Replay()}
        , SpectrView(windows, spec, this->Rotor)
        , C(control)
        , AmplitudeGap(amplitudeGap) {
        if (QPushButton* input = Button("Command_Change")) input->hide();
    }

    // The cycle of the periodic regime, found as the view is activated.
    virtual ParametricCycle FindCycle() = 0;

    // The cycle is found and analysed before the view restarts on it, so the rotor glides to its start.
    void Activated(Core::FormCode reason) override {
        Analysed = FindCycle();
        Rotor.From(Analysed.StartAngle, Analysed.StartVelocity);
        SpectrView::Activated(reason);
        SetSystTimeStep();
        ShowSystProperties();
    }
    std::string TurningText(double) const override { return {}; }
    std::pair<double, double> LiveValues() const override { return Rotor.Values(); }
    void StartLive() override { Rotor.RestartMotion(); }
    // A line of the amplitude box: two harmonics of the angle in degrees, the line's and the one a column further
    // down, each after its order filled out with dashes to five places ("1---- 12.34 9---- 0.05").
    std::string AmplitudeText(int line) const override {
        const Core::Spectrum& s = Series().Upper;
        const auto column = [&](int i) {
            std::string order = std::to_string(2 * i + (Analysed.Parity == Core::Parity::Odd ? 1 : 2));
            order.append(5 - order.size(), '-');
            const double deg = i < int(s.Terms.size()) ? s.Terms[size_t(i)].Amplitude() * Core::DegPerRad : 0.0;
            return order + " " + Core::Format(deg, "#0.00");
        };
        return column(line) + AmplitudeGap + column(line + Spectr().AmplitudeLines);
    }

    // The replayed cycle.
    using HeldPhysics<ParametricReplay<Model>>::Rotor;
    Control& C;
    ParametricCycle Analysed;

private:
    const char* AmplitudeGap;
};

} // namespace Lab
