#include "Pendulum/PENDL.h"

#include "Pendulum/Session.h"

#include "Common/Core/NumberLocale.h"

#include <algorithm>
#include <cmath>

namespace Pendulum {

using Core::Rgb;

namespace {

// Near the separatrix the automatic scales are fixed: the whole circle, and twice the speed of small oscillations.
constexpr double SeparatrixMaxVelocity = 2;

// The size of a maximum raised to the floor; a maximum that is no number gives way to the floor.
double Floored(double maximum, double floor) {
    const double m = std::fabs(maximum);
    return std::isfinite(m) ? std::max(m, floor) : floor;
}

} // namespace

const Core::ColorScheme Model::Scheme = [] {
    Core::ColorScheme scheme = Core::SuiteScheme();
    // A pendulum has one bob, so no second weight to fill.
    scheme.Dark.RotorFillColor2 = 0;
    scheme.White.RotorFillColor2 = 0;
    scheme.Dark.GridColor = Rgb(160, 160, 160);
    scheme.Dark.KineticColor = Rgb(128, 160, 128);
    return scheme;
}();

void Model::InitDefaults(const Session& s) {
    SetViewTiming({.FramesPerPeriod = 100, .SubframesPerFrame = 8, .StepsPerSubframe = 6});
    Apply(s);
}

void Model::Apply(const Session& s) {
    Run.FrictionOn = s.FrictionOn;
    Run.InvQ = Run.DampingCoef = s.FrictionOn ? 1 / Core::TextValue(s.QualityText) : 0;
    Run.InitAngle = Core::Pi / 180 * Core::TextValue(s.InitAngleText);
    Run.InitAngVelocity = Core::TextValue(s.InitVelocityText);
    Coarse = Core::StepConstants::For(Core::TwoPi * CoarseTimePerStep);
    State.ZeroCounters();
    State.Angle = Run.InitAngle;
    State.AngVelocity = Run.InitAngVelocity;
    SavePeriodStart();
    ComputeMaxima();
    State.Angle = Run.InitAngle;
    State.AngVelocity = Run.InitAngVelocity;
    SavePeriodStart();
    State.Reversals.Reset(State.Angle, State.AngVelocity);
}

void Model::ApplyHeld(const Session& s) {
    const double shown = State.Angle;
    Apply(s);
    State.Angle = shown;
}

std::int64_t Model::Wrap(double& angle) {
    if (!std::isfinite(angle) || std::fabs(angle) <= Core::Pi) return 0;
    const double whole = std::round(angle / Core::TwoPi);
    angle -= whole * Core::TwoPi;
    std::int64_t turns = static_cast<std::int64_t>(std::fabs(whole));
    // Rounding can leave the angle a hair outside the interval.
    while (angle > Core::Pi) angle -= Core::TwoPi, ++turns;
    while (angle < -Core::Pi) angle += Core::TwoPi, ++turns;
    return turns;
}

void Model::PrecomputeMaxima(int periods) {
    double x = State.SavedAngle;
    double v = State.SavedAngVelocity;
    Ahead.Angle = float(x);
    Ahead.AngVelocity = float(v);
    Ahead.Energy = float(EnergyMeasure(x, v));
    TrialPeakVelocity(periods, x, v);
}

// Runs the trial on from (x, v) and returns the largest speed met in these periods.
float Model::TrialPeakVelocity(int periods, double& x, double& v) {
    float peak = 0;
    for (int p = 0; p < periods; ++p) {
        for (int i = 0; i < CoarseStepsPerPeriod; ++i) {
            StepCoarse(x, v);
            if (Wrap(x) != 0) Ahead.Angle = float(Core::Pi);
            if (std::fabs(float(x)) > std::fabs(Ahead.Angle)) Ahead.Angle = float(x);
            if (std::fabs(float(v)) > std::fabs(Ahead.AngVelocity)) Ahead.AngVelocity = float(v);
            Ahead.Energy = std::max(Ahead.Energy, double(float(EnergyMeasure(x, v))));
            peak = std::max(peak, float(std::fabs(v)));
        }
    }
    return peak;
}

void Model::ComputeMaxima() {
    Run.InitEnergy = float(EnergyMeasure(Run.InitAngle, Run.InitAngVelocity));
    const bool nearSeparatrix = std::fabs(Run.InitEnergy - Separatrix) < 0.03 && Run.InvQ < 0.03;
    const bool invertedAtRest =
        std::fabs(std::fabs(Run.InitAngle) - Core::Pi) < 0.0001 && std::fabs(Run.InitAngVelocity) < 0.0001;
    if (invertedAtRest) {
        Run.MaxByTrial = false;
        Run.MaxAngle = float(Core::Pi);
        Run.MaxAngleDeg = Run.MaxDeflectionDeg = 180;
        Run.MaxAngVelocity = std::sqrt(Run.InitEnergy);
        return;
    }
    // The trial: two periods, prolonged while the speed is still rising (a slow start near the top).
    State.SavedAngle = Run.InitAngle;
    State.SavedAngVelocity = Run.InitAngVelocity;
    double x = State.SavedAngle;
    double v = State.SavedAngVelocity;
    Ahead.Angle = float(x);
    Ahead.AngVelocity = float(v);
    Ahead.Energy = float(EnergyMeasure(x, v));
    float before = TrialPeakVelocity(TrialPeriods, x, v);
    for (int periods = TrialPeriods; periods < MaxTrialPeriods; ++periods) {
        // A period whose peak speed did not rise only repeats the motion: its maxima do not count.
        const Maxima kept = Ahead;
        const float next = TrialPeakVelocity(1, x, v);
        if (next <= before) {
            Ahead.Angle = kept.Angle;
            Ahead.AngVelocity = kept.AngVelocity;
            Ahead.Energy = kept.Energy;
            break;
        }
        before = next;
    }
    float angle = Ahead.Angle;
    float velocity = Ahead.AngVelocity;
    if (std::fabs(Run.InitAngle) > std::fabs(angle)) angle = float(Run.InitAngle);
    if (std::fabs(Run.InitAngVelocity) > std::fabs(velocity)) velocity = float(Run.InitAngVelocity);
    Run.MaxDeflectionDeg = float(angle * Core::DegPerRad);
    if (nearSeparatrix) {
        Run.MaxByTrial = false;
        Run.MaxAngle = float(Core::Pi);
        Run.MaxAngleDeg = 180;
        Run.MaxAngVelocity = std::sqrt(Run.InitEnergy);
        return;
    }
    Run.MaxByTrial = true;
    Run.MaxAngle = angle;
    Run.MaxAngVelocity = velocity;
    Run.MaxAngleDeg = Run.MaxDeflectionDeg;
}

Maxima Model::FitScales(const Core::DisplayOptions& options, const ScaleFloors& floors) {
    double angle = 0, velocity = 0, energy = 0;
    if (options.AutoScale) {
        if (Run.MaxByTrial) {
            PrecomputeMaxima(1);
        } else {
            Ahead.Angle = float(Core::Pi);
            Ahead.AngVelocity = float(SeparatrixMaxVelocity);
        }
        // Each floor only ever raises its own scale.
        angle = Floored(Ahead.Angle, floors.Floor);
        velocity = Floored(Ahead.AngVelocity, floors.Floor);
        energy = std::max(Run.MaxByTrial ? double(Ahead.Energy) : Separatrix, floors.Floor * floors.Floor);
    } else {
        angle = options.CustomMaxAngle;
        velocity = options.CustomMaxAngVelocity;
        if (floors.LeastCustom) {
            angle = std::max(angle, *floors.LeastCustom);
            velocity = std::max(velocity, *floors.LeastCustom);
        }
        energy = std::max(angle * angle, velocity * velocity);
    }
    Ahead.Angle = float(angle);
    Ahead.AngVelocity = float(velocity);
    Ahead.AxisAngleDeg = float(angle * Core::DegPerRad);
    Ahead.Energy = energy;
    return Ahead;
}

void Model::SetViewTiming(const Core::ViewTiming& timing) {
    ViewTiming_ = timing;
    View = Core::StepConstants::For(timing.Step());
    TimePerStep = timing.Step() / Core::TwoPi;
}

void Model::SetCycleTiming(const Core::ViewTiming& timing, double period) {
    SetViewTiming(timing);
    const int stepsPerFrame = timing.SubframesPerFrame * timing.StepsPerSubframe;
    View = Core::StepConstants::For(Core::TwoPi * period / timing.FramesPerPeriod / stepsPerFrame);
    TimePerStep = period / timing.FramesPerPeriod / stepsPerFrame;
}

void Model::AdvanceSubframe() {
    for (int i = 0; i < ViewTiming_.StepsPerSubframe; ++i) {
        Step(State.Angle, State.AngVelocity, View);
        Elapsed += TimePerStep;
        State.RevolutionCount += Wrap(State.Angle);
        State.TestReversal();
    }
}

bool Model::EndFrame() {
    if (++State.FrameCount < ViewTiming_.FramesPerPeriod) return false;
    State.FrameCount = 0;
    ++State.PeriodCount;
    SavePeriodStart();
    return true;
}

void Model::Restart() {
    State.GlideStartAngle = float(State.Angle);
    State.ZeroCounters();
    State.Turning.Clear();
    State.Angle = Run.InitAngle;
    State.AngVelocity = Run.InitAngVelocity;
    SavePeriodStart();
    State.Reversals.Reset(State.Angle, State.AngVelocity);
    if (State.AngVelocity == 0) State.Turning.Note(State.Angle);
}

void Model::SetRestStart(double angle) {
    Run.InitAngle = angle;
    Run.InitAngVelocity = 0;
}

void Model::StartAtRest(double angle) {
    SetRestStart(angle);
    State.Angle = angle;
    State.AngVelocity = 0;
    State.FrameCount = 0;
    SavePeriodStart();
}

void Model::BackToPeriodStart() {
    State.RestorePeriodStart();
    Elapsed = double(State.PeriodCount);
}

void Model::StepCoarseCounting() {
    StepCoarse(State.Angle, State.AngVelocity);
    Elapsed += CoarseTimePerStep;
    State.RevolutionCount += Wrap(State.Angle);
    State.TestReversal();
}

void Model::AdvanceOnePeriod() {
    for (int i = 0; i < CoarseStepsPerPeriod; ++i) StepCoarseCounting();
    ++State.PeriodCount;
}

void Model::SkipPeriods(int periods) {
    BackToPeriodStart();
    for (int p = 0; p < periods; ++p) AdvanceOnePeriod();
    SavePeriodStart();
}

void Model::SettleAfterSkip() {
    SavePeriodStart();
    State.Reversals.Reset(State.Angle, State.AngVelocity);
    State.Turning.Clear();
}

void Model::DropFriction() {
    Run.FrictionOn = false;
    Run.InvQ = Run.DampingCoef = 0;
}

int Model::AdvancePrintPoint(int steps, const Core::StepConstants& k) {
    for (int i = 0; i < steps; ++i) Step(State.Angle, State.AngVelocity, k);
    const double before = State.Angle;
    return Wrap(State.Angle) == 0 ? 0 : (State.Angle < before ? 1 : -1);
}

} // namespace Pendulum
