#include "Gorvel/GORVEL1.h"

#include "Common/Core/NumberLocale.h"
#include "Common/Lab/Parametric/ParametricTiming.h"
#include "Gorvel/Session.h"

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

// The views' time step at the start speed, the physical system's: 30 frames a modulation period, 4 sub-frames a frame
// and 60 (9 - 4 x the speed) steps a sub-frame.
constexpr Core::ViewTiming StartTiming = Lab::ParametricTiming(30, 4, 60, StartSpeed);

void Model::InitDefaults(const Session& s) {
    Apply(s);
    SetViewTiming(StartTiming);
}

void Model::Apply(const Session& s) {
    BrokenFlag = false;
    const double m = K.Depth = Core::TextValue(s.DepthText) * 0.01;
    const double t = K.ExcitationPeriod = Core::TextValue(s.ExcitationPeriodText);
    K.InvOnePlusDepth = 1 / (1 + m);
    K.InvOneMinusDepth = 1 / (1 - m);
    const double a = std::sqrt(1 + m);
    const double b = std::sqrt(1 - m);
    K.WeightRadiusRatio = float(b / a);
    K.NaturalFreqLarge = 1 / a;
    K.NaturalFreqSmall = 1 / b;
    K.NaturalFreqMean = (K.NaturalFreqLarge + K.NaturalFreqSmall) / 2;
    K.NaturalFreqDiff = K.NaturalFreqSmall - K.NaturalFreqLarge;
    K.SqrtMean = (a + b) / 2;
    K.BoundaryCoef = (a - b) / (a + b);
    K.ExcitationFrequency = 1 / t;
    K.DampingCoef = s.FrictionOn ? (1 / Core::TextValue(s.QualityText)) / K.ExcitationFrequency : 0;
    K.StiffnessCoef = 1 / K.ExcitationFrequency / K.ExcitationFrequency;
    SetInitialConditions(s);
    Ring.Clear();
    ZeroCounters();
    Angle = SavedAngle = K.InitAngle;
    AngVelocity = SavedAngVelocity = K.InitAngVelocity;
    Weights = Inertia::Large;
    InverseJ = K.InvOnePlusDepth;
    Reversals.Reset(Angle, AngVelocity);
    Periodic = Steady = false;
}

void Model::ApplyPeriodicCase(const Session& s, int lookAheadPeriods) {
    Apply(s);
    LookAheadCapped(lookAheadPeriods);
    Periodic = true;
}

void Model::SetInitialConditions(const Session& s) {
    K.InitAngle = Core::TextValue(s.InitAngleText) * Core::RadPerDeg;
    K.InitAngVelocity = Core::TextValue(s.InitVelocityText) / K.ExcitationFrequency;
}

void Model::SetInertia(Inertia to) {
    if (to == Weights) return;
    Weights = to;
    if (to == Inertia::Small) {
        InverseJ = K.InvOneMinusDepth;
        AngVelocity = AngVelocity * K.InvOneMinusDepth / K.InvOnePlusDepth;
    } else {
        InverseJ = K.InvOnePlusDepth;
        AngVelocity = AngVelocity * K.InvOnePlusDepth / K.InvOneMinusDepth;
    }
}

// A timed switch writes its record: the angle, the velocity before and the velocity after.
void Model::SwitchRecorded(Inertia to, RecordChannel angleChannel) {
    Ring.Put(angleChannel, Angle);
    Ring.Put(angleChannel + 1, AngVelocity);
    SetInertia(to);
    Ring.Put(angleChannel + 2, AngVelocity);
}

void Model::SetCoarseSteps() {
    CoarsePerHalf = Core::RoundToInt(20 * (1 + 3 / K.ExcitationFrequency));
    Coarse = Core::StepConstants::For(Core::Pi / CoarsePerHalf);
}

