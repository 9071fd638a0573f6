#include "Square/SQUARE1.h"

#include "Common/Core/FreeOscillator.h"
#include "Square/Session.h"

#include <algorithm>
#include <cmath>

namespace Square {

using Core::Rgb;

const Core::ColorScheme Model::Scheme = [] {
    Core::ColorScheme scheme = Core::SuiteScheme();
    scheme.Dark.SpringColor = Rgb(200, 200, 200);
    scheme.Dark.PhaseColor = Rgb(255, 255, 0);
    scheme.White.GridColor = Rgb(140, 140, 140);
    scheme.White.TotalEnergyColor = Rgb(255, 0, 255);
    // The steady and natural parts, the Poincaré sections and the phase view's sections.
    scheme.Dark.SteadyColor = Rgb(0, 255, 0);
    scheme.Dark.NaturalColor = Rgb(0, 255, 255);
    scheme.Dark.PoincareColor = Rgb(255, 255, 255);
    scheme.Dark.PhaseSectionColor = Rgb(0, 255, 255);
    scheme.White.SteadyColor = Rgb(128, 0, 0);
    scheme.White.NaturalColor = Rgb(0, 0, 0);
    scheme.White.PoincareColor = Rgb(0, 0, 0);
    scheme.White.PhaseSectionColor = Rgb(255, 0, 0);
    return scheme;
}();

namespace {

int EvenDown(std::int64_t n) {
    return static_cast<int>(2 * (n / 2));
}

} // namespace

void Model::InitDefaults(const Session& session) {
    UnboundedResonance = ModelValues::Broken = false;
    StartSteady = Decompose = false;
    RecomputeModel(session);
    const double c = ExcitationPeriod;
    SetViewTiming({.FramesPerPeriod = EvenDown(Core::RoundInt(180 * (1 + c))),
                   .SubframesPerFrame = 2,
                   .StepsPerSubframe = Core::RoundToInt(4 * (1 + 3 * c)) * (3 + 5)});
}

void Model::Apply(const Session& session) {
    RecomputeModel(session);
}

void Model::Apply(const Session& session, bool startSteady) {
    StartSteady = startSteady;
    RecomputeModel(session);
}

void Model::SetCoarseSteps(int stepsPerPeriod) {
    CoarseStepsPerPeriod = stepsPerPeriod;
    Coarse = Core::StepConstants::For(Core::TwoPi / stepsPerPeriod);
}

void Model::RecomputeModel(const Session& session) {
    FrictionOn = session.FrictionOn;
    RodAmplitudeDeg = float(Core::TextValue(session.RodAmplitudeText));
    if (RodAmplitudeDeg == 0) StartSteady = false;
    RodAmplitude = RodAmplitudeDeg * Core::Pi / 180;
    const double c = ExcitationPeriod = Core::TextValue(session.ExcitationPeriodText);
    ExcitationFrequency = 1 / c;
    StiffnessCoef = c * c;
    UnboundedResonance = false;
    if (FrictionOn) {
        InvQ = 1 / Core::TextValue(session.QualityText);
        DampingCoef = InvQ * c;
    } else {
        InvQ = DampingCoef = 0;
        const bool oddResonance = c == 1 || c == 3 || c == 5 || c == 7 || c == 9;
        UnboundedResonance = RodAmplitude > 0 && oddResonance;
        if (UnboundedResonance) Decompose = false;
    }
    InitAngle = Core::Pi / 180 * Core::TextValue(session.InitAngleText);
    InitAngVelocity = Core::TextValue(session.InitVelocityText) * c;
    SavedAngle = InitAngle;
    SavedAngVelocity = InitAngVelocity;
    TransientCheckpoint = {.Angle = InitAngle, .AngVelocity = InitAngVelocity};
    Poincare.Clear();

    RunTransientTest();
    if (RodAmplitude == 0) {
        SteadyAmplitude = SteadyVelAmplitude = SteadyStartAngle = SteadyStartVelocity = 0;
        SteadyMaxEnergy = 0;
    } else if (!UnboundedResonance) {
        ComputeSteadyState();
    }
    if (!UnboundedResonance) SteadyAmplitudeDeg = float(SteadyAmplitude * 180 / Core::Pi);
    if (!SteadyStartAllowed()) StartSteady = false;
    BreakAngleDeg = float(BreakAngle * 180 / Core::Pi);
    RunCrossedBreak = false;
    LookAheadMaxDeg = 0;
    UpdateMaxAngleDeg();
    ComputeNaturalMaxima();

    RodAngle = 0;
    ZeroCounters();
    Angle = StartSteady ? SteadyStartAngle : InitAngle;
    AngVelocity = StartSteady ? SteadyStartVelocity : InitAngVelocity;
    SavePeriodStart();
    Reversals.Reset(Angle, AngVelocity);
    Poincare.Put(0, InitAngle);
    Poincare.Put(1, InitAngVelocity);
    ModelValues::Broken = false;
}

// The first 20 periods by midpoint steps: quick maxima, and whether (and where) the rotor would break.
void Model::RunTransientTest() {
    const int n = EvenDown(Core::RoundInt(60 * ExcitationPeriod));
    const double h = Core::TwoPi / n;
    double x = InitAngle;
    double v = InitAngVelocity;
    double rod = RodAmplitude;
    TransientMaxAngle = float(std::fabs(x));
    TransientMaxVelocity = float(std::fabs(v));
    TransientMaxEnergy = float(Energy(x, v, rod));
    TestCrossedBreak = false;
    double breakRod = 0;
    for (int half = 0; half < 2 * TransientTestPeriods; ++half) {
        for (int i = 0; i < n / 2; ++i) {
            const double a1 = -StiffnessCoef * (x - rod) - v * DampingCoef;
            const double xm = x + v * h / 2;
            const double vm = v + a1 * h / 2;
            const double a2 = -StiffnessCoef * (xm - rod) - vm * DampingCoef;
            x += v * h + a2 * h * h / 2;
            v += a2 * h;
            TransientMaxAngle = std::max(TransientMaxAngle, float(std::fabs(x)));
            TransientMaxVelocity = std::max(TransientMaxVelocity, float(std::fabs(v)));
            if (!TestCrossedBreak && x > BreakLimit) {
                TestCrossedBreak = true;
                BreakAngle = float(x);
                BreakVelocity = TransientMaxVelocity;
                breakRod = rod;
            }
            TransientMaxEnergy = std::max(TransientMaxEnergy, float(Energy(x, v, rod)));
        }
        rod = -rod;
    }
    if (TestCrossedBreak) BreakEnergy = float((BreakAngle - breakRod) * (BreakAngle - breakRod) * StiffnessCoef);
    TransientMaxAngle = std::max(TransientMaxAngle, float(std::fabs(InitAngle)));
    TransientMaxVelocity = std::max(TransientMaxVelocity, float(std::fabs(InitAngVelocity)));
}

// Over a half period with the rod at +phi_s the state moves by the affine map x -> s + M (x - s), s = (phi_s, 0).
// The steady start is the state that this map negates: (M + I) x = (M - I) s.
void Model::ComputeSteadyState() {
    const Core::Matrix2 m = Core::FreeOscillatorFlow(StiffnessCoef, DampingCoef, Core::Pi);
    const double a = m.A11 + 1, b = m.A12, c = m.A21, d = m.A22 + 1;
    const double det = a * d - b * c;
    const double r1 = (m.A11 - 1) * RodAmplitude;
    const double r2 = m.A21 * RodAmplitude;
    SteadyStartAngle = (d * r1 - b * r2) / det;
    SteadyStartVelocity = (a * r2 - c * r1) / det;

    SetCoarseSteps(EvenDown(Core::RoundInt(30 * (1 + 3 * ExcitationPeriod))));
    double x = SteadyStartAngle;
    double v = SteadyStartVelocity;
    SteadyAmplitude = SteadyVelAmplitude = 0;
    SteadyMaxEnergy = 0;
    RodAngle = RodAmplitude;
    for (int half = 0; half < 2; ++half) {
        for (int i = 0; i < CoarseStepsPerPeriod / 2; ++i) {
            Step(x, v, Coarse);
            SteadyAmplitude = std::max(SteadyAmplitude, std::fabs(x));
            SteadyVelAmplitude = std::max(SteadyVelAmplitude, std::fabs(v));
            SteadyMaxEnergy = std::max(SteadyMaxEnergy, float(Energy(x, v, RodAngle)));
        }
        RodAngle = -RodAngle;
    }
}

// The natural part is the deviation from the steady state: a free damped oscillation, followed for half a period.
void Model::ComputeNaturalMaxima() {
    double x = InitAngle - SteadyStartAngle;
    double v = InitAngVelocity - SteadyStartVelocity;
    NaturalMaxAngle = float(std::fabs(x));
    NaturalMaxAngVelocity = float(std::fabs(v));
    const auto k = Core::StepConstants::For(Core::TwoPi / 200);
    for (int i = 0; i < 100; ++i) {
        Core::RungeKuttaStep(x, v, k, [this](double p, double q) { return ComputeFreeAcceleration(p, q); });
        NaturalMaxAngle = std::max(NaturalMaxAngle, float(std::fabs(x)));
        NaturalMaxAngVelocity = std::max(NaturalMaxAngVelocity, float(std::fabs(v)));
    }
}

void Model::UpdateMaxAngleDeg() {
    if (StartSteady) {
        MaxAngleDeg = std::max(SteadyAmplitudeDeg, LookAheadMaxDeg);
        return;
    }
    MaxAngleDeg = float(TransientMaxAngle * 180 / Core::Pi);
    if (RodAmplitudeDeg > 0 && !UnboundedResonance) MaxAngleDeg = std::max(MaxAngleDeg, SteadyAmplitudeDeg);
    MaxAngleDeg = std::max(MaxAngleDeg, LookAheadMaxDeg);
}

void Model::SetStartSteady(bool on) {
    StartSteady = on && SteadyStartAllowed();
    LookAheadMaxDeg = 0;
    UpdateMaxAngleDeg();
}

void Model::PrecomputeMaxima(int periods) {
    SetCoarseSteps(EvenDown(Core::RoundInt(30 * (1 + 3 * ExcitationPeriod))));
    Angle = SavedAngle;
    AngVelocity = SavedAngVelocity;
    RodAngle = RodAmplitude;
    // The maxima are compared in single precision, as the views show them.
    float angle = float(std::fabs(Angle));
    float velocity = float(std::fabs(AngVelocity));
    float energy = float(Energy(Angle, AngVelocity, RodAngle));
    RunCrossedBreak = false;
    for (int p = 0; p < periods; ++p) {
        for (int half = 0; half < 2; ++half) {
            for (int i = 0; i < CoarseStepsPerPeriod / 2; ++i) {
                Step(Angle, AngVelocity, Coarse);
                angle = std::max(angle, float(std::fabs(Angle)));
                velocity = std::max(velocity, float(std::fabs(AngVelocity)));
                energy = std::max(energy, float(Energy(Angle, AngVelocity, RodAngle)));
                if (!RunCrossedBreak && std::fabs(Angle) > BreakLimit) {
                    RunCrossedBreak = true;
                    BreakAngle = float(Angle);
                    BreakAngleDeg = float(Angle * 180 / Core::Pi);
                    BreakVelocity = velocity;
                    BreakEnergy = float((Angle - RodAngle) * (Angle - RodAngle) * StiffnessCoef);
                }
            }
            RodAngle = -RodAngle;
        }
    }
    LastAhead = {.Angle = angle, .AngVelocity = velocity, .Energy = energy, .AngleDeg = float(180 / Core::Pi * angle)};
    LookAheadMaxDeg = std::max(LookAheadMaxDeg, float(LastAhead.AngleDeg));
    UpdateMaxAngleDeg();
}

const Core::LookAheadMaxima& Model::LookAhead(int periods) {
    PrecomputeMaxima(periods);
    return LastAhead;
}

Core::LookAheadMaxima Model::LookAheadFromNow(int periods) {
    return RunFromNow([&] { return LookAhead(periods); });
}

const Core::LookAheadMaxima& Model::LookAheadAtLeast(int periods, double floorDeg) {
    LookAhead(periods);
    const float floor = float(floorDeg * Core::RadPerDeg);
    if (!(LastAhead.Angle > 0)) {
        LastAhead.Angle = floor;
        LastAhead.AngleDeg = float(floorDeg);
    }
    if (!(LastAhead.AngVelocity > 0)) LastAhead.AngVelocity = floor;
    return LastAhead;
}

void Model::SetViewTiming(const Core::ViewTiming& timing) {
    ModelValues::Timing = timing;
    View = Core::StepConstants::For(timing.Step());
}

void Model::AdvanceSubframe() {
    for (int i = 0; i < ModelValues::Timing.StepsPerSubframe; ++i) {
        Step(Angle, AngVelocity, View);
        TestReversal(!StartSteady);
    }
}

void Model::AdvanceSteadyCompanion() {
    for (int i = 0; i < ModelValues::Timing.StepsPerSubframe; ++i)
        Step(SteadyCompanionAngle, SteadyCompanionVelocity, View);
}

void Model::RecordPeriod() {
    Poincare.Index = static_cast<int>(PeriodCount);
    Poincare.Advance();
    PeriodCount = Poincare.Index;
    Poincare.Put(0, Angle);
    Poincare.Put(1, AngVelocity);
}

bool Model::EndFrame() {
    ++FrameCount;
    if (FrameCount == ModelValues::Timing.FramesPerPeriod / 2) RodAngle = -RodAngle;
    if (FrameCount < ModelValues::Timing.FramesPerPeriod) return false;
    RodAngle = -RodAngle;
    FrameCount = 0;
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
        if (PastTutorBreakOnFrame()) ModelValues::Broken = true;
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
    Poincare.Index = 0;
    Angle = StartSteady ? SteadyStartAngle : InitAngle;
    AngVelocity = StartSteady ? SteadyStartVelocity : InitAngVelocity;
    SavePeriodStart();
    Reversals.Reset(Angle, AngVelocity);
    ModelValues::Broken = false;
}

void Model::Resume() {
    if (StartSteady) {
        SavedAngle = SteadyStartAngle;
        SavedAngVelocity = SteadyStartVelocity;
    }
    RodAngle = RodAmplitude;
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
        if (Decomposes(course)) StartSteadyCompanion();
    }
}

