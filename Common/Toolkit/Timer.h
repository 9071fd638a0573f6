// A window's timer. Its pace does not depend on the processor: the next tick falls due `Interval` ms after the last
// one fell due, however long the tick's own work took, or, when the tick drew more device frames (AddFrames) than
// the interval leaves 1 ms for, 1 ms for each of them. The interval is a least time between ticks and showing a frame
// costs 1 ms: a tick that shows more frames than its interval has room for takes longer, as drawing them once did,
// and one that fits keeps its interval exactly, so that a view keeps the pace its interval gives. A tick is never
// re-entered, and no tick runs while a box or a common dialog is open (ModalScope): a tick that falls due then waits
// until it has closed. A tick that is late comes at once, and the ticks missed are not made up for.
#pragma once

#include "Common/Toolkit/Clock.h"

#include <cstdint>

#include <QObject>

#include <functional>

namespace Toolkit {

class Timer : public QObject {
public:
    explicit Timer(QObject* parent, const char* name = nullptr);
    ~Timer() override;

    void OnTick(std::function<void()> handler) { Handler = std::move(handler); }

    // Milliseconds between ticks; 0 or less stops the ticks as if disabled. A change restarts the count.
    void SetInterval(int ms);
    int Interval() const { return IntervalMs; }

    // Enabling an enabled timer changes nothing; disabling drops the tick that was due.
    void SetEnabled(bool enabled);
    bool Enabled() const { return IsEnabled; }

    // Called by the handler for every frame it drew in this tick.
    void AddFrames(int frames = 1) { FramesThisTick += frames; }

    bool Ticking() const { return InTick; }

    // What showing one device frame costs.
    static constexpr int FrameMs = 1;
    // Milliseconds from one tick falling due to the next: the interval, or the frames' time where that is longer.
    static int TickLength(int intervalMs, int frames);

private:
    void Schedule(int ms);
    void Unschedule();
    void Due();

    std::function<void()> Handler;
    int IntervalMs = 0;
    bool IsEnabled = false;
    bool InTick = false;
    int FramesThisTick = 0;
    Clock* ScheduledOn = nullptr;
    Clock::Id Scheduled = 0;
    std::int64_t DueAt = 0; // when the scheduled tick falls due
};

} // namespace Toolkit
