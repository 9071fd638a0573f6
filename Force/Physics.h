// What the views of the forced oscillator ask of its physics (Lab::Physics), served from the program's session and
// model: one object, made by the program beside them and handed to every view, which thereby serves none itself. The
// tutorial serves its own from this class, with the rules of its pages.
#pragma once

#include "Common/Lab/View/Physics.h"
#include "Force/Session.h"
#include "Force/VIRAR1.h"

namespace Force {

class Physics : public Lab::Physics {
public:
    Physics(Session& session, Model& model)
        : Sess(session)
        , Mod(model) {}

    Core::MotionState& Motion() override { return Mod.Motion(); }
    Core::ViewTiming Timing() const override { return Mod.Values().Timing; }
    // 9 ms at the middle speed, 4 ms less for each step faster.
    int TimerInterval(bool) const override { return 9 - 4 * Sess.Options.SpeedValue; }
    void AdvanceSubframe() override { Mod.AdvanceSubframe(); }
    bool EndFrame() override { return Mod.EndFrame(); }
    void RestartMotion() override { Mod.Restart(); }
    void RestoreSystState() override { Mod.BackToPeriodStart(); }
    void ResumeMotion() override { Mod.Resume(); }
    bool SkipOnePeriod() override { return Mod.SkipOnePeriod(); }
    Lab::DeviceState DeviceNow() const override {
        return {.Angle = Mod.Motion().Angle, .RodAngle = Mod.Values().RodAngle};
    }
    // The dial's marks just beyond the rod's extremes.
    Lab::DialMarks Marks() const override;
    bool PastBreakOnFrame() const override { return Mod.PastBreakOnFrame(); }
    bool Broken() const override { return Mod.Values().Broken; }
    void SetBroken(bool broken) override { Mod.SetBroken(broken); }

private:
    Session& Sess;
    Model& Mod;
};

} // namespace Force
