#include "Pendulum/PortraitRun.h"

#include "Pendulum/PENDL.h"

#include <cmath>
#include <numbers>

namespace Pendulum {

namespace {

int SignOf(double x) {
    return x > 0 ? 1 : x < 0 ? -1 : 0;
}

} // namespace

PortraitAmplitude AmplitudeOfEnergy(float energy) {
    PortraitAmplitude a;
    a.MaxVelocity = std::sqrt(double(energy));
    const float c = 1 - energy / 2;
    if (c * c < 1) {
        a.Radians = float(std::numbers::pi / 2 - std::atan(c / std::sqrt(1 - c * c)));
        a.Degrees = float(a.Radians * 180 / std::numbers::pi);
    } else {
        a.Radians = float(std::numbers::pi);
        a.Degrees = 180;
    }
    return a;
}

bool OnSeparatrix(float energy) {
    return energy == 4.0f;
}

PortraitRun::PortraitRun(int pxPerT0)
    : K(Core::StepConstants::For(2 * std::numbers::pi / (StepsPerColumn * double(pxPerT0))))
    , Columns(pxPerT0)
    , TimePerStep(1.0 / (StepsPerColumn * double(pxPerT0))) {}

void PortraitRun::Start(float energy, bool clockwise) {
    const PortraitAmplitude a = AmplitudeOfEnergy(energy);
    E = energy;
    AmplitudeDeg = a.Degrees;
    V0 = clockwise ? -a.MaxVelocity : a.MaxVelocity;
    Phi = 0;
    V = V0;
    T = 0;
    LastVelSign = SignOf(V);
    NoPeriod = OnSeparatrix(energy);
    Done = false;
}

bool PortraitRun::Step() {
    if (Done) return true;
    const int before = SignOf(Phi);
    Model::UndampedStep(Phi, V, K);
    T += TimePerStep;
    if (NoPeriod)
        Done = T >= ColumnsShown - TimePerStep / 2;
    else
        Done = (V0 > 0 && before < 0 && Phi > 0) || (V0 < 0 && before > 0 && Phi < 0);
    return Done;
}

double PortraitRun::Wrap() {
    constexpr double Pi = std::numbers::pi;
    if (Phi > Pi) {
        Phi -= 2 * Pi;
        return -2 * Pi;
    }
    if (Phi < -Pi) {
        Phi += 2 * Pi;
        return 2 * Pi;
    }
    return 0;
}

bool PortraitRun::TurnedBack() {
    const int now = SignOf(V);
    if (now * LastVelSign >= 0) return false;
    LastVelSign = now;
    return true;
}

} // namespace Pendulum
