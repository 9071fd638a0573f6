#include "Pendulum/PENDL.h"

#include "Common/Core/NumberLocale.h"

#include <algorithm>
#include <cmath>

namespace Pendulum {

using Core::Rgb;

const Core::ColorScheme Model::Scheme = [] {
    Core::ColorScheme scheme = Core::SuiteScheme();
    // A pendulum has one bob, so no second weight to fill.
    scheme.Dark.RotorFillColor2 = 0;
    scheme.White.RotorFillColor2 = 0;
    scheme.Dark.GridColor = Rgb(160, 160, 160);
    scheme.Dark.KineticColor = Rgb(128, 160, 128);
    // The phase portrait's kinetic energy and its period line.
    scheme.Dark.PortraitKineticColor = Rgb(0, 128, 0);
    scheme.Dark.PeriodLineColor = Rgb(120, 120, 120);
    scheme.White.PortraitKineticColor = Rgb(0, 128, 128);
    scheme.White.PeriodLineColor = Core::DesktopColor;
    return scheme;
}();

void Model::InitDefaults() {
    DecimalComma = Core::DecimalComma();
    FrictionOn = true;
    QualityText = Core::ParameterText(18.12, "#0.0#");
    InitAngleText = Core::ParameterText(0, "#0.0");
    InitVelocityText = Core::ParameterText(2.5, "#0.0#");
    Options = {};
    Options.SpeedValue = 20;
    Options.CustomMaxAngle = float(155 * Core::RadPerDeg);
    Options.CustomMaxAngVelocity = 2.0F;
    SetViewTiming({.FramesPerPeriod = 100, .SubframesPerFrame = 8, .StepsPerSubframe = 6});
    RecomputeModel();
    Options.SkipText = " 10";
    Options.SkipPeriods = 10;
}

void Model::RecomputeModel() {
    InvQ = DampingCoef = FrictionOn ? 1 / Core::TextValue(QualityText) : 0;
    InitAngle = Core::Pi / 180 * Core::TextValue(InitAngleText);
    InitAngVelocity = Core::TextValue(InitVelocityText);
    Coarse = Core::StepConstants::For(Core::TwoPi * CoarseTimePerStep);
    ZeroCounters();
    Angle = InitAngle;
    AngVelocity = InitAngVelocity;
    SavePeriodStart();
    ComputeMaxima();
    Angle = InitAngle;
    AngVelocity = InitAngVelocity;
    SavePeriodStart();
    Reversals.Reset(Angle, AngVelocity);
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
    double x = SavedAngle;
    double v = SavedAngVelocity;
    RunMaxAngle = float(x);
    RunMaxAngVelocity = float(v);
    RunMaxEnergy = float(EnergyMeasure(x, v));
    TrialPeakVelocity(periods, x, v);
}

// Runs the trial on from (x, v) and returns the largest speed met in these periods.
float Model::TrialPeakVelocity(int periods, double& x, double& v) {
    float peak = 0;
    for (int p = 0; p < periods; ++p) {
        for (int i = 0; i < CoarseStepsPerPeriod; ++i) {
            StepCoarse(x, v);
            if (Wrap(x) != 0) RunMaxAngle = float(Core::Pi);
            if (std::fabs(float(x)) > std::fabs(RunMaxAngle)) RunMaxAngle = float(x);
            if (std::fabs(float(v)) > std::fabs(RunMaxAngVelocity)) RunMaxAngVelocity = float(v);
            RunMaxEnergy = std::max(RunMaxEnergy, float(EnergyMeasure(x, v)));
            peak = std::max(peak, float(std::fabs(v)));
        }
    }
    return peak;
}

void Model::ComputeMaxima() {
    InitEnergy = float(EnergyMeasure(InitAngle, InitAngVelocity));
    const bool nearSeparatrix = std::fabs(InitEnergy - Separatrix) < 0.03 && InvQ < 0.03;
    const bool invertedAtRest =
        std::fabs(std::fabs(InitAngle) - Core::Pi) < 0.0001 && std::fabs(InitAngVelocity) < 0.0001;
    if (invertedAtRest) {
        MaxByTrial = false;
        MaxAngle = float(Core::Pi);
        MaxAngleDeg = MaxDeflectionDeg = 180;
        MaxAngVelocity = std::sqrt(InitEnergy);
        return;
    }
    // The trial: two periods, prolonged while the speed is still rising (a slow start near the top).
    SavedAngle = InitAngle;
    SavedAngVelocity = InitAngVelocity;
    double x = SavedAngle;
    double v = SavedAngVelocity;
    RunMaxAngle = float(x);
    RunMaxAngVelocity = float(v);
    RunMaxEnergy = float(EnergyMeasure(x, v));
    float before = TrialPeakVelocity(TrialPeriods, x, v);
    for (int periods = TrialPeriods; periods < MaxTrialPeriods; ++periods) {
        // A period whose peak speed did not rise only repeats the motion: its maxima do not count.
        const float angle = RunMaxAngle, velocity = RunMaxAngVelocity, energy = RunMaxEnergy;
        const float next = TrialPeakVelocity(1, x, v);
        if (next <= before) {
            RunMaxAngle = angle;
            RunMaxAngVelocity = velocity;
            RunMaxEnergy = energy;
            break;
        }
        before = next;
    }
    float angle = RunMaxAngle;
    float velocity = RunMaxAngVelocity;
    if (std::fabs(InitAngle) > std::fabs(angle)) angle = float(InitAngle);
    if (std::fabs(InitAngVelocity) > std::fabs(velocity)) velocity = float(InitAngVelocity);
    MaxDeflectionDeg = float(angle * Core::DegPerRad);
    if (nearSeparatrix) {
        MaxByTrial = false;
        MaxAngle = float(Core::Pi);
        MaxAngleDeg = 180;
        MaxAngVelocity = std::sqrt(InitEnergy);
        return;
    }
    MaxByTrial = true;
    MaxAngle = angle;
    MaxAngVelocity = velocity;
    MaxAngleDeg = MaxDeflectionDeg;
}

void Model::SetViewTiming(const Core::ViewTiming& timing) {
    Timing = timing;
    View = Core::StepConstants::For(timing.Step());
    TimePerStep = timing.Step() / Core::TwoPi;
}

void Model::AdvanceSubframe() {
    for (int i = 0; i < Timing.StepsPerSubframe; ++i) {
        Step(Angle, AngVelocity, View);
        ElapsedTime += TimePerStep;
        RevolutionCount += Wrap(Angle);
        TestReversal();
    }
}

bool Model::EndFrame() {
    if (++FrameCount < Timing.FramesPerPeriod) return false;
    FrameCount = 0;
    ++PeriodCount;
    SavePeriodStart();
    return true;
}

void Model::Restart() {
    GlideStartAngle = float(Angle);
    ZeroCounters();
    Turning.Clear();
    Angle = InitAngle;
    AngVelocity = InitAngVelocity;
    SavePeriodStart();
    Reversals.Reset(Angle, AngVelocity);
}

void Model::Resume() {
    RestorePeriodStart();
    ElapsedTime = double(PeriodCount);
}

void Model::StepCoarseCounting() {
    StepCoarse(Angle, AngVelocity);
    ElapsedTime += CoarseTimePerStep;
    RevolutionCount += Wrap(Angle);
    TestReversal();
}

void Model::AdvanceOnePeriod() {
    for (int i = 0; i < CoarseStepsPerPeriod; ++i) StepCoarseCounting();
    ++PeriodCount;
}

void Model::SkipPeriods(int periods) {
    Resume();
    for (int p = 0; p < periods; ++p) AdvanceOnePeriod();
    SavePeriodStart();
}

void Model::AdvancePrintSteps() {
    for (int i = 0; i < Timing.StepsPerSubframe; ++i) {
        Step(Angle, AngVelocity, View);
        Wrap(Angle);
    }
}

void Model::SetColorScheme() {
    Colors = Scheme.Pick(Options.DarkBackground);
}

} // namespace Pendulum
