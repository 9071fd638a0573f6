// Waiting in a test for what it measures, with a deadline that a busy machine keeps too: what the window system does
// (activate a window, move it, frame it) comes when it comes, and one turn of the event loop may not see it yet.
#pragma once

#include <QTest>

namespace TestWait {

inline constexpr int DeadlineMs = 20000;

// Runs the event loop until `condition` holds, or the deadline has passed; whether it holds.
template <class Condition>
bool Until(Condition condition) {
    return QTest::qWaitFor(condition, DeadlineMs);
}

} // namespace TestWait
