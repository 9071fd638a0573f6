#include "Common/Toolkit/Clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <unordered_map>

namespace Toolkit {

namespace {

class SystemClock : public Clock {
public:
    SystemClock() { Started.start(); }
    std::int64_t Now() const override { return Started.elapsed(); }

    Id After(int ms, std::function<void()> due) override {
        const Id id = NextId++;
        auto* timer = new QTimer(QCoreApplication::instance());
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer, &QTimer::timeout, timer, [this, id, timer, due = std::move(due)] {
            Timers.erase(id);
            timer->deleteLater();
            due();
        });
        Timers.emplace(id, timer);
        timer->start(std::max(ms, 0));
        return id;
    }

    void Cancel(Id id) override {
        if (auto it = Timers.find(id); it != Timers.end()) {
            it->second->stop();
            it->second->deleteLater();
            Timers.erase(it);
        }
    }

private:
    QElapsedTimer Started;
    Id NextId = 1;
    std::unordered_map<Id, QTimer*> Timers;
};

Clock* Current = nullptr;

} // namespace

Clock& TheClock() {
    static SystemClock system;
    return Current ? *Current : system;
}

Clock::Id ManualClock::After(int ms, std::function<void()> due) {
    const Id id = NextId++;
    Pending.emplace(id, std::make_pair(CurrentTime + std::max(ms, 0), std::move(due)));
    return id;
}

void ManualClock::Advance(int ms) {
    const std::int64_t end = CurrentTime + ms;
    for (;;) {
        auto next = Pending.end();
        for (auto it = Pending.begin(); it != Pending.end(); ++it)
            if (it->second.first <= end && (next == Pending.end() || it->second.first < next->second.first)) next = it;
        if (next == Pending.end()) break;
        CurrentTime = std::max(CurrentTime, next->second.first);
        std::function<void()> due = std::move(next->second.second);
        Pending.erase(next);
        due();
    }
    CurrentTime = std::max(CurrentTime, end);
}

ClockScope::ClockScope(Clock& clock)
    : Previous(Current) {
    Current = &clock;
}

ClockScope::~ClockScope() {
    Current = Previous;
}

} // namespace Toolkit
