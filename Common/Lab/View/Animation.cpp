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
    Core::MotionState& m = Phys.Motion();
    m.Reversals.Reset(m.Angle, m.AngVelocity);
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
    Phys.Motion().GlideStartAngle = float(Phys.Motion().Angle);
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
    Core::MotionState& m = Phys.Motion();
    m.FrameCount = m.PeriodCount = 0;
    m.SavePeriodStart();
    Screen.ShowCounters();
}

void Animation::ResetCounters() {
    Core::MotionState& m = Phys.Motion();
    m.OscCount = m.SavedOscCount = 0;
    m.RevolutionCount = m.SavedRevolutionCount = 0;
    Screen.ShowCounters();
}

bool Animation::Skip(int periods) {
    Pause();
    Core::MotionState& m = Phys.Motion();
    m.GlideStartAngle = float(m.Angle);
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
    if (broke)
        Phys.RestoreSystState();
    else
        Screen.EndSkip();
    m.FrameCount = 0;
    Screen.ShowCounters();
    if (broke) SetBroken(true);
    return !broke;
}

void Animation::NewPeriodStart() {
    Core::MotionState& m = Phys.Motion();
    Phys.SavePeriodStart();
    m.Reversals.Reset(m.Angle, m.AngVelocity);
}

void Animation::DropPartialPeriod(bool fromRestored) {
    Pause();
    Core::MotionState& m = Phys.Motion();
    m.GlideStartAngle = float(m.Angle);
    Phys.RestoreSystState();
    if (fromRestored) m.GlideStartAngle = float(m.Angle);
}

void Animation::PauseForDialog() {
    Pause();
    Phys.Motion().GlideStartAngle = float(Phys.Motion().Angle);
}

void Animation::ComeBack(bool restart, bool changed) {
    Core::MotionState& m = Phys.Motion();
    if (restart) {
        StartAgain();
    } else if (changed) {
        m.Angle = m.GlideStartAngle;
        StartAgain();
    } else {
        Phys.ResumeMotion();
    }
    m.FrameCount = 0;
}

void Animation::TimeFrames() {
    Timer1.SetInterval(Phys.TimerInterval(false));
    Screen.SetTiming();
}

void Animation::SpeedChanged(bool scrolled) {
    Core::MotionState& m = Phys.Motion();
    const int before = Phys.Timing().FramesPerPeriod;
    Screen.SetTiming();
    const int after = Phys.Timing().FramesPerPeriod;
    // The part of the period already shown keeps its share of the period.
    if (before != after && before > 0) m.FrameCount = m.FrameCount * after / before;
    Timer1.SetInterval(Phys.TimerInterval(scrolled));
}

} // namespace Lab
