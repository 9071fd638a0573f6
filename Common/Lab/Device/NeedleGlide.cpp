#include "Common/Lab/Device/NeedleGlide.h"

#include <cmath>

namespace Lab {

namespace {
constexpr int MaxGlideSteps = 1000; // a glide takes at most a second
}

NeedleGlide::NeedleGlide(QObject* owner, Device& device, const char* timerName)
    : Dial(device)
    , Timer(owner, timerName) {
    Timer.OnTick([this] { Tick(); });
}

void NeedleGlide::Start(double from, const DeviceState& to, double step) {
    const double distance = std::fabs(to.Angle - from);
    if (distance / step > MaxGlideSteps) step = distance / MaxGlideSteps;
    Timer.SetEnabled(false);
    State = to;
    if (distance <= step) {
        Dial.DrawMoving(State);
        return;
    }
    At = from;
    To = to.Angle;
    By = To > from ? step : -step;
    DeviceState shown = State;
    shown.Angle = At;
    Dial.DrawMoving(shown);
    Timer.SetInterval(1);
    Timer.SetEnabled(true);
}

void NeedleGlide::Finish() {
    if (!Timer.Enabled()) return;
    Timer.SetEnabled(false);
    Dial.DrawMoving(State);
}

void NeedleGlide::Tick() {
    At += By;
    if (std::fabs(To - At) <= std::fabs(By)) {
        Finish();
        return;
    }
    DeviceState shown = State;
    shown.Angle = At;
    Dial.DrawMoving(shown);
}

} // namespace Lab
