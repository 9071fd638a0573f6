#include "Dry/ZOD1.h"

#include "Dry/Session.h"

#include <cmath>

namespace Dry {

using Core::Rgb;

const Core::ColorScheme Model::Scheme = [] {
    Core::ColorScheme scheme = Core::SuiteScheme();
    scheme.Dark.SpringColor = Rgb(200, 200, 200);
    return scheme;
}();

// The views' time step at the start speed: 30 - 10 x the speed frames a period (10 at the fastest speed, 2), 16
// sub-frames a frame and 4 steps a sub-frame.
constexpr Core::ViewTiming StartTiming{
    .FramesPerPeriod = 30 - 10 * StartSpeed, .SubframesPerFrame = 16, .StepsPerSubframe = 4};

Model::Model()
    : FreeRotorModel(CoarseStepsPerPeriod, StartTiming) {}

void Model::InitDefaults() {
    Session defaults;
    defaults.InitDefaults();
    Apply(defaults);
}

void Model::Apply(const Session& s) {
    DeadZone_ = Core::TextValue(s.DeadZoneText) * Core::RadPerDeg;
    TakeConditions(s.FrictionOn, s.QualityText, s.InitAngleText, s.InitVelocityText);
    TakeStartMaxima(LookAhead(1));
    Stopped_ = false;
    ResetToStart();
}

void Model::StepCoarse() {
    double& x = State.Angle;
    double& v = State.AngVelocity;
    if ((std::fabs(x) < DeadZone_ && std::fabs(v) < StopVelocity) || StopsWithin(x, v, Coarse.Step)) {
        CoarseStopped = true;
        v = 0;
    }
    if (CoarseStopped) return;
    Step(x, v, Coarse);
}

void Model::AdvanceOnePeriod() {
    CoarseStopped = false;
    for (int i = 0; i < CoarseStepsPerPeriod && !CoarseStopped; ++i) StepCoarse();
    ++State.PeriodCount;
}

Maxima Model::LookAhead(int periods) {
    CoarseStopped = false;
    const double& x = State.Angle;
    const double& v = State.AngVelocity;
    State.Angle = State.SavedAngle;
    State.AngVelocity = State.SavedAngVelocity;
    Maxima max{.Angle = float(x), .AngVelocity = float(v), .Energy = float(v * v) + float(x * x)};
    for (int p = 0; p < periods && !CoarseStopped; ++p) {
        for (int i = 0; i < CoarseStepsPerPeriod && !CoarseStopped; ++i) {
            StepCoarse();
            if (std::fabs(float(x)) > std::fabs(max.Angle)) max.Angle = float(x);
            if (std::fabs(float(v)) > std::fabs(max.AngVelocity)) max.AngVelocity = float(v);
            max.Energy = std::fmax(max.Energy, float(v * v + x * x));
        }
    }
    max.AngleDeg = float(std::fabs(Core::DegPerRad * max.Angle));
    return max;
}

// One view step under the stop rule; true when the rotor has just stopped.
bool Model::ViewStep() {
    double& x = State.Angle;
    double& v = State.AngVelocity;
    if (!StopsWithin(x, v, View.Step)) {
        Step(x, v, View);
        if (!(std::fabs(x) <= DeadZone_ && std::fabs(v) < StopVelocity)) return false;
    }
    Stopped_ = true;
    v = 0;
    return true;
}

void Model::AdvanceSubframe() {
    for (int i = 0; i < ViewTiming_.StepsPerSubframe && !Stopped_; ++i) {
        if (ViewStep()) {
            State.Turning.Note(State.Angle);
            break;
        }
        State.TestReversal(false);
    }
}

void Model::Restart() {
    State.GlideStartAngle = float(State.Angle);
    State.Turning.Clear();
    Stopped_ = false;
    State.FrameCount = State.PeriodCount = 0;
    State.Angle = InitAngle();
    State.AngVelocity = InitAngVelocity();
    State.SavePeriodStart();
    State.Reversals.Reset(State.Angle, State.AngVelocity);
    if (State.AngVelocity == 0) State.Turning.NoteRest(State.Angle);
}

void Model::SkipPeriods(int periods) {
    State.RestorePeriodStart();
    for (int p = 0; p < periods; ++p) AdvanceOnePeriod();
    State.SavePeriodStart();
    KeepRestOfSkip();
    State.Reversals.Reset(State.Angle, State.AngVelocity);
}

void Model::KeepRestOfSkip() {
    Stopped_ = CoarseStopped;
    if (Stopped_) State.Turning.Note(State.Angle);
}

void Model::AdvancePrintSteps() {
    for (int i = 0; i < ViewTiming_.StepsPerSubframe && !Stopped_; ++i) ViewStep();
}

void Model::PlaceAtRest(double angle, Lab::MotionKey) {
    State.Angle = State.SavedAngle = angle;
    State.AngVelocity = State.SavedAngVelocity = 0;
    State.Turning.Clear();
    State.Turning.NoteRest(angle);
}

} // namespace Dry
