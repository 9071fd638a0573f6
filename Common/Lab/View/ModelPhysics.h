// The physics a window animates (Lab::Physics), over any model that keeps the animation's protocol (AnimatedModel):
// the one holder of the model that moves its motion for a window. What a window does otherwise is its look: the pace
// of its timer, the marks of its dial and, for a device with more than a rotor, the device's state; and the course of
// the model it runs on, where the model has courses. A model with a break limit or a rest has it served here too, and
// a part the model lacks is the interface's default.
//
//     Lab::ModelPhysics<Model> physics(model, session.Options,
//                                      {.Pace = {.Interval = 1, .PerNotch = 2}, .Marks = [&] { return Marks(model);
//                                      }});
#pragma once

#include "Common/Core/DisplayOptions.h"
#include "Common/Lab/View/AnimatedModel.h"
#include "Common/Lab/View/Physics.h"
#include "Common/Lab/View/TimerPace.h"

#include <functional>
#include <utility>

namespace Lab {

// What one window does otherwise with the motion it runs; a rule left empty gives no marks, or the rotor alone at
// the model's angle.
struct ModelLook {
    TimerPace Pace;
    std::function<DialMarks()> Marks{};
    std::function<DeviceState()> Device{};
};

// The courses of a model's views: its own, or the one course of a model without them.
template <class Model>
struct CourseOf {
    enum class Type { Plain };
};
template <OnCourses Model>
struct CourseOf<Model> {
    using Type = typename Model::Course;
};

template <AnimatedModel Model>
class ModelPhysics : public Physics {
public:
    using Course = typename CourseOf<Model>::Type;

    ModelPhysics(Model& model, const Core::DisplayOptions& options, ModelLook look, Course course = Course::Plain)
        : M(model)
        , Options(options)
        , Run(course)
        , Look(std::move(look)) {}

    // Each operation of the motion is the model's on the window's course where the model takes one for it.
    const Core::MotionState& Motion() const override { return M.Motion(); }
    Core::ViewTiming Timing() const override { return M.Timing(); }
    int TimerInterval(bool scrolled) const override { return Look.Pace.At(Options.SpeedValue, scrolled); }
    void AdvanceSubframe() override {
        if constexpr (requires(Course c) { M.AdvanceSubframe(c); })
            M.AdvanceSubframe(Run);
        else
            M.AdvanceSubframe();
    }
    bool EndFrame() override {
        if constexpr (requires(Course c) { M.EndFrame(c); })
            return M.EndFrame(Run);
        else
            return M.EndFrame();
    }
    void RestartMotion() override {
        if constexpr (requires(Course c) { M.Restart(c); })
            M.Restart(Run);
        else
            M.Restart();
    }
    void RestoreSystState() override {
        if constexpr (requires(Course c) { M.BackToPeriodStart(c); })
            M.BackToPeriodStart(Run);
        else
            M.BackToPeriodStart();
    }
    void ResumeMotion() override {
        if constexpr (requires(Course c) { M.Resume(c); })
            M.Resume(Run);
        else if constexpr (GoesOn<Model>)
            M.Resume();
        else
            RestoreSystState();
    }
    bool SkipOnePeriod() override {
        if constexpr (requires(Course c) { M.SkipOnePeriod(c); }) {
            return M.SkipOnePeriod(Run);
        } else if constexpr (WithBreakLimit<Model>) {
            return M.SkipOnePeriod();
        } else if constexpr (Skipped<Model>) {
            M.AdvanceOnePeriod();
            return true;
        } else {
            return Physics::SkipOnePeriod();
        }
    }
    void SavePeriodStart() override { M.SavePeriodStart(); }
    void EndSkip() override {
        if constexpr (ComingToRest<Model>)
            M.EndSkip(Key());
        else if constexpr (requires(Course c) { M.EndSkip(c); })
            M.EndSkip(Run);
    }
    bool EndBrokenSkip() override {
        if constexpr (requires { M.EndBrokenSkip(); }) {
            M.EndBrokenSkip();
            return true;
        } else {
            return Physics::EndBrokenSkip();
        }
    }
    void RestartCurves() override {
        if constexpr (ComingToRest<Model>) M.Release(Key());
        RestoreSystState();
    }
    DeviceState DeviceNow() const override { return Look.Device ? Look.Device() : Physics::DeviceNow(); }
    DialMarks Marks() const override { return Look.Marks ? Look.Marks() : DialMarks{}; }
    bool Stopped() const override {
        if constexpr (ComingToRest<Model>)
            return M.Stopped();
        else
            return false;
    }
    bool PastBreakOnFrame() const override {
        if constexpr (requires(Course c) { M.PastBreakOnFrame(c); })
            return M.PastBreakOnFrame(Run);
        else if constexpr (WithBreakLimit<Model>)
            return M.PastBreakOnFrame();
        else
            return false;
    }
    bool Broken() const override {
        if constexpr (WithBreakLimit<Model>)
            return M.Broken();
        else
            return false;
    }
    void SetBroken([[maybe_unused]] bool broken) override {
        if constexpr (WithBreakLimit<Model>) M.SetBroken(broken);
    }

    // The motion put on another course of the model, as a window asks for it when what it shows changes; the model
    // starts the course where it takes a start.
    void TakeCourse(Course course) {
        Run = course;
        if constexpr (requires(Course c) { M.StartCourse(c); }) M.StartCourse(course);
    }

    // The rotor put at rest at an angle inside the dead zone, where static friction holds it.
    void PlaceAtRest(double angle) requires requires(Model& m, MotionKey key) { m.PlaceAtRest(0.0, key); }
    { M.PlaceAtRest(angle, Key()); }

protected:
    Core::MotionState& OwnMotion() override { return M.ViewMotion(Key()); }

    Model& M;
    const Core::DisplayOptions& Options;
    // The course of the model this window's motion runs on.
    Course Run;

private:
    // The key to the model's operations that this adapter alone runs; no class derived from it can make one.
    static MotionKey Key() { return {}; }

    ModelLook Look;
};

} // namespace Lab
