// What a window asks of the physics it animates: the physical-system view and every view derived from it, the
// tutorial and the pendulum's phase portrait drive the motion only through this interface and never integrate
// themselves.
//
// The course of a frame: the window sets the model's timing for its own geometry, then calls AdvanceSubframe
// Timing().SubframesPerFrame times, redrawing the moving parts after each, and EndFrame, which is true when a period
// completed and the model took its checkpoint. A model with a break limit answers PastBreakOnFrame after each frame;
// the window then goes back to the checkpoint (RestoreSystState) and keeps the motion Broken until a restart.
//
// Windows see the motion read-only (Motion()). What they change of it beside the course of the motion is the
// bookkeeping below, each change an operation named for what it does: the timer and the counters reset, the frame
// count cleared or rescaled, the direction of motion taken anew, the turning angles cleared, and the glide start.
#pragma once

#include "Common/Core/ModelBasics.h"
#include "Common/Core/MotionState.h"
#include "Common/Lab/Device/Device.h"

namespace Lab {

class Physics {
public:
    virtual ~Physics() = default;

    // The state shown: angle, velocity, time, counters, turning angles, the checkpoint and the glide start.
    virtual const Core::MotionState& Motion() const = 0;
    virtual Core::ViewTiming Timing() const = 0;
    // The timer interval at the chosen speed; `scrolled` after a move of the speed bar.
    virtual int TimerInterval(bool scrolled) const = 0;
    virtual void AdvanceSubframe() = 0;
    virtual bool EndFrame() = 0;
    // Back to the initial conditions at time 0.
    virtual void RestartMotion() = 0;
    // Back to the checkpoint, whole: state, counters and what drives the motion.
    virtual void RestoreSystState() { OwnMotion().RestorePeriodStart(); }
    // Resuming on activation; by default the checkpoint.
    virtual void ResumeMotion() { RestoreSystState(); }
    // One skipped period; false when the model passed its break limit. A motion that is never skipped (a tutorial's,
    // a replay) has nothing to do.
    virtual bool SkipOnePeriod() { return true; }
    // The checkpoint at the start of a period, whole (a model with more to keep than MotionState overrides it).
    virtual void SavePeriodStart() { OwnMotion().SavePeriodStart(); }
    // After the periods of a skip, before the new checkpoint: a model that can come to rest keeps the rest it came to
    // in them. Not after a skip that passed the break limit.
    virtual void EndSkip() {}
    // After a skip that passed the break limit and went back to the checkpoint; true when the turning angles changed
    // (the window shows them anew). By default they stay as the window showed them before the skip.
    virtual bool EndBrokenSkip() { return false; }
    // A view starts its curves again from the checkpoint: by default the checkpoint, whole; a model that can come to
    // rest forgets its rest first, so that it tests it anew.
    virtual void RestartCurves() { RestoreSystState(); }
    virtual DeviceState DeviceNow() const { return {.Angle = Motion().Angle}; }
    virtual DialMarks Marks() const { return {}; }
    // The motion came to rest for good.
    virtual bool Stopped() const { return false; }
    // A model with a break limit.
    virtual bool PastBreakOnFrame() const { return false; }
    virtual bool Broken() const { return false; }
    virtual void SetBroken(bool /*broken*/) {}

    // The time starts again at 0 from the state shown, which becomes the checkpoint, whole (SavePeriodStart).
    void ResetTimer() {
        OwnMotion().ZeroTime();
        SavePeriodStart();
    }
    // Oscillations and revolutions start again at 0, in the checkpoint too.
    void ResetCounters() { OwnMotion().ResetCounters(); }
    void ClearFrameCount() { OwnMotion().FrameCount = 0; }
    // The frames per period went from `before` to `after`: the part of the period already shown keeps its share.
    void ScaleFrameCount(int before, int after) { OwnMotion().ScaleFrameCount(before, after); }
    // The direction of motion, for the reversals to come, taken from the state now.
    void ResetReversals() { OwnMotion().ResetReversals(); }
    // The turning angles forgotten: their labels stay empty until the next turning point.
    void ClearTurning() { OwnMotion().Turning.Clear(); }
    // The angle the device glides from when a window shows next; KeepShownAngle notes the angle of the state now.
    void NoteGlideStart(float angle) { OwnMotion().GlideStartAngle = angle; }
    void KeepShownAngle() { NoteGlideStart(float(Motion().Angle)); }
    // The state's angle goes to the glide start (rounded as it was noted), where a restart glides from.
    void PlaceAtGlideStart() { OwnMotion().PlaceAtGlideStart(); }

protected:
    // The motion as the adapter changes it; only the adapter and the operations above write it.
    virtual Core::MotionState& OwnMotion() = 0;
};

// A window's own physics, held as the window's first base so that it is whole before the window that animates it is
// built:
//
//     class Syst : private Lab::HeldPhysics<Lab::FreeRotorPhysics<Model>>, public Lab::SystView { ... };
//     Syst::Syst(Lab::WindowSet& windows, Control& control)
//         : HeldPhysics{control.Physics()}
//         , SystView(windows, SystSpec(), Rotor) {}
template <class P>
struct HeldPhysics {
    P Rotor;
};

} // namespace Lab
