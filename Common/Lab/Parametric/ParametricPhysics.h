// The physics that the windows of the pendulums with a modulated moment of inertia animate, over the simulator's
// session and model: the motion and its timing, the rotor with its weights where the model places them and the mark
// of the initial deflection, the break limit, the resume and the skip.
//
// Every running window (a view or the tutorial) holds a ParametricPhysics, with what it does otherwise stated as a
// ParametricLook, and tells it through ParametricCalls what it shows when the motion changes under it: the jump of
// the velocity at a switch of the moment of inertia (the switch itself is the model's), its controls after a restart
// or a return to the checkpoint. The spectrum replays a cycle of its own with a ParametricReplay.
//
// What it asks of the model, beside `SessionType` and the session's options (and `ManualMode` where the weights
// switch): the animation's protocol (Lab::AnimatedModel, whose motion only the adapter opens), its timer's `Pace`,
// `OscCountPattern` (how the counter of oscillations is written, or null for the default conversion), `WeightsPos()`
// (the weights' place on the rod, as the device draws it) and `InitAngle()`; `PastBreak()`, `Broken()`, `SetBroken()`,
// `NoteIfAtRest()`, `NoteRestingStart()`; the replay's `StartReplay()` and `EndReplayFrame()`. A model whose weights
// switch (`InertiaState()`, `SetInertia()`, `WeightsAtStart`, `AdvanceReplaySubframe()`) takes the session's manual
// mode in its `EndFrame`, goes back to the period start with the weights given, and runs its periodicity tests
// (`TestPeriodicity()`, `ForgetPeriodicity()`) where the window's look asks for them; one whose weights move smoothly
// is marked steady (`MarkSteady()`) where the look's test says a period repeats.
//
// Windows get their physics from the family's control (ParametricControl.h), which holds the mutable model.
#pragma once

#include "Common/Lab/Parametric/ParametricPanel.h"
#include "Common/Lab/View/LabelTexts.h"
#include "Common/Lab/View/ModelPhysics.h"

#include <functional>
#include <type_traits>
#include <utility>

namespace Lab {

template <class Model>
concept SwitchedWeights = requires(const Model& m) {
    m.InertiaState();
};

// The weights a window keeps from a period start: the model's, or nothing for a model whose weights do not switch.
template <class Model>
struct KeptWeightsOf {
    struct Type {};
    static constexpr Type Start{};
};
template <SwitchedWeights Model>
struct KeptWeightsOf<Model> {
    using Type = decltype(Model::WeightsAtStart);
    static constexpr Type Start = Model::WeightsAtStart;
};

// What one window does otherwise with the motion it runs.
struct ParametricLook {
    // Back at the checkpoint, the weights stand as they stood at the period start this window last ran through (in
    // manual mode they may be in, and the velocity kept there belongs to them); otherwise they are out.
    bool KeepsPeriodStartWeights = false;
    // A restart forgets that the motion was found periodic.
    bool RestartForgetsPeriodicity = false;
    // A timed period's end (not in manual mode) runs the model's periodicity tests (`TestPeriodicity`).
    bool TestsPeriodicity = false;
    // A period end that repeats the start before it (as this test says) marks the motion steady.
    bool (*Repeats)(double angle, double velocity, double startAngle, double startVelocity) = nullptr;
    // A skip past the break limit goes back to the last period start within it at once, before the window shows it.
    bool ResumesOnBrokenSkip = false;
    // A return at time 0 notes a start from rest as a turning angle, as a restart does.
    bool NotesRestingStartOnReturn = false;
};

// What the window shows when the motion changes under it; each may be left empty.
struct ParametricCalls {
    std::function<void()> Switched{};  // the weights jumped in a frame: the velocity's jump and the rotor
    std::function<void()> Restarted{}; // after a restart
    std::function<void()> Restored{};  // after a return to the checkpoint
    std::function<void()> SkipBroke{}; // a skip passed the break limit and went back (ResumesOnBrokenSkip)
};

// The rotor and its timing, as every window of the pair has them: the one adapter at the model's pace, with the
// weights in the device and the initial deflection on the dial.
template <class Model>
class ParametricRotor : public ModelPhysics<Model> {
    using Base = ModelPhysics<Model>;

public:
    using Session = typename Model::SessionType;

    ParametricRotor(const Session& session, Model& model)
        : Base(model, session.Options,
               {.Pace = Model::Pace,
                .Marks = [s = &session, m = &model] { return InitMark(*s, *m); },
                .Device =
                    [m = &model] { return DeviceState{.Angle = m->Motion().Angle, .WeightsPos = m->WeightsPos()}; }})
        , S(session) {}

    // The period and oscillation counters under the dial.
    LabelTexts CounterTexts() const {
        return ParametricCounterTexts(M.Motion().PeriodCount, M.Motion().OscCount, Model::OscCountPattern);
    }

protected:
    using Base::M;
    const Session& S;

private:
    static DialMarks InitMark(const Session& s, const Model& m) {
        DialMarks marks;
        if (m.InitAngle() != 0) marks.Marks.push_back({m.InitAngle(), s.Colors.InitMarkColor});
        return marks;
    }
};

template <class Model>
class ParametricPhysics : public ParametricRotor<Model> {
    using Base = ParametricRotor<Model>;

public:
    ParametricPhysics(const typename Base::Session& session, Model& model, ParametricLook look = {})
        : Base(session, model)
        , Look(look) {}

