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
    State = {};
    State.AngVelocity = V0;
    State.ResetReversals();
    State.SavePeriodStart();
    T = SavedTime = 0;
    NoPeriod = OnSeparatrix(energy);
    Done = false;
    FrameTurningPoint.reset();
}

bool PortraitRun::Step() {
    if (Done) return true;
    double& phi = State.Angle;
    const int before = SignOf(phi);
    Model::UndampedStep(phi, State.AngVelocity, K);
    T += TimePerStep;
    if (NoPeriod)
        Done = T >= ColumnsShown - TimePerStep / 2;
    else
        Done = (V0 > 0 && before < 0 && phi > 0) || (V0 < 0 && before > 0 && phi < 0);
    return Done;
}

void PortraitRun::AdvanceSubframe() {
    for (int i = 0; i < StepsPerSubframe; ++i)
        if (Step()) return;
    if (State.TestReversal()) FrameTurningPoint = State.Angle;
}

bool PortraitRun::EndFrame() {
    ++State.FrameCount;
    // A closed curve ends at the bottom; the endless motion on the separatrix stops where the time axis ends.
    if (Done && !NoPeriod) State.Angle = 0;
    const double phi = State.Angle, v = State.AngVelocity;
    FrameKinetic = float(v * v);
    FramePotential = float(2 * (1 - std::cos(phi)));
    FrameTurn = Wrap();
    FrameTurningPoint.reset();
    if (Done) ++State.PeriodCount;
    return Done;
}

void PortraitRun::SavePeriodStart() {
    State.SavePeriodStart();
    SavedTime = T;
}

void PortraitRun::BackToPeriodStart() {
    State.RestorePeriodStart();
    T = SavedTime;
    Done = false;
    FrameTurningPoint.reset();
}

void PortraitRun::AdvanceOnePeriod() {
    while (!Step()) {
    }
}

double PortraitRun::Wrap() {
    constexpr double Pi = std::numbers::pi;
    double& phi = State.Angle;
    if (phi > Pi) {
        phi -= 2 * Pi;
        return -2 * Pi;
    }
    if (phi < -Pi) {
        phi += 2 * Pi;
        return 2 * Pi;
    }
    return 0;
}

} // namespace Pendulum