void Model::RestartFromRest() {
    Restart();
    if (RodAngle != 0) RodAngle = RodAmplitude;
    if (!StartSteady && AngVelocity == 0 && Angle != 0) Turning.Note(Angle);
}

void Model::PlaceOnSteadyStart() {
    Angle = SteadyStartAngle;
    AngVelocity = SteadyStartVelocity;
    RodAngle = 0;
    FrameCount = 0;
}

void Model::HoldRotor(double rodAngle) {
    RodAngle = rodAngle;
    Angle = AngVelocity = 0;
}

void Model::AdvanceOnePeriod() {
    SetCoarseSteps(EvenDown(Core::RoundInt(30 * (1 + 3 * ExcitationPeriod))));
    RodAngle = RodAmplitude;
    for (int half = 0; half < 2; ++half) {
        for (int i = 0; i < CoarseStepsPerPeriod / 2; ++i) {
            Step(Angle, AngVelocity, Coarse);
            TestReversal();
        }
        RodAngle = -RodAngle;
    }
    // A steady motion has one section point, its start; skipped steady periods add none.
    if (StartSteady)
        ++PeriodCount;
    else
        RecordPeriod();
}

bool Model::SkipOnePeriod() {
    AdvanceOnePeriod();
    return std::fabs(Angle) <= BreakLimit;
}

bool Model::SkipPeriods(int periods) {
    RestorePeriodStart();
    for (int p = 0; p < periods; ++p) {
        AdvanceOnePeriod();
        if (std::fabs(Angle) > BreakLimit) {
            RestorePeriodStart();
            ModelValues::Broken = true;
            return false;
        }
    }
    SavePeriodStart();
    RodAngle = 0;
    Reversals.Reset(Angle, AngVelocity);
    return true;
}

void Model::AdvancePrintSteps() {
    for (int i = 0; i < ModelValues::Timing.StepsPerSubframe; ++i) Step(Angle, AngVelocity, View);
}

void Model::AdvanceSteps(int steps, const Core::StepConstants& k) {
    for (int i = 0; i < steps; ++i) Step(Angle, AngVelocity, k);
}

} // namespace Square
