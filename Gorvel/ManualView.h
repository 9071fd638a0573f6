// What the square-wave pendulum's running views (the physical system, the time plots, the phase and the energy
// views) do alike beside the hooks of the pair: the manual switch under the panel, and the weights that jump at the
// switches, by the timer or by hand. At every jump the view draws the velocity's jump in its curves (`DrawJump`) and
// the rotor with its weights where they went.
#pragma once

#include "Common/Lab/Parametric/ParametricView.h"
#include "Gorvel/GORVEL1.h"
#include "Gorvel/HLP_GRV.h"
#include "Gorvel/ManualSwitch.h"
#include "Gorvel/Session.h"

#include <QPushButton>

namespace Gorvel {

template <class View>
class ManualView : public Lab::ParametricModelView<View, Model, Session, &WarnBroken> {
    using Base = Lab::ParametricModelView<View, Model, Session, &WarnBroken>;

public:
    template <class Spec>
    ManualView(Lab::WindowSet& windows, const Spec& spec, Session& session, Model& model, const ManualLook& look)
        : Base(windows, spec, session, model)
        , Manual(this, session, model, look, [this] { Jumped(); }) {
        this->AddPanelWidget(Manual.Row());
    }

    // The manual switch, as a press on its button does it.
    void SwitchByHand() { Manual.Press(); }

protected:
    using Base::M;
    using Base::S;

    // The velocity's jump at a switch, in the view's own curves.
    virtual void DrawJump() {}

    bool EndFrame() override {
        const Inertia before = M.InertiaState();
        const bool period = M.EndFrame(S.ManualMode);
        if (M.InertiaState() != before) Jumped();
        return period;
    }
    // The restored motion always has the weights out, also when manual mode left them in at the period start.
    void RestoreSystState() override {
        M.Resume();
        Manual.Show();
    }
    // A skipped period runs the timed switches from weights out.
    bool SkipOnePeriod() override {
        M.SetInertia(Inertia::Large);
        return Base::SkipOnePeriod();
    }
    // In manual mode any key switches the weights while the button has the focus.
    void BeforeGo() override {
        View::BeforeGo();
        if (S.ManualMode) Manual.Button()->setFocus(Qt::OtherFocusReason);
    }

    ManualSwitch Manual;

private:
    void Jumped() {
        DrawJump();
        this->RedrawSystRotor();
    }
};

} // namespace Gorvel
