// The one speed rule of the views of the pendulums with a modulated moment of inertia: a view's time step at the
// speed chosen, which the control sets for a view and the model starts from.
#pragma once

#include "Common/Core/ModelBasics.h"

namespace Lab {

// `framesPerPeriod` frames a modulation period, `subframesPerFrame` sub-frames a frame and `work` times (9 - 4 speed)
// steps a sub-frame at `speed` (the speed bar's value), so that a slower speed integrates finer.
constexpr Core::ViewTiming ParametricTiming(int framesPerPeriod, int subframesPerFrame, int work, int speed) {
    return {.FramesPerPeriod = framesPerPeriod,
            .SubframesPerFrame = subframesPerFrame,
            .StepsPerSubframe = work * (9 - 4 * speed)};
}

} // namespace Lab
