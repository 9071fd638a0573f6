#include "Common/Toolkit/Timer.h"

#include "Common/Toolkit/Program.h"

#include <algorithm>

namespace Toolkit {

namespace {
// How often a held tick looks again whether the box over it has closed.
constexpr int HeldRetryMs = 20;
} // namespace

Timer::Timer(QObject* parent, const char* name)
    : QObject(parent) {
    if (name) setObjectName(name);
}

Timer::~Timer() {
    Unschedule();
}

void Timer::SetInterval(int ms) {
    if (ms == IntervalMs) return;
    IntervalMs = ms;
    if (IsEnabled && !InTick) {
        Unschedule();
        Schedule(IntervalMs);
    }
}

void Timer::SetEnabled(bool enabled) {
    if (enabled == IsEnabled) return;
    IsEnabled = enabled;
    Unschedule();
    if (enabled && !InTick) Schedule(IntervalMs);
}

int Timer::TickLength(int intervalMs, int frames) {
    return std::max(intervalMs, frames * FrameMs);
}

void Timer::Schedule(int ms) {
    if (IntervalMs <= 0) return;
    ScheduledOn = &TheClock();
    DueAt = ScheduledOn->Now() + ms;
    Scheduled = ScheduledOn->After(ms, [this] {
        Scheduled = 0;
        Due();
    });
}

void Timer::Unschedule() {
    if (Scheduled && ScheduledOn) ScheduledOn->Cancel(Scheduled);
    Scheduled = 0;
}

void Timer::Due() {
    if (!IsEnabled || InTick) return;
    if (ModalScope::Open()) {
        Schedule(HeldRetryMs);
        return;
    }
    const std::int64_t due = DueAt;
    InTick = true;
    FramesThisTick = 0;
    if (Handler) Handler();
    InTick = false;
    if (IsEnabled && !Scheduled) {
        const std::int64_t next = due + Timer::TickLength(IntervalMs, FramesThisTick);
        Schedule(int(std::max<std::int64_t>(0, next - TheClock().Now())));
    }
}

} // namespace Toolkit