Core::LookAheadMaxima Model::RunLookAhead(int periods, bool capped) {
    SetCoarseSteps();
    Angle = SavedAngle;
    AngVelocity = SavedAngVelocity;
    Weights = Inertia::Large;
    InverseJ = K.InvOnePlusDepth;
    Core::LookAheadMaxima& r = Maxima;
    r.Angle = std::fabs(SavedAngle);
    r.AngVelocity = std::fabs(SavedAngVelocity);
    r.Energy = KineticEnergy(AngVelocity) + PotentialEnergy(Angle);
    for (int p = 0; p < periods; ++p) {
        for (int half = 0; half < 2; ++half) {
            for (int i = 0; i < CoarsePerHalf; ++i) {
                Step(Angle, AngVelocity, Coarse);
                r.Angle = std::max(r.Angle, std::fabs(Angle));
                r.AngVelocity = std::max(r.AngVelocity, std::fabs(AngVelocity));
                r.Energy = std::max(r.Energy, KineticEnergy(AngVelocity) + PotentialEnergy(Angle));
                if (capped && r.Angle > BreakLimit) {
                    r.AngleDeg = Core::DegPerRad * r.Angle;
                    return r;
                }
            }
            ToggleInertia();
        }
    }
    r.AngleDeg = Core::DegPerRad * r.Angle;
    return r;
}

Core::LookAheadMaxima Model::LookAheadFrom(double angle, double velocity, int periods) {
    SavedAngle = angle;
    SavedAngVelocity = velocity;
    return LookAhead(periods);
}

void Model::SetViewTiming(const Core::ViewTiming& timing) {
    FrameTiming = timing;
    View = Core::StepConstants::For(timing.Step());
}

void Model::AdvanceSubframe() {
    for (int i = 0; i < FrameTiming.StepsPerSubframe; ++i) {
        Step(Angle, AngVelocity, View);
        TestReversal();
    }
}

bool Model::EndFrame(bool manual, Course course) {
    ++FrameCount;
    if (FrameCount == FrameTiming.FramesPerPeriod / 2 && !manual) SwitchRecorded(Inertia::Small, HalfPeriodAngles);
    if (FrameCount < FrameTiming.FramesPerPeriod) return false;
    FrameCount = 0;
    if (!manual) {
        SwitchRecorded(Inertia::Large, PoincareAngles);
        Ring.Advance();
    }
    ++PeriodCount;
    SavePeriodStart();
    if (course == Course::KeepingWeights) KeptWeights = Weights;
    if (course == Course::TestingPeriodicity && !manual) TestPeriodicity();
    return true;
}

void Model::Restart(Course course) {
    GlideStartAngle = float(Angle);
    ZeroCounters();
    Turning.Clear();
    Ring.Index = 0;
    BrokenFlag = false;
    Angle = K.InitAngle;
    AngVelocity = K.InitAngVelocity;
    Weights = Inertia::Large;
    InverseJ = K.InvOnePlusDepth;
    SavePeriodStart();
    Reversals.Reset(Angle, AngVelocity);
    NoteRestingStart();
    if (course == Course::KeepingWeights) KeptWeights = WeightsAtStart;
    if (course == Course::TestingPeriodicity) ForgetPeriodicity();
}

void Model::NoteRestingStart() {
    if (K.InitAngVelocity == 0 && K.InitAngle != 0) Turning.Note(K.InitAngle);
}

void Model::NoteIfAtRest() {
    if (AngVelocity == 0 && Angle != 0) Turning.Note(Angle);
}

void Model::BackToPeriodStart(Inertia at) {
    RestorePeriodStart();
    Weights = Inertia::Large;
    InverseJ = K.InvOnePlusDepth;
    if (at == Inertia::Small) {
        Weights = Inertia::Small;
        InverseJ = K.InvOneMinusDepth;
    }
}

void Model::Resume(Course course) {
    BackToPeriodStart(course);
    Turning.Clear();
    if (course == Course::KeepingWeights && PeriodCount == 0) NoteRestingStart();
}

void Model::StartReplay(double angle, double velocity) {
    Angle = angle;
    AngVelocity = velocity;
    Weights = Inertia::Large;
    InverseJ = K.InvOnePlusDepth;
    FrameCount = 0;
    ReplaySubframe = 0;
}

void Model::AdvanceReplaySubframe() {
    AdvanceSubframe();
    const int period = FrameTiming.FramesPerPeriod * FrameTiming.SubframesPerFrame;
    ++ReplaySubframe;
    if (ReplaySubframe == period / 2) SetInertia(Inertia::Small);
    if (ReplaySubframe >= period) {
        ReplaySubframe = 0;
        SetInertia(Inertia::Large);
    }
}

