// What the swept views (time plots, phase trajectory, energies) do when a sweep is full or erased.
#pragma once

namespace Lab {

// How a sweep drawn over the last one begins.
enum class DrawOver {
    RedrawZeroLines, // the zero lines are drawn again across the charts
    AsItIs,          // nothing is redrawn
};

// What Erase (and the erasing after-full mode) does after clearing the charts.
enum class EraseThen {
    Pause,                // the view stays paused
    RunOnUnlessPauseMode, // the motion goes on, unless the after-full mode is Pause
};

} // namespace Lab
