#include "Gorvel/GORVEL1.h"

#include "Common/Core/NumberLocale.h"

#include <algorithm>
#include <cmath>

namespace Gorvel {

using Core::Rgb;

const Core::ColorScheme Model::Scheme = [] {
    Core::ColorScheme scheme = Core::SuiteScheme();
    scheme.Dark.PlotBackColor = Rgb(0, 0, 0);
    scheme.Dark.PhaseColor = Rgb(255, 255, 0);
    scheme.White.GridColor = Rgb(140, 140, 140);
    scheme.White.TotalEnergyColor = Rgb(255, 0, 255);
    // The Poincaré sections and the phase view's sections.
    scheme.Dark.PoincareColor = Rgb(255, 255, 255);
    scheme.Dark.PhaseSectionColor = Rgb(0, 255, 255);
    scheme.White.PoincareColor = Rgb(0, 0, 0);
    scheme.White.PhaseSectionColor = Rgb(255, 0, 0);
    return scheme;
}();

void Model::InitDefaults() {
    DecimalComma = Core::DecimalComma();
    FrictionOn = true;
    ManualMode = Broken = false;
    ExcitationPeriodText = Core::ParameterText(0.5, "#0.0#");
    DepthText = Core::ParameterText(25, "##0.0#");
    QualityText = Core::ParameterText(15, "##0.0#");
    InitAngleText = Core::ParameterText(20, "##0.0#");
    InitVelocityText = Core::ParameterText(0, "##0.0#");
    Options = {};
    Options.SpeedValue = -10;
    RecomputeModel();
    Options.CustomMaxAngle = float(Core::Pi * Core::TextValue(Core::Format(90, "##0.0")) / 180);
    Options.CustomMaxAngVelocity = float(Core::TextValue(Core::Format(1, "##0.0#")));
    Options.SkipText = " 10";
    Options.SkipPeriods = 10;
    SetViewTiming({.FramesPerPeriod = 30, .SubframesPerFrame = 4, .StepsPerSubframe = 540 + 240 * 10});
}

void Model::RecomputeModel() {
    Broken = false;
    const double m = Depth = Core::TextValue(DepthText) * 0.01;
    const double t = ExcitationPeriod = Core::TextValue(ExcitationPeriodText);
    InvOnePlusDepth = 1 / (1 + m);
    InvOneMinusDepth = 1 / (1 - m);
    const double a = std::sqrt(1 + m);
    const double b = std::sqrt(1 - m);
    WeightRadiusRatio = float(b / a);
    NaturalFreqLarge = 1 / a;
    NaturalFreqSmall = 1 / b;
    NaturalFreqMean = (NaturalFreqLarge + NaturalFreqSmall) / 2;
    NaturalFreqDiff = NaturalFreqSmall - NaturalFreqLarge;
    SqrtMean = (a + b) / 2;
    BoundaryCoef = (a - b) / (a + b);
    ExcitationFrequency = 1 / t;
    DampingCoef = FrictionOn ? (1 / Core::TextValue(QualityText)) / ExcitationFrequency : 0;
    StiffnessCoef = 1 / ExcitationFrequency / ExcitationFrequency;
    InitAngle = Core::TextValue(InitAngleText) * Core::RadPerDeg;
    InitAngVelocity = Core::TextValue(InitVelocityText) / ExcitationFrequency;
    Records.Clear();
    ZeroCounters();
    Angle = SavedAngle = InitAngle;
    AngVelocity = SavedAngVelocity = InitAngVelocity;
    InertiaState = Inertia::Large;
    InverseInertia = InvOnePlusDepth;
    Reversals.Reset(Angle, AngVelocity);
    ManualMode = PeriodicFromStart = SteadyReached = false;
}

void Model::SetInertia(Inertia to) {
    if (to == InertiaState) return;
    InertiaState = to;
    if (to == Inertia::Small) {
        InverseInertia = InvOneMinusDepth;
        AngVelocity = AngVelocity * InvOneMinusDepth / InvOnePlusDepth;
    } else {
        InverseInertia = InvOnePlusDepth;
        AngVelocity = AngVelocity * InvOnePlusDepth / InvOneMinusDepth;
    }
}

// A timed switch writes its record: the angle, the velocity before and the velocity after.
void Model::SwitchRecorded(Inertia to, RecordChannel angleChannel) {
    Records.Put(angleChannel, Angle);
    Records.Put(angleChannel + 1, AngVelocity);
    SetInertia(to);
    Records.Put(angleChannel + 2, AngVelocity);
}

void Model::SetCoarseSteps() {
    CoarseStepsPerHalf = Core::RoundToInt(20 * (1 + 3 / ExcitationFrequency));
    Coarse = Core::StepConstants::For(Core::Pi / CoarseStepsPerHalf);
}

void Model::LookAhead(int periods, bool capped) {
    SetCoarseSteps();
    Angle = SavedAngle;
    AngVelocity = SavedAngVelocity;
    InertiaState = Inertia::Large;
    InverseInertia = InvOnePlusDepth;
    RunMaxAngle = float(std::fabs(SavedAngle));
    RunMaxAngVelocity = float(std::fabs(SavedAngVelocity));
    RunMaxEnergy = float(Energy(Angle, AngVelocity));
    for (int p = 0; p < periods; ++p) {
        for (int half = 0; half < 2; ++half) {
            for (int i = 0; i < CoarseStepsPerHalf; ++i) {
                Step(Angle, AngVelocity, Coarse);
                RunMaxAngle = std::max(RunMaxAngle, float(std::fabs(Angle)));
                RunMaxAngVelocity = std::max(RunMaxAngVelocity, float(std::fabs(AngVelocity)));
                RunMaxEnergy = std::max(RunMaxEnergy, float(Energy(Angle, AngVelocity)));
                if (capped && RunMaxAngle > BreakLimit) {
                    RunMaxAngleDeg = float(Core::DegPerRad * RunMaxAngle);
                    return;
                }
            }
            ToggleInertia();
        }
    }
    RunMaxAngleDeg = float(Core::DegPerRad * RunMaxAngle);
}

void Model::SetViewTiming(const Core::ViewTiming& timing) {
    Timing = timing;
    View = Core::StepConstants::For(timing.Step());
}

void Model::AdvanceSubframe() {
    for (int i = 0; i < Timing.StepsPerSubframe; ++i) {
        Step(Angle, AngVelocity, View);
        TestReversal();
    }
}

bool Model::EndFrame() {
    ++FrameCount;
    if (FrameCount == Timing.FramesPerPeriod / 2 && !ManualMode) SwitchRecorded(Inertia::Small, HalfPeriodAngles);
    if (FrameCount < Timing.FramesPerPeriod) return false;
    FrameCount = 0;
    if (!ManualMode) {
        SwitchRecorded(Inertia::Large, PoincareAngles);
        Records.Advance();
    }
    ++PeriodCount;
    SavePeriodStart();
    return true;
}

void Model::Restart() {
    GlideStartAngle = float(Angle);
    ZeroCounters();
    Turning.Clear();
    Records.Index = 0;
    Broken = false;
    Angle = InitAngle;
    AngVelocity = InitAngVelocity;
    InertiaState = Inertia::Large;
    InverseInertia = InvOnePlusDepth;
    SavePeriodStart();
    Reversals.Reset(Angle, AngVelocity);
}

void Model::Resume() {
    RestorePeriodStart();
    InertiaState = Inertia::Large;
    InverseInertia = InvOnePlusDepth;
}

void Model::AdvanceOnePeriod() {
    SetCoarseSteps();
    InertiaState = Inertia::Large;
    InverseInertia = InvOnePlusDepth;
    for (int half = 0; half < 2; ++half) {
        for (int i = 0; i < CoarseStepsPerHalf; ++i) {
            Step(Angle, AngVelocity, Coarse);
            TestReversal();
        }
        if (half == 0) SwitchRecorded(Inertia::Small, HalfPeriodAngles);
    }
    SwitchRecorded(Inertia::Large, PoincareAngles);
    Records.Advance();
    ++PeriodCount;
}

bool Model::SkipPeriods(int periods) {
    Resume();
    for (int p = 0; p < periods; ++p) {
        AdvanceOnePeriod();
        if (PastBreak()) {
            Resume();
            Broken = true;
            return false;
        }
    }
    SavePeriodStart();
    Reversals.Reset(Angle, AngVelocity);
    return true;
}

bool Model::TestPeriodicity(float tolerance) {
    if (PeriodicFromStart || SteadyReached) return true;
    const int i = (Records.Index + Records.Length - 1) % Records.Length;
    auto relative = [](double x, double reference, double scale) { return float(std::fabs(x - reference) / scale); };
    if (i < 5) {
        const double a = std::fabs(Angle), b = std::fabs(AngVelocity);
        if (tolerance > relative(a, std::fabs(InitAngle), a + 0.1) && Core::RoundToInt(InitAngle) != 0)
            PeriodicFromStart = true;
        else if (tolerance > relative(b, std::fabs(InitAngVelocity), b + 0.1) && Core::RoundToInt(InitAngVelocity) != 0)
            PeriodicFromStart = true;
    } else {
        const double now = Records.At(PoincareAngles, i), before = Records.At(PoincareAngles, i - 2);
        if (tolerance > relative(now, before, std::fabs(now + 0.1))) SteadyReached = true;
    }
    return PeriodicFromStart || SteadyReached;
}

void Model::AdvancePrintSteps() {
    for (int i = 0; i < Timing.StepsPerSubframe; ++i) Step(Angle, AngVelocity, View);
}

CycleSamples Model::SampleCycle(double angle, double velocity, int stepsPerHalf) const {
    const Core::StepConstants k = Core::StepConstants::For(Core::Pi / stepsPerHalf);
    CycleSamples c;
    c.Angles.reserve(4 * stepsPerHalf + 1);
    c.Velocities.reserve(4 * stepsPerHalf + 1);
    c.Angles.push_back(angle);
    c.Velocities.push_back(velocity);
    bool out = true;
    for (int half = 0; half < 4; ++half) {
        const double inverse = out ? InvOnePlusDepth : InvOneMinusDepth;
        const auto acceleration = [&](double x, double v) { return (-StiffnessCoef * x - DampingCoef * v) * inverse; };
        for (int i = 0; i < stepsPerHalf; ++i) {
            Core::RungeKuttaStep(angle, velocity, k, acceleration);
            c.Angles.push_back(angle);
            c.Velocities.push_back(velocity);
        }
        // The angular momentum is kept across the switch.
        velocity *= out ? InvOneMinusDepth / InvOnePlusDepth : InvOnePlusDepth / InvOneMinusDepth;
        out = !out;
    }
    return c;
}

void Model::SetColorScheme() {
    Colors = Scheme.Pick(Options.DarkBackground);
}

} // namespace Gorvel
