// The pendulum's model as the animated windows drive it (Lab::Physics): one adapter over a model and the session
// whose speed paces it, and the only one that moves the model's motion itself. The program makes one for its views
// and one for its tutorial, which draw their dial marks each by its own rule; the spectrum makes one over its own
// frictionless copy of the model. The windows hold the model read-only and ask for everything else through the
// program's `Controller`.
//
//     Pendulum::ModelPhysics physics(model, session, [&] { return Pendulum::PendulumMarks(model, session.Colors); });
//     Pendulum::Plots plots(windows, session, model, control, physics);
#pragma once

#include "Common/Lab/View/Physics.h"
#include "Pendulum/PENDL.h"
#include "Pendulum/Session.h"

#include <functional>

namespace Pendulum {

// The marks of the views' dial: the initial angle, the largest deflection when the pendulum stays below the top,
// thin red lines at the bottom and the top.
Lab::DialMarks PendulumMarks(const Model& model, const Core::Palette& colors);

class ModelPhysics : public Lab::Physics {
public:
    using MarksRule = std::function<Lab::DialMarks()>;

    ModelPhysics(Model& model, const Session& session, MarksRule marks)
        : M(model)
        , S(session)
        , MarksNow(std::move(marks)) {}

    Core::ViewTiming Timing() const override { return M.Timing(); }
    int TimerInterval(bool) const override { return S.TimerInterval(); }
    void AdvanceSubframe() override { M.AdvanceSubframe(); }
    bool EndFrame() override { return M.EndFrame(); }
    void RestartMotion() override { M.Restart(); }
    void RestoreSystState() override { M.Resume(); }
    // Coming back to a view that goes on: the turning angles shown belonged to the partial period that was dropped.
    void ResumeMotion() override {
        M.Resume();
        M.ClearTurning();
    }
    bool SkipOnePeriod() override {
        M.AdvanceOnePeriod();
        return true;
    }
    void SavePeriodStart() override { M.SavePeriodStart(); }
    Lab::DialMarks Marks() const override { return MarksNow(); }

protected:
    Core::MotionState& OwnMotion() override { return M.State; }

private:
    Model& M;
    const Session& S;
    MarksRule MarksNow;
};

} // namespace Pendulum
