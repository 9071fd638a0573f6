#pragma once

#include <optional>

namespace Lab {

// A timer's interval in ms at the speed chosen: `Interval` at speed 0 and `PerNotch` more for each notch of the speed
// bar; a window may start at an interval of its own at speed 0 until the bar first moves (`BeforeScroll`).
struct TimerPace {
    int Interval = 0;
    int PerNotch = 0;
    std::optional<int> BeforeScroll = std::nullopt;

    constexpr int At(int speed, bool scrolled = true) const {
        return (scrolled || !BeforeScroll ? Interval : *BeforeScroll) + PerNotch * speed;
    }
};

} // namespace Lab
