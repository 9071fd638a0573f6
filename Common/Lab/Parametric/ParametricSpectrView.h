// The spectrum view of a pendulum whose moment of inertia is modulated, as both such simulators run it: as the view is
// activated it finds the cycle of the periodic regime (the simulator's rule), replays it from its start as the live
// motion and shows its panel; the live traces are the replay's angle and velocity, and the view has no turning angles
// and no parameter input of its own. A simulator gives how it finds and analyses its cycle, its time step and its
// panel, its amplitudes and its examples.
#pragma once

#include "Common/Core/Harmonics.h"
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
    ParametricSpectrView(WindowSet& windows, const SpectrSpec& spec, Control& control)
        : HeldPhysics<ParametricReplay<Model>>{control.Replay()}
        , SpectrView(windows, spec, this->Rotor)
        , C(control) {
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

    // The replayed cycle.
    using HeldPhysics<ParametricReplay<Model>>::Rotor;
    Control& C;
    ParametricCycle Analysed;
};

} // namespace Lab
