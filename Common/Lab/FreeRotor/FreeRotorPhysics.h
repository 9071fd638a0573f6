// The physics that a free rotor's windows (its views and its tutorial) animate, over the simulator's session and
// model. Every window holds one, with what is its own as a FreeRotorLook: how it paces its ticks and which largest
// deflection it marks on the dial. A model with a dead zone marks it on every dial, and one that comes to rest says so.
#pragma once

#include "Common/Lab/View/Physics.h"

namespace Lab {

struct FreeRotorLook {
    int IntervalBeforeScroll = 3; // the tick's interval over the speed until the speed bar moves (then 3)
    // The dial's mark of the largest deflection after a push: the first period's (the model's), else the one the
    // scales in force show.
    bool LargestOfFirstPeriod = false;
};

template <class Model>
class FreeRotorPhysics : public Physics {
public:
    using Session = typename Model::SessionType;

    FreeRotorPhysics(const Session& session, Model& model, FreeRotorLook look = {})
        : S(session)
        , M(model)
        , Look(look) {}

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

protected:
    Core::MotionState& OwnMotion() override { return M.MotionForViews(); }

private:
    const Session& S;
    Model& M;
    FreeRotorLook Look;
};

} // namespace Lab
