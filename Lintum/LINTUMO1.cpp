#include "Lintum/LINTUMO1.h"

#include "Common/Core/NumberLocale.h"
#include "Common/Lab/Parametric/ParametricTiming.h"
#include "Lintum/Session.h"

#include <algorithm>
#include <cmath>

namespace Lintum {

using Core::Rgb;

const Core::ColorScheme Model::Scheme = [] {
    Core::ColorScheme scheme = Core::SuiteScheme();
    scheme.Dark.PhaseColor = Rgb(255, 255, 0);
    scheme.White.GridColor = Rgb(140, 140, 140);
    scheme.White.TotalEnergyColor = Rgb(255, 0, 255);
    // The Poincaré sections.
    scheme.Dark.PoincareColor = Rgb(255, 255, 255);
    scheme.White.PoincareColor = Rgb(0, 0, 0);
    return scheme;
}();

// The views' time step at the start speed: 60 frames a modulation period, 4 sub-frames a frame and 60 (9 - 4 x the
// speed) steps a sub-frame.
constexpr Core::ViewTiming StartTiming = Lab::ParametricTiming(60, 4, 60, StartSpeed);

void Model::InitDefaults(const Session& s) {
    Apply(s);
    SetViewTiming(StartTiming);
}

void Model::Apply(const Session& s) {
    K.Depth = 0.01 * Core::TextValue(s.DepthText);
    K.ExcitationPeriod = Core::TextValue(s.ExcitationPeriodText);
    K.ExcitationFrequency = 1 / K.ExcitationPeriod;
    K.InvQ = s.FrictionOn ? 1 / Core::TextValue(s.QualityText) : 0;
    K.DampingCoef = K.InvQ / K.ExcitationFrequency;
    K.WeightsScale = float(0.85 / (1 + K.Depth));
    K.StiffnessCoef = 1 / (K.ExcitationFrequency * K.ExcitationFrequency);
    SetInitialConditions(s);
    Ring.Clear();
    BrokenFlag = Steady = false;
    ZeroCounters();
    StartPeriodAt(K.InitAngle, K.InitAngVelocity);
    Ring.Put(0, Angle);
    Ring.Put(1, AngVelocity);
    SavePeriodStart();
    Reversals.Reset(Angle, AngVelocity);
    const int coarseSteps = Core::RoundToInt(40 * (1 + 3 / K.ExcitationFrequency));
    Coarse = Subdivide(Core::TwoPi / coarseSteps);
    View = Subdivide(FrameTiming.Step());
}

void Model::SetInitialConditions(const Session& s) {
    K.InitAngle = Core::Pi / 180 * Core::TextValue(s.InitAngleText);
    K.InitAngVelocity = Core::TextValue(s.InitVelocityText) / K.ExcitationFrequency;
}

SubdividedStep Model::Subdivide(double h) const {
    const double inside = 1 - K.Depth;
    const double rate = std::max(K.ExcitationPeriod / inside, K.DampingCoef / (inside * inside));
    const int count = std::max(1, static_cast<int>(std::ceil(h * rate / MaxPhasePerStep)));
    return {Core::StepConstants::For(h / count), count};
}

void Model::Step(const SubdividedStep& step) {
    const Core::StepConstants& k = step.Part;
    double angle = Angle, momentum = Momentum, phase = ModPhase, ratio = Ratio, u = Distance;
    const double stiffness = K.StiffnessCoef, damping = K.DampingCoef, depth = K.Depth;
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
    Momentum = momentum;
    ModPhase = phase;
    Distance = u;
    Ratio = ratio;
    AngVelocity = momentum / ratio;
}

void Model::StartPeriodAt(double angle, double velocity) {
    Angle = angle;
    AngVelocity = Momentum = velocity;
    Distance = Ratio = 1;
    ModPhase = 0;
}

Core::LookAheadMaxima Model::RunLookAhead(int periods, bool capped) {
    const int steps = Core::RoundToInt(40 * (1 + 3 / K.ExcitationFrequency));
    Coarse = Subdivide(Core::TwoPi / steps);
    StartPeriodAt(SavedAngle, SavedAngVelocity);
    Core::LookAheadMaxima& r = Maxima;
    r.Angle = std::fabs(Angle);
    r.AngVelocity = std::fabs(AngVelocity);
    r.Energy = KineticEnergy() + PotentialEnergy();
    for (int p = 0; p < periods; ++p) {
        for (int i = 0; i < steps; ++i) {
            Step(Coarse);
            r.Angle = std::max(r.Angle, std::fabs(Angle));
            r.AngVelocity = std::max(r.AngVelocity, std::fabs(AngVelocity));
            r.Energy = std::max(r.Energy, KineticEnergy() + PotentialEnergy());
            if (capped && r.Angle > BreakLimit) {
                p = periods;
                break;
            }
        }
    }
    r.AngleDeg = Core::DegPerRad * r.Angle;
    StartPeriodAt(SavedAngle, SavedAngVelocity);
    return r;
}

Core::LookAheadMaxima Model::LookAheadFrom(double angle, double velocity, int periods) {
    SavedAngle = angle;
    SavedAngVelocity = velocity;
    return LookAhead(periods);
}

void Model::SetViewTiming(const Core::ViewTiming& timing) {
    FrameTiming = timing;
    View = Subdivide(timing.Step());
}

void Model::AdvanceSubframe() {
    for (int i = 0; i < FrameTiming.StepsPerSubframe; ++i) {
        Step(View);
        TestReversal();
    }
}

void Model::RecordPeriod() {
    Ring.Advance();
    Ring.Put(0, Angle);
    Ring.Put(1, AngVelocity);
}

bool Model::RepeatsPeriodStart(double angle, double velocity, double startAngle, double startVelocity) {
    const double a = std::fabs(angle), w = std::fabs(velocity);
    return float(std::fabs(a - std::fabs(startAngle)) / (a + 0.1)) < SteadyTolerance &&
           float(std::fabs(w - std::fabs(startVelocity)) / (w + 0.1)) < SteadyTolerance;
}

bool Model::EndFrame(Course course) {
    if (++FrameCount < FrameTiming.FramesPerPeriod) return false;
    FrameCount = 0;
    ++PeriodCount;
    StartPeriodAt(Angle, AngVelocity); // u is back to 1 at a whole period
    // The steady test compares the period's end with the checkpoint of its start, before it is replaced.
    if (course == Course::TestingSteadiness && RepeatsPeriodStart(Angle, AngVelocity, SavedAngle, SavedAngVelocity))
        MarkSteady();
    SavePeriodStart();
    RecordPeriod();
    return true;
}

void Model::Restart(Course /*course*/) {
    GlideStartAngle = float(Angle);
    ZeroCounters();
    Turning.Clear();
    Ring.Index = 0;
    BrokenFlag = false;
    StartPeriodAt(K.InitAngle, K.InitAngVelocity);
    SavePeriodStart();
    Reversals.Reset(Angle, AngVelocity);
    NoteRestingStart();
}

void Model::NoteRestingStart() {
    if (K.InitAngVelocity == 0 && K.InitAngle != 0) Turning.Note(K.InitAngle);
}

void Model::NoteIfAtRest() {
    if (AngVelocity == 0 && Angle != 0) Turning.Note(Angle);
}

void Model::BackToPeriodStart() {
    RestorePeriodStart();
    StartPeriodAt(SavedAngle, SavedAngVelocity);
}

void Model::Resume(Course course) {
    BackToPeriodStart();
    Turning.Clear();
    if (course == Course::NotingRestOnReturn && PeriodCount == 0) NoteRestingStart();
}

void Model::ResumeFromHere() {
    SavedAngle = Angle;
    SavedAngVelocity = AngVelocity;
    BackToPeriodStart();
}

void Model::StartReplay(double angle, double velocity) {
    StartPeriodAt(angle, velocity);
    FrameCount = 0;
}

bool Model::EndReplayFrame() {
    if (++FrameCount < FrameTiming.FramesPerPeriod) return false;
    FrameCount = 0;
    ++PeriodCount;
    return true;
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

bool Model::SkipOnePeriod(Course course) {
    AdvanceOnePeriod();
    if (PastBreakOnFrame()) {
        if (course == Course::TestingSteadiness) BackToPeriodStart();
        return false;
    }
    SavePeriodStart();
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

void Model::AdvancePrintSteps() {
    for (int i = 0; i < FrameTiming.StepsPerSubframe; ++i) Step(View);
}

Core::CycleSamples Model::SampleCycle(double angle, double velocity, int steps) const {
    Model m = *this;
    m.StartPeriodAt(angle, velocity);
    const SubdividedStep step = m.Subdivide(2 * Core::TwoPi / steps);
    Core::CycleSamples c;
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

} // namespace Lintum
