// The motion a window animates, without its widgets: running or paused, the frames of a tick and of a Step, the
// break and its checkpoint, the restart, the resets of the timer and the counters, the course of a skip, what leaving
// and coming back do to the state, and the speed bar's rescaling of a frame count. It drives the physics only through
// Lab::Physics and tells the window what to show through the window's AnimationScreen; the physical-system view and
// every view derived from it, the tutorial and the pendulum's phase portrait hold one.
//
// - A frame is Timing().SubframesPerFrame calls of AdvanceSubframe, the device and turning angles redrawn, EndFrame
//   and the counters; a model with a break limit is then asked PastBreakOnFrame. A tick is a number of frames.
// - At a break the motion pauses, goes back to the checkpoint (RestoreSystState) and stays broken, refusing Go, Step
//   and Skip, until a restart. The physics keeps the break where the windows share it (the views); a window whose
//   break is its own (the tutorial) has the animation keep it.
// - A speed change in the middle of a period rescales the frame count to the new frames per period, so the period
//   still ends at its start.
// - A skip goes back to the checkpoint and skips whole periods, taking a checkpoint after each; one that passes the
//   break limit stays at the last period start within it, with its counters.
#pragma once

#include "Common/Core/ModelBasics.h"
#include "Common/Lab/View/Physics.h"
#include "Common/Toolkit/Timer.h"

class QObject;

namespace Lab {

// What the animation asks of the window that shows it.
class AnimationScreen {
public:
    // The moving parts at the state now.
    virtual void RedrawDevice() = 0;
    // The turning-angle labels; `force` also where they seem unchanged (after a restart).
    virtual void ShowTurning(bool force) = 0;
    virtual void ShowCounters() = 0;
    virtual void SetGoCaption(const char* caption) = 0;
    // The controls that only a paused motion offers (Step, the resets).
    virtual void RunningChanged(bool /*running*/) {}
    // The model's timing for the window's own frames, from the speed chosen.
    virtual void SetTiming() = 0;
    // The motion broke: Go's caption, Go disabled and the warning.
    virtual void Broke() = 0;
    // The course of a skip: `done` of `periods` (0 as it begins), and its end.
    virtual void SkipProgress(int /*done*/, int /*periods*/) {}
    virtual void SkipEnded() {}
    // After the last skipped period: the new checkpoint, and the direction of motion taken from the new state
    // (Animation::NewPeriodStart, as a view does by default); a window that never skips has nothing to do.
    virtual void EndSkip() {}

protected:
    ~AnimationScreen() = default;
};

// Who keeps the break.
enum class BreakKeeper { Physics, Animation };

class Animation {
public:
    // `timerOwner` parents the timer, which carries the name "Timer1".
    Animation(Physics& physics, AnimationScreen& screen, QObject* timerOwner, BreakKeeper keeper);

    bool Running() const { return IsRunning; }
    bool Broken() const;
    void SetBroken(bool broken);
    Toolkit::Timer& Timer() { return Timer1; }

    void Pause();
    void RunOn();
    // Go from a pause: the turning angles count from the state now, and the motion runs.
    void Go();
    // Pause from a run, with the device and counters as they stand.
    void PauseShown();
    // One frame; false after a break.
    bool RunFrame();
    // The parts of a frame, for a window that draws its curves within it: the sub-frames, the device and turning
    // angles redrawn and the frame counted by the timer; EndFrame and the counters (true when a period completed);
    // and the break test, true when the model passed its limit and the motion broke.
    void AdvanceFrame();
    bool EndFrame();
    bool BreakIfPast();
    // `frames` frames, stopped by a break.
    void RunFrames(int frames);
    // Paused at the checkpoint and broken; the window warns.
    void Break();
    // The state back at the initial conditions at time 0, the device to glide from the angle it had.
    void StartAgain();
    // Restart: paused, no longer broken, and started again.
    void Restart();
    // The time starts again at 0 from the state shown, which becomes the checkpoint.
    void ResetTimer();
    // Oscillations and revolutions start again at 0, in the checkpoint too.
    void ResetCounters();
    // Skips `periods` whole periods from the checkpoint; false when the model passed its break limit, which leaves
    // the motion broken at the last period start within it.
    bool Skip(int periods);
    // The checkpoint after a skip, and the direction of motion taken from the new state.
    void NewPeriodStart();
    // Leaving the window or erasing its curves: paused, the device's angle remembered for the next glide, the
    // partial period dropped; `fromRestored`: the glide starts from the restored angle instead.
    void DropPartialPeriod(bool fromRestored);
    // Before a dialog: paused, the device's angle remembered.
    void PauseForDialog();
    // Coming back to the window: from the initial conditions when `restart` says so (`changed`: the model changed
    // meanwhile, and the device glides from the angle it was left at), else from the checkpoint (ResumeMotion). The
    // frame count starts at 0 either way.
    void ComeBack(bool restart, bool changed);
    // The timer's interval and the model's timing at the speed chosen.
    void TimeFrames();
    // The speed bar moved: the model's new timing, the frame count rescaled to it, and the interval.
    void SpeedChanged(bool scrolled);

private:
    Physics& Phys;
    AnimationScreen& Screen;
    Toolkit::Timer Timer1;
    BreakKeeper Keeper;
    bool IsRunning = false;
    bool OwnBreak = false;
};

} // namespace Lab
