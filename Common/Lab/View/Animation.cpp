#include "Common/Lab/View/Animation.h"

namespace Lab {

Animation::Animation(Physics& physics, AnimationScreen& screen, QObject* timerOwner, BreakKeeper keeper)
    : Phys(physics)
    , Screen(screen)
    , Timer1(timerOwner, "Timer1")
    , Keeper(keeper) {}

bool Animation::Broken() const {
    return Keeper == BreakKeeper::Physics ? Phys.Broken() : OwnBreak;
}

void Animation::SetBroken(bool broken) {
    if (Keeper == BreakKeeper::Physics)
        Phys.SetBroken(broken);
    else
        OwnBreak = broken;
}

void Animation::Pause() {
    IsRunning = false;
    Timer1.SetEnabled(false);
    Screen.RunningChanged(false);
}

void Animation::RunOn() {
    IsRunning = true;
    Timer1.SetEnabled(true);
    Screen.SetGoCaption("Pause");
    Screen.RunningChanged(true);
}

void Animation::Go() {
    Phys.ResetReversals();
    RunOn();
}

void Animation::PauseShown() {
    Pause();
    Screen.SetGoCaption("Go");
    Screen.RedrawDevice();
    Screen.ShowCounters(); // a view may show its counters otherwise while paused
}

bool Animation::RunFrame() {
    AdvanceFrame();
    EndFrame();
    return !BreakIfPast();
}

void Animation::AdvanceFrame() {
    const int subframes = Phys.Timing().SubframesPerFrame;
    for (int i = 0; i < subframes; ++i) Phys.AdvanceSubframe();
    Screen.RedrawDevice();
    Screen.ShowTurning(false);
    Timer1.AddFrames(1);
}

bool Animation::EndFrame() {
    const bool period = Phys.EndFrame();
    Screen.ShowCounters();
    return period;
}

bool Animation::BreakIfPast() {
    if (!Phys.PastBreakOnFrame()) return false;
    Break();
    return true;
}

void Animation::RunFrames(int frames) {
    for (int f = 0; f < frames; ++f)
        if (!RunFrame()) return;
}

void Animation::Break() {
    Pause();
    Phys.RestoreSystState();
    SetBroken(true);
    Screen.RedrawDevice();
    Screen.ShowCounters();
    Screen.Broke();
}

void Animation::StartAgain() {
    Phys.KeepShownAngle();
    Phys.RestartMotion();
    Screen.ShowCounters();
    Screen.ShowTurning(true);
}

void Animation::Restart() {
    Pause();
    SetBroken(false);
    StartAgain();
}

void Animation::ResetTimer() {
    Phys.ResetTimer();
    Screen.ShowCounters();
}

void Animation::ResetCounters() {
    Phys.ResetCounters();
    Screen.ShowCounters();
}

bool Animation::Skip(int periods) {
    Pause();
    Phys.KeepShownAngle();
    Phys.RestoreSystState();
    Screen.SkipProgress(0, periods);
    bool broke = false;
    for (int i = 1; i <= periods; ++i) {
        Screen.SkipProgress(i, periods);
        if (!Phys.SkipOnePeriod()) {
            broke = true;
            break;
        }
        Phys.SavePeriodStart(); // a break later in the skip comes back here, with these counters
    }
    Screen.SkipEnded();
    if (broke) {
        Phys.RestoreSystState();
        if (Phys.EndBrokenSkip()) Screen.ShowTurning(true);
    } else {
        Phys.EndSkip();
        Screen.EndSkip();
    }
    Phys.ClearFrameCount();
    Screen.ShowCounters();
    if (broke) SetBroken(true);
    return !broke;
}

void Animation::NewPeriodStart() {
    Phys.SavePeriodStart();
    Phys.ResetReversals();
}

void Animation::DropPartialPeriod(bool fromRestored) {
    Pause();
    Phys.KeepShownAngle();
    Phys.RestoreSystState();
    if (fromRestored) Phys.KeepShownAngle();
}

void Animation::PauseForDialog() {
    Pause();
    Phys.KeepShownAngle();
}

void Animation::ComeBack(bool restart, bool changed) {
    if (restart) {
        StartAgain();
    } else if (changed) {
        Phys.PlaceAtGlideStart();
        StartAgain();
    } else {
        Phys.ResumeMotion();
    }
    Phys.ClearFrameCount();
}

void Animation::TimeFrames() {
    Timer1.SetInterval(Phys.TimerInterval(false));
    Screen.SetTiming();
}

void Animation::SpeedChanged(bool scrolled) {
    const int before = Phys.Timing().FramesPerPeriod;
    Screen.SetTiming();
    Phys.ScaleFrameCount(before, Phys.Timing().FramesPerPeriod);
    Timer1.SetInterval(Phys.TimerInterval(scrolled));
}

} // namespace Lab
