// The physics that a free rotor's windows (its views and its tutorial) animate, over the simulator's session and
// model: the one holder of the model that drives its motion. Every window holds one, made by its FreeRotorControl,
// with what is its own as a FreeRotorLook: how it paces its ticks and which largest deflection it marks on the dial.
// A model with a dead zone marks it on every dial; one that comes to rest says so, keeps the rest it came to in a
// skip, and forgets it when a view starts its curves again.
#pragma once

#include "Common/Lab/View/Physics.h"

namespace Lab {

struct FreeRotorLook {
    int IntervalBeforeScroll = 3; // the tick's interval over the speed until the speed bar moves (then 3)
    // The dial's mark of the largest deflection after a push: the first period's (the model's), else the one the
    // scales in force show.
    bool LargestOfFirstPeriod = false;
};

// A window's time step: the frames of a period, the sub-frames of a frame and the steps of a sub-frame, of which the
// frames or the steps (`Slowed`) are `PerNotch` times the notches of the speed bar below the window's interval
// before a scroll, so that a slower speed shows a period in more frames or in finer steps.
struct FreeTimeStep {
    enum class Slowed { Frames, Steps };
    int FramesPerPeriod = 0; // unless the frames are slowed
    int SubframesPerFrame = 0;
    int StepsPerSubframe = 0; // unless the steps are slowed
    Slowed Grows = Slowed::Steps;
    int PerNotch = 0;
};

template <class Model>
class FreeRotorControl;

template <class Model>
class FreeRotorPhysics : public Physics {
public:
    using Session = typename Model::SessionType;

    Core::ViewTiming Timing() const override { return M.Timing(); }
    int TimerInterval(bool scrolled) const override {
        return (scrolled ? 3 : Look.IntervalBeforeScroll) - S.Options.SpeedValue;
    }
    void AdvanceSubframe() override { M.AdvanceSubframe(); }
    bool EndFrame() override { return M.EndFrame(); }
    void RestartMotion() override { M.Restart(); }
    bool SkipOnePeriod() override {
        M.AdvanceOnePeriod();
        return true;
    }
    void EndSkip() override {
        if constexpr (requires { M.EndSkip(); }) M.EndSkip();
    }
    void RestartCurves() override {
        if constexpr (requires { M.Release(); }) M.Release();
        RestoreSystState();
    }
    // The initial deflection and, after a push, the largest deflection.
    DialMarks Marks() const override {
        DialMarks marks{.Marks = {{M.InitAngle(), S.Colors.InitMarkColor}}};
        if constexpr (requires { M.DeadZone(); }) marks.DeadZone = M.DeadZone();
        if (M.InitAngVelocity() != 0)
            marks.Marks.push_back({Look.LargestOfFirstPeriod ? M.MaxAngle() : S.Scales.Angle, MarkMagenta});
        return marks;
    }
    bool Stopped() const override {
        if constexpr (requires { M.Stopped(); })
            return M.Stopped();
        else
            return false;
    }

    // The model's timing for the window's time step at the speed chosen.
    void SetTimeStep(const FreeTimeStep& step) {
        Core::ViewTiming timing{.FramesPerPeriod = step.FramesPerPeriod,
                                .SubframesPerFrame = step.SubframesPerFrame,
                                .StepsPerSubframe = step.StepsPerSubframe};
        const int slowed = step.PerNotch * (Look.IntervalBeforeScroll - S.Options.SpeedValue);
        (step.Grows == FreeTimeStep::Slowed::Frames ? timing.FramesPerPeriod : timing.StepsPerSubframe) = slowed;
        M.SetViewTiming(timing);
    }
    // The rotor put at rest at an angle inside the dead zone, where static friction holds it.
    void PlaceAtRest(double angle) { M.PlaceAtRest(angle); }

protected:
    Core::MotionState& OwnMotion() override { return M.MotionForViews(); }

private:
    friend class FreeRotorControl<Model>;

    FreeRotorPhysics(const Session& session, Model& model, FreeRotorLook look)
        : S(session)
        , M(model)
        , Look(look) {}

    const Session& S;
    Model& M;
    FreeRotorLook Look;
};

} // namespace Lab
