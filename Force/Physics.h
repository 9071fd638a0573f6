// What the views of the forced oscillator ask of its physics (Lab::Physics), served from the program's session and
// model: one object, made by the program beside them and handed to every view, which thereby serves none itself.
#pragma once

#include "Common/Lab/View/Physics.h"
#include "Force/Session.h"
#include "Force/VIRAR1.h"

namespace Force {

class Physics : public Lab::Physics {
public:
    Physics(Session& session, Model& model)
        : S(session)
        , M(model) {}

    Core::MotionState& Motion() override { return M.Motion(); }
    Core::ViewTiming Timing() const override { return M.Values().Timing; }
    // 9 ms at the middle speed, 4 ms less for each step faster.
    int TimerInterval(bool) const override { return 9 - 4 * S.Options.SpeedValue; }
    void AdvanceSubframe() override { M.AdvanceSubframe(); }
    bool EndFrame() override { return M.EndFrame(); }
    void RestartMotion() override { M.Restart(); }
    void RestoreSystState() override { M.BackToPeriodStart(); }
    void ResumeMotion() override { M.Resume(); }
    bool SkipOnePeriod() override { return M.SkipOnePeriod(); }
    Lab::DeviceState DeviceNow() const override { return {.Angle = M.Motion().Angle, .RodAngle = M.Values().RodAngle}; }
    // The dial's marks just beyond the rod's extremes.
    Lab::DialMarks Marks() const override;
    bool PastBreakOnFrame() const override { return M.PastBreakOnFrame(); }
    bool Broken() const override { return M.Values().Broken; }
    void SetBroken(bool broken) override { M.SetBroken(broken); }

private:
    Session& S;
    Model& M;
};

} // namespace Force
