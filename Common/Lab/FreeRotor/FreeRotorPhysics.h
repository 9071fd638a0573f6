// The physics that a free rotor's windows (its views and its tutorial) animate: the one adapter over the simulator's
// model, with the free pair's look and time step. Every window holds one, made by its FreeRotorControl, with what is
// its own as a FreeRotorLook: how it paces its ticks and which largest deflection it marks on the dial. A model with a
// dead zone marks it on every dial; one that comes to rest says so, keeps the rest it came to in a skip, and forgets
// it when a view starts its curves again (the adapter's rest).
#pragma once

#include "Common/Lab/View/ModelPhysics.h"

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

// The timing of a window's time step at the speed chosen, whose timer runs at `interval` ms before a scroll.
inline Core::ViewTiming FreeTiming(const FreeTimeStep& step, int interval) {
    Core::ViewTiming timing{.FramesPerPeriod = step.FramesPerPeriod,
                            .SubframesPerFrame = step.SubframesPerFrame,
                            .StepsPerSubframe = step.StepsPerSubframe};
    (step.Grows == FreeTimeStep::Slowed::Frames ? timing.FramesPerPeriod : timing.StepsPerSubframe) =
        step.PerNotch * interval;
    return timing;
}

// The free pair's adapter is data over the one adapter: its pace and its dial's marks. The dry rotor's rest placed by
// hand is the adapter's, which alone holds the key to it; a window's time step is the control's (SetTimeStep).
template <class Model>
class FreeRotorPhysics : public ModelPhysics<Model> {
    using Base = ModelPhysics<Model>;

public:
    using Session = typename Model::SessionType;

private:
    friend class FreeRotorControl<Model>;

    // The pace is 3 ms less one for every notch faster, from the window's own interval until the speed bar moves.
    FreeRotorPhysics(const Session& session, Model& model, FreeRotorLook look)
        : Base(model, session.Options,
               {.Pace = {.Interval = 3, .PerNotch = -1, .BeforeScroll = look.IntervalBeforeScroll},
                .Marks = [s = &session, m = &model, look] { return MarksOf(*s, *m, look); }}) {}

    // The initial deflection and, after a push, the largest deflection.
    static DialMarks MarksOf(const Session& s, const Model& m, FreeRotorLook look) {
        DialMarks marks{.Marks = {{m.InitAngle(), s.Colors.InitMarkColor}}};
        if constexpr (requires { m.DeadZone(); }) marks.DeadZone = m.DeadZone();
        if (m.InitAngVelocity() != 0)
            marks.Marks.push_back({look.LargestOfFirstPeriod ? m.MaxAngle() : s.Scales.Angle, MarkMagenta});
        return marks;
    }
};

} // namespace Lab
