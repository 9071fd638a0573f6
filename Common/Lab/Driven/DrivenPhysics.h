// What the views and the tutorials of the driven pair ask of their physics (Lab::Physics), served from the program's
// session and model: the model's motion, timing, sub-frames and frames, restart, checkpoint and skip, the device with
// its rod, the break. Each simulator's adapter derives from it and adds its dial's marks; the model gives
// Motion() (the motion read), Values() (Timing, RodAngle, Broken), AdvanceSubframe, EndFrame, Restart,
// BackToPeriodStart, Resume, SkipOnePeriod, PastBreakOnFrame and SetBroken, and to this adapter alone, its friend,
// ViewMotion() (the motion as the adapter changes it); the session gives its Options. The windows make their adapters
// through the family's control (DrivenControl::Physics).
#pragma once

#include "Common/Lab/View/Physics.h"

namespace Lab {

// The timer's interval at the speed chosen: 9 ms at the middle speed, 4 ms less for each step faster.
constexpr int DrivenTimerInterval(int speed) {
    return 9 - 4 * speed;
}

template <class Model, class Session>
class DrivenPhysics : public Physics {
public:
    DrivenPhysics(const Session& session, Model& model)
        : Sess(session)
        , Mod(model) {}

    Core::ViewTiming Timing() const override { return Mod.Values().Timing; }
    int TimerInterval(bool) const override { return DrivenTimerInterval(Sess.Options.SpeedValue); }
    void AdvanceSubframe() override { Mod.AdvanceSubframe(); }
    bool EndFrame() override { return Mod.EndFrame(); }
    void RestartMotion() override { Mod.Restart(); }
    void RestoreSystState() override { Mod.BackToPeriodStart(); }
    void ResumeMotion() override { Mod.Resume(); }
    bool SkipOnePeriod() override { return Mod.SkipOnePeriod(); }
    DeviceState DeviceNow() const override { return {.Angle = Mod.Motion().Angle, .RodAngle = Mod.Values().RodAngle}; }
    bool PastBreakOnFrame() const override { return Mod.PastBreakOnFrame(); }
    bool Broken() const override { return Mod.Values().Broken; }
    void SetBroken(bool broken) override { Mod.SetBroken(broken); }

protected:
    Core::MotionState& OwnMotion() override { return Mod.ViewMotion(); }

    const Session& Sess;
    Model& Mod;
};

} // namespace Lab
