// The time source of every Timer. Programs run on the system clock; a test installs a ManualClock and moves time on
// itself, so that no test waits for a real timer.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

namespace Toolkit {

class Clock {
public:
    using Id = std::uint64_t;
    virtual ~Clock() = default;
    // Milliseconds since an arbitrary start.
    virtual std::int64_t Now() const = 0;
    // Calls `due` once, `ms` milliseconds from now, from the event loop. The id cancels the call.
    virtual Id After(int ms, std::function<void()> due) = 0;
    virtual void Cancel(Id id) = 0;
};

// The clock in force: the system clock unless a ClockScope has replaced it.
Clock& TheClock();

// A clock that stands still until Advance moves it; due calls run in time order during Advance.
class ManualClock : public Clock {
public:
    std::int64_t Now() const override { return CurrentTime; }
    Id After(int ms, std::function<void()> due) override;
    void Cancel(Id id) override { Pending.erase(id); }
    void Advance(int ms);
    // Time that passes inside a call, as work takes it, without running the calls that fall due meanwhile.
    void Spend(int ms) { CurrentTime += ms; }
    int PendingCalls() const { return int(Pending.size()); }

private:
    std::int64_t CurrentTime = 0;
    Id NextId = 1;
    std::map<Id, std::pair<std::int64_t, std::function<void()>>> Pending;
};

// Puts a clock in force for its lifetime. Timers take the clock when they are enabled.
class ClockScope {
public:
    explicit ClockScope(Clock& clock);
    ~ClockScope();
    ClockScope(const ClockScope&) = delete;
    ClockScope& operator=(const ClockScope&) = delete;

private:
    Clock* Previous;
};

} // namespace Toolkit
