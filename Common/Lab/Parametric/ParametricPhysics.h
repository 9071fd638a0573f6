// The physics that the windows of the pendulums with a modulated moment of inertia animate, over the simulator's
// session and model: the motion and its timing, the rotor with its weights where the model places them and the mark
// of the initial deflection.
//
// Every running window (a view or the tutorial) holds a ParametricPhysics on the course of the model it asks for
// (`Model::Course`: what its motion does beside the course every view shares, such as a period's end tested for
// periodicity), and tells it through ParametricCalls what it shows when the motion changes under it: the jump of the
// velocity at a switch of the moment of inertia (the switch itself is the model's), its controls after a restart or a
// return to the checkpoint. The adapter forwards; every rule of the motion, the break limit and the skip included,
// is the model's. The spectrum replays a cycle of its own with a ParametricReplay.
//
// What it asks of the model, beside `SessionType` and the session's options (and `ManualMode` where the weights
// switch): the animation's protocol with a break limit (Lab::AnimatedModel and Lab::WithBreakLimit, whose motion only
// the adapter opens), each operation also on a course (`EndFrame`, `Restart`, `BackToPeriodStart`, `Resume`,
// `SkipOnePeriod`), its timer's `Pace`, `OscCountPattern` (how the counter of oscillations is written, or null for the
// default conversion), `WeightsPos()` (the weights' place on the rod, as the device draws it), `InitAngle()` and
// `NoteIfAtRest()`; the replay's `AdvanceReplaySubframe()`, `EndReplayFrame()`, `StartReplay()` and
// `ReturnInReplay()`. A model whose weights switch (`InertiaState()`, `WeightsAtStart`) takes the session's manual
// mode in its `EndFrame`.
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

// What the window shows when the motion changes under it; each may be left empty.
struct ParametricCalls {
    std::function<void()> Switched{};  // the weights jumped in a frame: the velocity's jump and the rotor
    std::function<void()> Restarted{}; // after a restart
    std::function<void()> Restored{};  // after a return to the checkpoint
    std::function<void()> SkipBroke{}; // a skip passed the break limit and the course went back at once
};

// The rotor and its timing, as every window of the pair has them: the one adapter at the model's pace, with the
// weights in the device and the initial deflection on the dial.
template <class Model>
class ParametricRotor : public ModelPhysics<Model> {
    using Base = ModelPhysics<Model>;

public:
    using Session = typename Model::SessionType;

    ParametricRotor(const Session& session, Model& model, typename Base::Course course = Base::Course::Plain)
        : Base(model, session.Options,
               {.Pace = Model::Pace,
                .Marks = [s = &session, m = &model] { return InitMark(*s, *m); },
                .Device =
                    [m = &model] { return DeviceState{.Angle = m->Motion().Angle, .WeightsPos = m->WeightsPos()}; }},
               course)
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
    using Course = typename Model::Course;

    ParametricPhysics(const typename Base::Session& session, Model& model, Course course = Course::Plain)
        : Base(session, model, course) {}

    void Tell(ParametricCalls calls) { Calls = std::move(calls); }

    // A new sweep of the window's curves from the state now: one from rest begins at a turning point
    // (`NoteIfAtRest()`), one that passes the checkpoint moving does not.
    void NoteSweepStart() { M.NoteIfAtRest(); }

    // The model's operations on the window's course, each followed by what the window shows of it.
    bool EndFrame() override {
        if constexpr (SwitchedWeights<Model>) {
            const auto before = M.InertiaState();
            const bool period = M.EndFrame(S.ManualMode, this->Run);
            if (M.InertiaState() != before && Calls.Switched) Calls.Switched();
            return period;
        } else {
            return Base::EndFrame();
        }
    }
    void RestartMotion() override {
        Base::RestartMotion();
        if (Calls.Restarted) Calls.Restarted();
    }
    void RestoreSystState() override {
        Base::RestoreSystState();
        if (Calls.Restored) Calls.Restored();
    }
    void ResumeMotion() override {
        Base::ResumeMotion();
        if (Calls.Restored) Calls.Restored();
    }
    bool SkipOnePeriod() override {
        const bool kept = Base::SkipOnePeriod();
        if (!kept && !M.PastBreakOnFrame() && Calls.SkipBroke) Calls.SkipBroke();
        return kept;
    }

private:
    using Base::M;
    using Base::S;

    ParametricCalls Calls;
};

// The spectrum's live motion as the animation's protocol over the model: the analysed cycle replayed from its start
// (`From`), frames and periods counted without records or checkpoints (`AdvanceReplaySubframe`, `EndReplayFrame`). It
// has no break limit, since the cycle analysed stays within it, and it is never skipped; a return to its checkpoint is
// the model's (`ReturnInReplay`).
template <class Model>
class CycleReplay {
public:
    using SessionType = typename Model::SessionType;
    static constexpr TimerPace Pace = Model::Pace;
    static constexpr const char* OscCountPattern = Model::OscCountPattern;

    explicit CycleReplay(Model& model)
        : M(model) {}
    CycleReplay(const CycleReplay&) = delete;
    CycleReplay& operator=(const CycleReplay&) = delete;

    // The start of the cycle replayed from now on (rad, d phi / d tau).
    void From(double angle, double velocity) {
        StartAngle = angle;
        StartVelocity = velocity;
    }

    const Core::MotionState& Motion() const { return M.Motion(); }
    const Core::ViewTiming& Timing() const { return M.Timing(); }
    double InitAngle() const { return M.InitAngle(); }
    float WeightsPos() const { return M.WeightsPos(); }
    void AdvanceSubframe() { M.AdvanceReplaySubframe(); }
    bool EndFrame() { return M.EndReplayFrame(); }
    void Restart() { M.StartReplay(StartAngle, StartVelocity); }
    void BackToPeriodStart() { M.ReturnInReplay(StartAngle, StartVelocity); }
    void SavePeriodStart() { M.SavePeriodStart(); }
    Core::MotionState& ViewMotion(MotionKey key) { return M.ViewMotion(key); }

private:
    Model& M;
    double StartAngle = 0, StartVelocity = 0;
};

// Holds the replay for the adapter over it, so that the replay is whole before the adapter is given it.
template <class Model>
struct ReplayHolder {
    CycleReplay<Model> Replay;
};

// The spectrum's physics: the rotor of the pair over its replayed cycle.
template <class Model>
class ParametricReplay : private ReplayHolder<Model>, public ParametricRotor<CycleReplay<Model>> {
    using Holder = ReplayHolder<Model>;
    using Base = ParametricRotor<CycleReplay<Model>>;

public:
    ParametricReplay(const typename Model::SessionType& session, Model& model)
        : Holder{CycleReplay<Model>(model)}
        , Base(session, Holder::Replay) {}
    ParametricReplay(const ParametricReplay&) = delete;
    ParametricReplay& operator=(const ParametricReplay&) = delete;

    // The start of the cycle replayed from now on (rad, d phi / d tau).
    void From(double angle, double velocity) { Holder::Replay.From(angle, velocity); }
    // The angle and the velocity of the live motion.
    std::pair<double, double> Values() const { return {this->Motion().Angle, this->Motion().AngVelocity}; }
};

} // namespace Lab