bool Model::EndReplayFrame() {
    if (++FrameCount < FrameTiming.FramesPerPeriod) return false;
    FrameCount = 0;
    ++PeriodCount;
    return true;
}

void Model::AdvanceOnePeriod() {
    SetCoarseSteps();
    Weights = Inertia::Large;
    InverseJ = K.InvOnePlusDepth;
    for (int half = 0; half < 2; ++half) {
        for (int i = 0; i < CoarsePerHalf; ++i) {
            Step(Angle, AngVelocity, Coarse);
            TestReversal();
        }
        if (half == 0) SwitchRecorded(Inertia::Small, HalfPeriodAngles);
    }
    SwitchRecorded(Inertia::Large, PoincareAngles);
    Ring.Advance();
    ++PeriodCount;
}

bool Model::SkipOnePeriod(Course course) {
    SetInertia(WeightsAtStart);
    AdvanceOnePeriod();
    if (PastBreakOnFrame()) return false;
    SavePeriodStart();
    if (course == Course::KeepingWeights) KeptWeights = WeightsAtStart;
    return true;
}

bool Model::SkipPeriods(int periods) {
    BackToPeriodStart();
    for (int p = 0; p < periods; ++p) {
        AdvanceOnePeriod();
        if (PastBreakOnFrame()) {
            BackToPeriodStart();
            BrokenFlag = true;
            return false;
        }
    }
    SavePeriodStart();
    Reversals.Reset(Angle, AngVelocity);
    return true;
}

bool Model::Repeats(double angle, double velocity, double refAngle, double refVelocity, float tolerance) const {
    const double k = K.StiffnessCoef;
    const double size = std::sqrt(k * refAngle * refAngle + refVelocity * refVelocity);
    if (!(size > 0)) return false;
    const double da = angle - refAngle, dv = velocity - refVelocity;
    return float(std::sqrt(k * da * da + dv * dv) / size) < tolerance;
}

bool Model::TestPeriodicity(float tolerance) {
    if (Periodic || Steady) return true;
    const int i = (Ring.Index + Ring.Length - 1) % Ring.Length;
    if (i < 5) {
        const double a0 = K.InitAngle, v0 = K.InitAngVelocity;
        if ((Core::RoundToInt(a0) != 0 || Core::RoundToInt(v0) != 0) &&
            (Repeats(Angle, AngVelocity, a0, v0, tolerance) || Repeats(Angle, AngVelocity, -a0, -v0, tolerance)))
            Periodic = true;
    } else if (Repeats(Ring.At(PoincareAngles, i), Ring.At(PoincareVelocitiesAfter, i), Ring.At(PoincareAngles, i - 2),
                       Ring.At(PoincareVelocitiesAfter, i - 2), tolerance)) {
        Steady = true;
    }
    return Periodic || Steady;
}

void Model::AdvancePrintSteps() {
    for (int i = 0; i < FrameTiming.StepsPerSubframe; ++i) Step(Angle, AngVelocity, View);
}

Core::CycleSamples Model::SampleCycle(double angle, double velocity, int stepsPerHalf) const {
    const Core::StepConstants k = Core::StepConstants::For(Core::Pi / stepsPerHalf);
    Core::CycleSamples c;
    c.Angles.reserve(4 * stepsPerHalf + 1);
    c.Velocities.reserve(4 * stepsPerHalf + 1);
    c.Angles.push_back(angle);
    c.Velocities.push_back(velocity);
    bool out = true;
    for (int half = 0; half < 4; ++half) {
        const double inverse = out ? K.InvOnePlusDepth : K.InvOneMinusDepth;
        const auto acceleration = [&](double x, double v) {
            return (-K.StiffnessCoef * x - K.DampingCoef * v) * inverse;
        };
        for (int i = 0; i < stepsPerHalf; ++i) {
            Core::RungeKuttaStep(angle, velocity, k, acceleration);
            c.Angles.push_back(angle);
            c.Velocities.push_back(velocity);
        }
        // The angular momentum is kept across the switch.
        velocity *= out ? K.InvOneMinusDepth / K.InvOnePlusDepth : K.InvOnePlusDepth / K.InvOneMinusDepth;
        out = !out;
    }
    return c;
}

} // namespace Gorvel
