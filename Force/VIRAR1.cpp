#include "Force/VIRAR1.h"

#include "Force/Session.h"

#include <algorithm>
#include <cmath>

namespace Force {

using Core::Rgb;

const Core::ColorScheme Model::Scheme = [] {
    Core::ColorScheme scheme = Core::SuiteScheme();
    scheme.White.TotalEnergyColor = Rgb(0, 0, 255);
    // The steady and natural parts and the Poincaré sections.
    scheme.Dark.SteadyColor = Rgb(0, 255, 0);
    scheme.Dark.NaturalColor = Rgb(0, 255, 255);
    scheme.Dark.PoincareColor = Rgb(255, 255, 255);
    scheme.White.SteadyColor = Rgb(128, 0, 0);
    scheme.White.NaturalColor = Rgb(0, 128, 0);
    scheme.White.PoincareColor = Rgb(0, 0, 0);
    return scheme;
}();

void Model::InitDefaults(const Session& session) {
    UnboundedResonance = ModelValues::Broken = false;
    StartSteady = Decompose = false;
    RecomputeModel(session);
    const double r = ExcitationFrequency;
    // 40 (1 + 1/r) frames a drive period, at most 250, of 4 sub-frames, and 270 - 90 x the speed steps a sub-frame
    // (90 at the fastest speed, 2).
    SetViewTiming({.FramesPerPeriod = std::min(250, Core::RoundToInt(40 * (1 + 1 / r))),
                   .SubframesPerFrame = 4,
                   .StepsPerSubframe = 270 - 90 * Lab::DrivenStartSpeed});
}

void Model::Apply(const Session& session) {
    RecomputeModel(session);
}

void Model::Apply(const Session& session, bool startSteady) {
    StartSteady = startSteady;
    RecomputeModel(session);
}

// Steps per drive period of the look-ahead and the skips: finer for slow drives, where the natural motion is fast
// against the drive. No upper cap, so a skip at r = 0.1 still resolves the natural period.
void Model::SetCoarseSteps() {
    CoarseStepsPerPeriod = std::max(40, Core::RoundToInt(20 * (1 + 3 / ExcitationFrequency)));
    Coarse = Core::StepConstants::For(Core::TwoPi / CoarseStepsPerPeriod);
}

void Model::RecomputeModel(const Session& session) {
    FrictionOn = session.FrictionOn;
    RodAmplitudeDeg = Core::TextValue(session.RodAmplitudeText);
    RodAmplitude = RodAmplitudeDeg * Core::RadPerDeg;
    const double r = ExcitationFrequency = Core::TextValue(session.ExcitationFrequencyText);
    StiffnessCoef = 1 / r / r;
    InvQ = FrictionOn ? 1 / Core::TextValue(session.QualityText) : 0;
    DampingCoef = InvQ / r;
    if (RodAmplitudeDeg == 0) StartSteady = Decompose = false;

    UnboundedResonance = false;
    const double d = std::sqrt((1 - r * r) * (1 - r * r) + r * r * InvQ * InvQ);
    if (d > 0) {
        SteadyAmplitudeDeg = float(RodAmplitudeDeg / d);
        SteadyAmplitude = SteadyVelAmplitude = RodAmplitudeDeg / d * Core::RadPerDeg;
    } else {
        UnboundedResonance = true;
        StartSteady = Decompose = false;
    }
    if (r < 1)
        SteadyPhase = std::atan(InvQ * r / (r * r - 1));
    else if (r == 1)
        SteadyPhase = -Core::Pi / 2;
    else
        SteadyPhase = std::atan(InvQ * r / (r * r - 1)) - Core::Pi;
    // A steady start of more than a full turn would begin far beyond the break limit.
    if (SteadyAmplitude > SteadyStartLimit) StartSteady = false;

    SetCoarseSteps();
    if (!UnboundedResonance) {
        double x = SteadyAngleAt(0);
        double v = SteadyVelocityAt(0);
        double tau = 0;
        RodAngle = 0;
        SteadyMaxEnergy = 0;
        for (int i = 0; i < CoarseStepsPerPeriod; ++i) {
            Step(x, v, tau, Coarse);
            const double stretch = x - RodAngle;
            SteadyMaxEnergy = std::max(SteadyMaxEnergy, float(v * v + stretch * stretch * StiffnessCoef));
        }
    }

    InitAngle = Core::RadPerDeg * Core::TextValue(session.InitAngleText);
    InitAngVelocity = Core::TextValue(session.InitVelocityText) / r;
    SavedAngle = InitAngle;
    SavedAngVelocity = InitAngVelocity;
    TransientCheckpoint = {.Angle = InitAngle, .AngVelocity = InitAngVelocity};
    if (!UnboundedResonance) ComputeMaxima();
    ComputeNaturalMaxima();

    ExcitationPhase = RodAngle = 0;
    ZeroCounters();
    Poincare.Clear();
    Angle = StartSteady ? SteadyAngleAt(0) : InitAngle;
    AngVelocity = StartSteady ? SteadyVelocityAt(0) : InitAngVelocity;
    SavePeriodStart();
    Reversals.Reset(Angle, AngVelocity);
    GlideStartAngle = 0;
    Poincare.Put(0, InitAngle);
    Poincare.Put(1, InitAngVelocity);
    ModelValues::Broken = false;
}

// Long enough to meet the largest swing: the decay time with friction (at most 20 periods), one natural period, and
// one beat of the natural and the drive frequency (at most 100 periods).
int Model::LookAheadPeriods() const {
    const double r = ExcitationFrequency;
    int periods = 0;
    if (FrictionOn)
        periods = std::min(20, Core::RoundToInt(2 / InvQ));
    else
        periods = std::fabs(r - 1) > 0.01 ? Core::RoundToInt(1 / std::fabs(r - 1)) : MaxLookAheadPeriods;
    periods = std::max(periods, static_cast<int>(std::ceil(r)));
    const double beat = std::fabs(r - 1) > 0 ? r / std::fabs(r - 1) : MaxLookAheadPeriods;
    periods = std::max(periods, static_cast<int>(std::ceil(std::min<double>(beat, MaxLookAheadPeriods))));
    return std::max(3, periods);
}

void Model::ComputeMaxima() {
    PrecomputeMaxima(LookAheadPeriods());
    MaxAngle = LastAhead.Angle;
    MaxAngVelocity = LastAhead.AngVelocity;
    MaxEnergy = LastAhead.Energy;
    MaxAngle = std::max(MaxAngle, float(SteadyAmplitude));
    MaxAngVelocity = std::max(MaxAngVelocity, float(SteadyVelAmplitude));
    MaxAngle = std::max(MaxAngle, float(std::fabs(InitAngle)));
    MaxAngVelocity = std::max(MaxAngVelocity, float(std::fabs(InitAngVelocity)));
    MaxAngleDeg = float(MaxAngle * Core::DegPerRad);
}

void Model::PrecomputeMaxima(int periods) {
    SetCoarseSteps();
    Angle = SavedAngle;
    AngVelocity = SavedAngVelocity;
    double tau = 0;
    RodAngle = 0;
    // The maxima are compared in single precision, as the views show them.
    float angle = float(std::fabs(Angle));
    float velocity = float(std::fabs(AngVelocity));
    float energy = float(AngVelocity * AngVelocity + Angle * Angle * StiffnessCoef);
    for (int p = 0; p < periods; ++p) {
        for (int i = 0; i < CoarseStepsPerPeriod; ++i) {
            Step(Angle, AngVelocity, tau, Coarse);
            const double stretch = Angle - RodAngle;
            angle = std::max(angle, float(std::fabs(Angle)));
            velocity = std::max(velocity, float(std::fabs(AngVelocity)));
            energy = std::max(energy, float(AngVelocity * AngVelocity + stretch * stretch * StiffnessCoef));
        }
    }
    LastAhead = {.Angle = angle, .AngVelocity = velocity, .Energy = energy, .AngleDeg = float(angle * Core::DegPerRad)};
}

const Core::LookAheadMaxima& Model::LookAhead(int periods) {
    PrecomputeMaxima(periods);
    return LastAhead;
}

Core::LookAheadMaxima Model::LookAheadFromNow(int periods) {
    const Core::LookAheadMaxima ahead = RunFromNow([&] { return LookAhead(periods); });
    StartDrivePeriod();
    return ahead;
}

const Core::LookAheadMaxima& Model::LookAheadAtLeast(int periods, double floorDeg) {
    if (LookAhead(periods).AngleDeg < float(floorDeg)) {
        // A floor only ever raises a maximum, so that a fast small swing of a slow drive stays inside the velocity
        // chart.
        const float floor = float(floorDeg * Core::RadPerDeg);
        LastAhead.Angle = std::max<double>(LastAhead.Angle, floor);
        LastAhead.AngVelocity = std::max<double>(LastAhead.AngVelocity, floor);
    }
    return LastAhead;
}

// The natural part is the difference between the motion and the steady state, a free damped oscillation.
void Model::ComputeNaturalMaxima() {
    double x = InitAngle - SteadyAngleAt(0);
    double v = InitAngVelocity - SteadyVelocityAt(0);
    NaturalMaxAngle = float(std::fabs(x));
    NaturalMaxAngVelocity = float(std::fabs(v));
    if (InvQ >= 4.5) return;
    const auto k = Core::StepConstants::For(Core::TwoPi / 100);
    for (int i = 0; i < 100; ++i) {
        Core::RungeKuttaStep(x, v, k, [this](double a, double b) { return ComputeFreeAcceleration(a, b); });
        NaturalMaxAngle = std::max(NaturalMaxAngle, float(std::fabs(x)));
        NaturalMaxAngVelocity = std::max(NaturalMaxAngVelocity, float(std::fabs(v)));
    }
}

void Model::SetStartSteady(bool on) {
    StartSteady = on && !UnboundedResonance && RodAmplitudeDeg != 0 && SteadyAmplitude <= SteadyStartLimit;
}

void Model::SetViewTiming(const Core::ViewTiming& timing) {
    ModelValues::Timing = timing;
    View = Core::StepConstants::For(timing.Step());
}

void Model::AdvanceSubframe() {
    for (int i = 0; i < ModelValues::Timing.StepsPerSubframe; ++i) {
        Step(Angle, AngVelocity, ExcitationPhase, View);
        TestReversal(!StartSteady);
    }
}

void Model::HoldRotor(double rodAngle) {
    RodAngle = rodAngle;
    Angle = AngVelocity = 0;
}

void Model::AdvanceSubframeRodHeld(double rodAngle) {
    RodAngle = rodAngle;
    for (int i = 0; i < ModelValues::Timing.StepsPerSubframe; ++i)
        Core::RungeKuttaStep(Angle, AngVelocity, View,
                             [this](double x, double v) { return ComputeAcceleration(x, v); });
}

void Model::RecordPeriod() {
    Poincare.Index = static_cast<int>(PeriodCount);
    Poincare.Advance();
    PeriodCount = Poincare.Index;
    Poincare.Put(0, Angle);
    Poincare.Put(1, AngVelocity);
}

bool Model::EndFrame() {
    if (++FrameCount < ModelValues::Timing.FramesPerPeriod) return false;
    FrameCount = 0;
    ExcitationPhase = 0; // a whole period: keep the phase exact
    if (StartSteady) return true;
    RecordPeriod();
    SavePeriodStart();
    return true;
}

bool Model::EndFrame(Course course) {
    switch (course) {
    case Course::RodTurnedByHand:
        return false;
    case Course::Tutorial: {
        const bool period = EndFrame();
        if (PastBreakOnFrame()) ModelValues::Broken = true;
        return period;
    }
    default:
        return EndFrame();
    }
}

void Model::Restart() {
    GlideStartAngle = float(Angle);
    ZeroCounters();
    Turning.Clear();
    Angle = StartSteady ? SteadyAngleAt(0) : InitAngle;
    AngVelocity = StartSteady ? SteadyVelocityAt(0) : InitAngVelocity;
    SavePeriodStart();
    ExcitationPhase = RodAngle = 0;
    Reversals.Reset(Angle, AngVelocity);
    ModelValues::Broken = false;
}

void Model::Resume() {
    ExcitationPhase = RodAngle = 0;
    if (StartSteady) {
        SavedAngle = SteadyAngleAt(0);
        SavedAngVelocity = SteadyVelocityAt(0);
    }
    RestorePeriodStart();
}

void Model::BackToPeriodStart(Course course) {
    switch (course) {
    case Course::Tutorial:
        Resume();
        break;
    case Course::RodTurnedByHand:
        Turn.ComeBack(*this);
        break;
    default:
        BackToPeriodStart();
    }
}

void Model::AdvanceOnePeriod() {
    double tau = 0;
    RodAngle = 0;
    for (int i = 0; i < CoarseStepsPerPeriod; ++i) {
        Step(Angle, AngVelocity, tau, Coarse);
        TestReversal();
    }
    // A steady motion has one section point, its start; skipped steady periods add none.
    if (StartSteady)
        ++PeriodCount;
    else
        RecordPeriod();
}

bool Model::SkipOnePeriod() {
    AdvanceOnePeriod();
    return std::fabs(float(Angle)) <= float(BreakAngle);
}

bool Model::SkipPeriods(int periods) {
    SetCoarseSteps();
    RestorePeriodStart();
    for (int p = 0; p < periods; ++p) {
        AdvanceOnePeriod();
        if (std::fabs(float(Angle)) > float(BreakAngle)) {
            RestorePeriodStart();
            ModelValues::Broken = true;
            return false;
        }
    }
    SavePeriodStart();
    ExcitationPhase = RodAngle = 0;
    Reversals.Reset(Angle, AngVelocity);
    return true;
}

void Model::AdvancePrintSteps() {
    for (int i = 0; i < ModelValues::Timing.StepsPerSubframe; ++i) Step(Angle, AngVelocity, ExcitationPhase, View);
}

void Model::AdvanceSteps(int steps, const Core::StepConstants& k) {
    for (int i = 0; i < steps; ++i) Step(Angle, AngVelocity, ExcitationPhase, k);
}

} // namespace Force
