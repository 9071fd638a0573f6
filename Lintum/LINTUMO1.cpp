#include "Lintum/LINTUMO1.h"

#include "Common/Core/NumberLocale.h"

#include <algorithm>
#include <cmath>

namespace Lintum {

using Core::Rgb;

const Core::ColorScheme Model::Scheme = [] {
    Core::ColorScheme scheme = Core::SuiteScheme();
    scheme.Dark.PhaseColor = Rgb(255, 255, 0);
    scheme.White.GridColor = Rgb(140, 140, 140);
    scheme.White.TotalEnergyColor = Rgb(255, 0, 255);
    // The Poincaré sections and the trajectory through them.
    scheme.Dark.PoincareColor = Rgb(255, 255, 255);
    scheme.Dark.PoincareTrajectoryColor = Rgb(0, 255, 255);
    scheme.White.PoincareColor = Rgb(0, 0, 0);
    scheme.White.PoincareTrajectoryColor = Rgb(255, 0, 0);
    return scheme;
}();

void Model::InitDefaults() {
    DecimalComma = Core::DecimalComma();
    FrictionOn = true;
    Broken = false;
    ExcitationPeriodText = Core::ParameterText(0.5, "0.0");
    DepthText = Core::ParameterText(25, "##0.0#");
    QualityText = Core::ParameterText(15, "##0.0#");
    InitAngleText = Core::ParameterText(20, "##0.0#");
    InitVelocityText = Core::ParameterText(0, "##0.0#");
    Options = {};
    Options.SpeedValue = -2;
    RecomputeModel();
    Options.CustomMaxAngle = float(Core::Pi / 180 * Core::TextValue(Core::ParameterText(90, "##0.0")));
    Options.CustomMaxAngVelocity = float(Core::TextValue(Core::Format(1, "##0.0#")));
    Options.SkipText = " 10";
    Options.SkipPeriods = 10;
    SetViewTiming({.FramesPerPeriod = 60, .SubframesPerFrame = 4, .StepsPerSubframe = 540 + 240 * 2});
}

void Model::RecomputeModel() {
    Depth = 0.01 * Core::TextValue(DepthText);
    ExcitationPeriod = Core::TextValue(ExcitationPeriodText);
    ExcitationFrequency = 1 / ExcitationPeriod;
    InvQ = FrictionOn ? 1 / Core::TextValue(QualityText) : 0;
    DampingCoef = InvQ / ExcitationFrequency;
    WeightsScale = float(0.85 / (1 + Depth));
    StiffnessCoef = 1 / (ExcitationFrequency * ExcitationFrequency);
    InitAngle = Core::Pi / 180 * Core::TextValue(InitAngleText);
    InitAngVelocity = Core::TextValue(InitVelocityText) / ExcitationFrequency;
    Poincare.Clear();
    Broken = SteadyReached = false;
    ZeroCounters();
    StartPeriodAt(InitAngle, InitAngVelocity);
    Poincare.Put(0, Angle);
    Poincare.Put(1, AngVelocity);
    SavePeriodStart();
    Reversals.Reset(Angle, AngVelocity);
    const int coarseSteps = Core::RoundToInt(40 * (1 + 3 / ExcitationFrequency));
    Coarse = Subdivide(Core::TwoPi / coarseSteps);
    View = Subdivide(Timing.Step());
}

SubdividedStep Model::Subdivide(double h) const {
    const double inside = 1 - Depth;
    const double rate = std::max(ExcitationPeriod / inside, DampingCoef / (inside * inside));
    const int count = std::max(1, static_cast<int>(std::ceil(h * rate / MaxPhasePerStep)));
    return {Core::StepConstants::For(h / count), count};
}

void Model::Step(const SubdividedStep& step) {
    const Core::StepConstants& k = step.Part;
    double angle = Angle, momentum = AngMomentum, phase = ExcitationPhase, ratio = InertiaRatio, u = WeightsDistance;
    const double stiffness = StiffnessCoef, damping = DampingCoef, depth = Depth;
    for (int i = 0; i < step.Count; ++i) {
        Core::RungeKuttaPairStep(
            angle, momentum, k,
            [&](double x, double l) {
                const double velocity = l / ratio;
                return Core::Rate{velocity, -stiffness * x - damping * velocity};
            },
            [&] {
                phase += k.HalfStep;
                u = 1 + depth * std::sin(phase);
                ratio = u * u;
            });
    }
    Angle = angle;
    AngMomentum = momentum;
    ExcitationPhase = phase;
    WeightsDistance = u;
    InertiaRatio = ratio;
    AngVelocity = momentum / ratio;
}

void Model::StartPeriodAt(double angle, double velocity) {
    Angle = angle;
    AngVelocity = AngMomentum = velocity;
    WeightsDistance = InertiaRatio = 1;
    ExcitationPhase = 0;
}

void Model::LookAhead(int periods, bool capped) {
    const int steps = Core::RoundToInt(40 * (1 + 3 / ExcitationFrequency));
    Coarse = Subdivide(Core::TwoPi / steps);
    StartPeriodAt(SavedAngle, SavedAngVelocity);
    RunMaxAngle = float(std::fabs(Angle));
    RunMaxAngVelocity = float(std::fabs(AngVelocity));
    RunMaxEnergy = float(Energy());
    for (int p = 0; p < periods; ++p) {
        for (int i = 0; i < steps; ++i) {
            Step(Coarse);
            RunMaxAngle = std::max(RunMaxAngle, float(std::fabs(Angle)));
            RunMaxAngVelocity = std::max(RunMaxAngVelocity, float(std::fabs(AngVelocity)));
            RunMaxEnergy = std::max(RunMaxEnergy, float(Energy()));
            if (capped && RunMaxAngle > BreakLimit) {
                p = periods;
                break;
            }
        }
    }
    RunMaxAngleDeg = float(Core::DegPerRad * RunMaxAngle);
    StartPeriodAt(SavedAngle, SavedAngVelocity);
}

void Model::SetViewTiming(const Core::ViewTiming& timing) {
    Timing = timing;
    View = Subdivide(timing.Step());
}

void Model::AdvanceSubframe() {
    for (int i = 0; i < Timing.StepsPerSubframe; ++i) {
        Step(View);
        TestReversal();
    }
}

void Model::RecordPeriod() {
    Poincare.Advance();
    Poincare.Put(0, Angle);
    Poincare.Put(1, AngVelocity);
}

bool Model::EndFrame() {
    if (++FrameCount < Timing.FramesPerPeriod) return false;
    FrameCount = 0;
    ++PeriodCount;
    StartPeriodAt(Angle, AngVelocity); // u is back to 1 at a whole period
    SavePeriodStart();
    RecordPeriod();
    return true;
}

void Model::Restart() {
    GlideStartAngle = float(Angle);
    ZeroCounters();
    Turning.Clear();
    Poincare.Index = 0;
    Broken = false;
    StartPeriodAt(InitAngle, InitAngVelocity);
    SavePeriodStart();
    Reversals.Reset(Angle, AngVelocity);
}

void Model::Resume() {
    RestorePeriodStart();
    StartPeriodAt(SavedAngle, SavedAngVelocity);
}

void Model::AdvanceOnePeriod() {
    const SubdividedStep skip = Subdivide(Core::TwoPi / SkipStepsPerPeriod);
    StartPeriodAt(Angle, AngVelocity);
    for (int i = 0; i < SkipStepsPerPeriod; ++i) {
        Step(skip);
        TestReversal();
    }
    StartPeriodAt(Angle, AngVelocity);
    RecordPeriod();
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

void Model::AdvancePrintSteps() {
    for (int i = 0; i < Timing.StepsPerSubframe; ++i) Step(View);
}

CycleSamples Model::SampleCycle(double angle, double velocity, int steps) const {
    Model m = *this;
    m.StartPeriodAt(angle, velocity);
    const SubdividedStep step = m.Subdivide(2 * Core::TwoPi / steps);
    CycleSamples c;
    c.Angles.reserve(steps + 1);
    c.Velocities.reserve(steps + 1);
    c.Angles.push_back(m.Angle);
    c.Velocities.push_back(m.AngVelocity);
    for (int i = 0; i < steps; ++i) {
        m.Step(step);
        c.Angles.push_back(m.Angle);
        c.Velocities.push_back(m.AngVelocity);
    }
    return c;
}

void Model::SetColorScheme() {
    Colors = Scheme.Pick(Options.DarkBackground);
}

} // namespace Lintum
