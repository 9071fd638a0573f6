// What a window asks of the physics it animates: the physical-system view and every view derived from it, and the
// tutorial, drive the motion only through this interface and never integrate themselves.
//
// The course of a frame: the window sets the model's timing for its own geometry, then calls AdvanceSubframe
// Timing().SubframesPerFrame times, redrawing the moving parts after each, and EndFrame, which is true when a period
// completed and the model took its checkpoint. A model with a break limit answers PastBreakOnFrame after each frame;
// the window then goes back to the checkpoint (RestoreSystState) and keeps the motion Broken until a restart.
#pragma once

#include "Common/Core/ModelBasics.h"
#include "Common/Core/MotionState.h"
#include "Common/Lab/Device/Device.h"

namespace Lab {

class Physics {
public:
    virtual ~Physics() = default;

    // The state shown: angle, velocity, time, counters, turning angles and the checkpoint.
    virtual Core::MotionState& Motion() = 0;
    const Core::MotionState& Motion_() const { return const_cast<Physics*>(this)->Motion(); }
    virtual Core::ViewTiming Timing() const = 0;
    // The timer interval at the chosen speed; `scrolled` after a move of the speed bar.
    virtual int TimerInterval(bool scrolled) const = 0;
    virtual void AdvanceSubframe() = 0;
    virtual bool EndFrame() = 0;
    // Back to the initial conditions at time 0.
    virtual void RestartMotion() = 0;
    // Back to the checkpoint, whole: state, counters and what drives the motion.
    virtual void RestoreSystState() { Motion().RestorePeriodStart(); }
    // Resuming on activation; by default the checkpoint.
    virtual void ResumeMotion() { RestoreSystState(); }
    // One skipped period; false when the model passed its break limit. A motion that is never skipped (a tutorial's,
    // a replay) has nothing to do.
    virtual bool SkipOnePeriod() { return true; }
    // The checkpoint at the start of a period, whole (a model with more to keep than MotionState overrides it).
    virtual void SavePeriodStart() { Motion().SavePeriodStart(); }
    virtual DeviceState DeviceNow() const { return {.Angle = Motion_().Angle}; }
    virtual DialMarks Marks() const { return {}; }
    // The motion came to rest for good.
    virtual bool Stopped() const { return false; }
    // A model with a break limit.
    virtual bool PastBreakOnFrame() const { return false; }
    virtual bool Broken() const { return false; }
    virtual void SetBroken(bool /*broken*/) {}
};

} // namespace Lab