    void Tell(ParametricCalls calls) { Calls = std::move(calls); }

    // A new sweep of the window's curves from the state now: one from rest begins at a turning point
    // (`NoteIfAtRest()`), one that passes the checkpoint moving does not.
    void NoteSweepStart() { M.NoteIfAtRest(); }

    bool EndFrame() override {
        if constexpr (SwitchedWeights<Model>) {
            const auto before = M.InertiaState();
            const bool period = M.EndFrame(S.ManualMode);
            if (M.InertiaState() != before && Calls.Switched) Calls.Switched();
            if (period) {
                KeptWeights = M.InertiaState();
                if (Look.TestsPeriodicity && !S.ManualMode) M.TestPeriodicity();
            }
            return period;
        } else {
            const double startAngle = M.Motion().SavedAngle, startVelocity = M.Motion().SavedAngVelocity;
            if (!M.EndFrame()) return false;
            // The test compares the period's end with the checkpoint of its start, before the model replaces it.
            if (Look.Repeats && Look.Repeats(M.Motion().Angle, M.Motion().AngVelocity, startAngle, startVelocity))
                M.MarkSteady();
            return true;
        }
    }
    void RestartMotion() override {
        M.Restart();
        if constexpr (SwitchedWeights<Model>) {
            KeptWeights = Model::WeightsAtStart;
            if (Look.RestartForgetsPeriodicity) M.ForgetPeriodicity();
        }
        if (Calls.Restarted) Calls.Restarted();
    }
    void RestoreSystState() override {
        if constexpr (SwitchedWeights<Model>) {
            M.BackToPeriodStart(Look.KeepsPeriodStartWeights ? KeptWeights : Model::WeightsAtStart);
        } else {
            M.BackToPeriodStart();
        }
        if (Calls.Restored) Calls.Restored();
    }
    // The turning angles of the motion that was left belong to it alone.
    void ResumeMotion() override {
        RestoreSystState();
        this->ClearTurning();
        if (Look.NotesRestingStartOnReturn && M.Motion().PeriodCount == 0) M.NoteRestingStart();
    }
    // A period that ends past the break limit is not kept; a skipped period runs the timed switches from weights out.
    bool SkipOnePeriod() override {
        if constexpr (SwitchedWeights<Model>) M.SetInertia(Model::WeightsAtStart);
        M.AdvanceOnePeriod();
        if (M.PastBreak()) {
            if (Look.ResumesOnBrokenSkip) {
                M.BackToPeriodStart();
                if (Calls.SkipBroke) Calls.SkipBroke();
            }
            return false;
        }
        M.SavePeriodStart();
        if constexpr (SwitchedWeights<Model>) KeptWeights = Model::WeightsAtStart;
        return true;
    }
    // A skip shows none of the turning angles it passed, whole or broken: back at the checkpoint before the break, the
    // labels are empty until the next turning point, as after a whole skip.
    bool EndBrokenSkip() override {
        this->ClearTurning();
        return true;
    }
    bool PastBreakOnFrame() const override { return M.PastBreak(); }
    bool Broken() const override { return M.Broken(); }
    void SetBroken(bool broken) override { M.SetBroken(broken); }

private:
    using Base::M;
    using Base::S;

    ParametricLook Look;
    ParametricCalls Calls;
    // The weights at the last period start this window ran through (KeepsPeriodStartWeights).
    [[no_unique_address]] std::remove_const_t<typename KeptWeightsOf<Model>::Type> KeptWeights =
        KeptWeightsOf<Model>::Start;
};

// The spectrum's live motion: the analysed cycle replayed from its start, frames and periods counted without records
// or checkpoints; a model whose weights switch moves them by sub-frames.
template <class Model>
class ParametricReplay : public ParametricRotor<Model> {
    using Base = ParametricRotor<Model>;

public:
    // `restoresCycleStart`: a return to the checkpoint starts the cycle again and makes its start the checkpoint,
    // where the other views go on from; otherwise the checkpoint stays as the model has it.
    ParametricReplay(const typename Base::Session& session, Model& model, bool restoresCycleStart)
        : Base(session, model)
        , RestoresCycleStart(restoresCycleStart) {}

    // The start of the cycle replayed from now on (rad, d phi / d tau).
    void From(double angle, double velocity) {
        StartAngle = angle;
        StartVelocity = velocity;
    }

    void AdvanceSubframe() override {
        if constexpr (SwitchedWeights<Model>)
            M.AdvanceReplaySubframe();
        else
            M.AdvanceSubframe();
    }
    // The angle and the velocity of the live motion.
    std::pair<double, double> Values() const { return {M.Motion().Angle, M.Motion().AngVelocity}; }

    bool EndFrame() override { return M.EndReplayFrame(); }
    void RestartMotion() override { M.StartReplay(StartAngle, StartVelocity); }
    // A replay is never skipped; coming back to it is a return to its checkpoint.
    bool SkipOnePeriod() override { return true; }
    void ResumeMotion() override { RestoreSystState(); }
    void RestoreSystState() override {
        if (!RestoresCycleStart) {
            Physics::RestoreSystState();
            return;
        }
        RestartMotion();
        M.SavePeriodStart();
    }

private:
    using Base::M;

    bool RestoresCycleStart;
    double StartAngle = 0, StartVelocity = 0;
};

} // namespace Lab
