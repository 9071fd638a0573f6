// The glide of a drawn device: the model's state is set at once, and the picture moves from the angle shown before to
// the new one, one step of the angle per ms, in at most a second, without blocking.
//
//     NeedleGlide glide(window, device);
//     glide.Start(from, state, 0.01);   // draws the device at `from`, then steps towards state.Angle
#pragma once

#include "Common/Lab/Device/Device.h"
#include "Common/Toolkit/Timer.h"

namespace Lab {

class NeedleGlide {
public:
    NeedleGlide(QObject* owner, Device& device, const char* timerName = "Timer_Glide");

    // From `from` to `to.Angle` in steps of `step` rad (larger ones when the way is long); the other parts of the
    // device stand as in `to` all along. A way shorter than a step draws `to` at once.
    void Start(double from, const DeviceState& to, double step);
    // Ends a glide under way with the device drawn at its target.
    void Finish();
    // Ends a glide under way and leaves the picture as it is.
    void Stop() { Timer.SetEnabled(false); }
    bool Running() const { return Timer.Enabled(); }
    Toolkit::Timer& GlideTimer() { return Timer; }

private:
    void Tick();

    Device& Dial;
    Toolkit::Timer Timer;
    double At = 0, To = 0, By = 0;
    DeviceState State;
};

} // namespace Lab
