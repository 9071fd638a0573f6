// What a model gives the animation that drives it: the protocol that every simulator's model keeps, stated once.
//
//     Motion()            the state shown, read-only (angle, velocity, counters, turning angles, checkpoint)
//     Timing()            how a view animates one period: frames, sub-frames of a frame, steps of a sub-frame
//     AdvanceSubframe()   the steps of one sub-frame
//     EndFrame()          the end of a frame; true when it completed a period and the model took its checkpoint
//     Restart()           back to the initial conditions at time 0
//     BackToPeriodStart() back to the checkpoint, whole: the state, the counters and what drives the motion
//     SavePeriodStart()   the checkpoint taken now, whole
//     ViewMotion(key)     the motion as the animation's bookkeeping changes it (the timer and counters reset, the
//                         glide start); only the adapter holds the key
//
// A model may add parts that only some models have; the adapter serves each where the model has it, and otherwise
// what the window's interface (Lab::Physics) does by default:
//
//     a way on            Resume(): back to the checkpoint for a view that goes on from it (what the model drops of
//                         the partial period beside the state, such as its turning angles); else BackToPeriodStart()
//     skips               AdvanceOnePeriod(): one skipped period from the state now, in coarse steps; a motion that
//                         is never skipped (a replay) has none, and a skip leaves it as it is
//     a break limit       PastBreakOnFrame(), Broken(), SetBroken(bool), SkipOnePeriod() (false past the limit)
//     a broken skip's end EndBrokenSkip(): what the model drops after a skip that passed the break limit, back at the
//                         checkpoint (the turning angles it passed, which are then shown anew)
//     a rest              Stopped(), EndSkip(key) (a rest reached in a skip is kept), Release(key) (the rest
//                         forgotten as a view starts its curves again)
//
// What the motion of one view does beside the course every view shares (a period's end tested, the weights kept at
// the period start, a companion integrated beside the motion) is a mode of the model, its `Course` (an enum whose
// first value, `Plain`, is the course every view shares), which the view asks for and the adapter hands to each
// operation that the model takes on a course; a window holds no criterion of its own.
#pragma once

#include "Common/Core/ModelBasics.h"
#include "Common/Core/MotionState.h"

#include <concepts>

namespace Lab {

class MotionKey;

template <class Model>
concept AnimatedModel = requires(Model& m, const Model& cm, MotionKey key) {
    { cm.Motion() } -> std::same_as<const Core::MotionState&>;
    { cm.Timing() } -> std::convertible_to<Core::ViewTiming>;
    m.AdvanceSubframe();
    { m.EndFrame() } -> std::same_as<bool>;
    m.Restart();
    m.BackToPeriodStart();
    m.SavePeriodStart();
    { m.ViewMotion(key) } -> std::same_as<Core::MotionState&>;
};

// A model whose views run on courses of its own.
template <class Model>
concept OnCourses = requires {
    Model::Course::Plain;
};

template <class Model>
concept WithBreakLimit = requires(Model& m, const Model& cm) {
    { cm.PastBreakOnFrame() } -> std::same_as<bool>;
    { cm.Broken() } -> std::same_as<bool>;
    m.SetBroken(true);
    { m.SkipOnePeriod() } -> std::same_as<bool>;
};

template <class Model>
concept GoesOn = requires(Model& m) {
    m.Resume();
};

template <class Model>
concept Skipped = requires(Model& m) {
    m.AdvanceOnePeriod();
};

template <class Model>
concept ComingToRest = requires(Model& m, const Model& cm, MotionKey key) {
    { cm.Stopped() } -> std::same_as<bool>;
    m.EndSkip(key);
    m.Release(key);
};

template <AnimatedModel Model>
class ModelPhysics;

// Opens the operations of a model that only its adapter may run. The adapter makes it; a model takes it by value.
class MotionKey {
    MotionKey() = default;
    template <AnimatedModel Model>
    friend class ModelPhysics;
};

} // namespace Lab
