// What the views of the pendulums with a modulated moment of inertia fill alike from their model: the motion and
// its timing, the rotor with its weights where the model places them, the mark of the initial deflection, and for
// the views that run the motion on (the physical system, the time plots, the phase and the energy views) the break
// limit, the turning angles, the counters and the way back to the last period start.
//
// A view derives from ParametricModelView<ItsBase, Model, Session, Warning> (SystView, PlotsView, PhaseView or
// EnergyView) and overrides only what it does otherwise; the spectrum, which replays a cycle of its own, derives from
// ParametricModelHooks<SpectrView, Model, Session>. The model gives `WeightsPos()` (the weights' place on the rod, as
// the device draws it), `TimerInterval(speed)` (the views' timer at the chosen speed, in ms) and `OscCountPattern`
// (how the counter of oscillations is written, or null for the default conversion); the session the options and
// colours, and the manual modulation where the simulator has one.
#pragma once

#include "Common/Core/BoxText.h"
#include "Common/Core/ModelBasics.h"
#include "Common/Core/MotionState.h"
#include "Common/Lab/Device/Device.h"
#include "Common/Lab/Parametric/ParametricPanel.h"
#include "Common/Lab/View/Physics.h"

#include <string>

namespace Lab {

class WindowSet;

template <class View, class Model, class Session>
class ParametricModelHooks : public Physics, public View {
public:
    template <class Spec>
    ParametricModelHooks(WindowSet& windows, const Spec& spec, Session& session, Model& model)
        : View(windows, spec, *this)
        , S(session)
        , M(model) {}

protected:
    Core::MotionState& Motion() override { return M.ViewMotion(); }
    Core::ViewTiming Timing() const override { return M.Timing(); }
    int TimerInterval(bool /*scrolled*/) const override { return Model::TimerInterval(S.Options.SpeedValue); }
    void AdvanceSubframe() override { M.AdvanceSubframe(); }
    DeviceState DeviceNow() const override { return {.Angle = M.Motion().Angle, .WeightsPos = M.WeightsPos()}; }
    DialMarks Marks() const override {
        DialMarks marks;
        if (M.InitAngle() != 0) marks.Marks.push_back({M.InitAngle(), S.Colors.InitMarkColor});
        return marks;
    }

    Session& S;
    Model& M;
};

// `BreakWarning` is the simulator's message at the break limit.
template <class View, class Model, class Session, Core::BoxText (*BreakWarning)()>
class ParametricModelView : public ParametricModelHooks<View, Model, Session> {
public:
    using ParametricModelHooks<View, Model, Session>::ParametricModelHooks;

protected:
    using ParametricModelHooks<View, Model, Session>::M;
    using ParametricModelHooks<View, Model, Session>::S;

    bool EndFrame() override {
        if constexpr (requires { S.ManualMode; })
            return M.EndFrame(S.ManualMode);
        else
            return M.EndFrame();
    }
    void RestoreSystState() override { M.Resume(); }
    // The turning angles of the motion that was left belong to it alone.
    void ResumeMotion() override {
        this->RestoreSystState();
        M.ViewMotion().Turning.Clear();
    }
    // A period that ends past the break limit is not kept.
    bool SkipOnePeriod() override {
        M.AdvanceOnePeriod();
        if (M.PastBreak()) return false;
        M.SavePeriodStart();
        return true;
    }
    void EndSkip() override {
        View::EndSkip();
        M.ViewMotion().Turning.Clear();
        this->ShowTurningAngles(true);
    }
    std::string TurningText(double degrees) const override { return ParametricTurningText(degrees); }
    void ShowCounters() override {
        this->SetTexts(ParametricCounterTexts(M.Motion().PeriodCount, M.Motion().OscCount, Model::OscCountPattern));
    }
    bool PastBreakOnFrame() const override { return M.PastBreak(); }
    bool Broken() const override { return M.Broken(); }
    void SetBroken(bool broken) override { M.SetBroken(broken); }
    Core::BoxText BrokenWarning() const override { return BreakWarning(); }
};

} // namespace Lab
