#include "Torsion/ZADAZOV1.h"

#include "Torsion/Session.h"

#include <cmath>

namespace Torsion {

using Core::Rgb;

const Core::ColorScheme Model::Scheme = [] {
    Core::ColorScheme scheme = Core::SuiteScheme();
    scheme.Dark.SpringColor = Rgb(200, 200, 200);
    scheme.Dark.KineticColor = Rgb(0, 255, 0);
    scheme.White.GridColor = Rgb(128, 128, 128);
    return scheme;
}();

// The views' time step at the start speed: 30 frames a period, 8 sub-frames a frame and 600 - 120 x the speed steps a
// sub-frame (360 at the fastest speed, 2).
constexpr Core::ViewTiming StartTiming{
    .FramesPerPeriod = 30, .SubframesPerFrame = 8, .StepsPerSubframe = 600 - 120 * StartSpeed};

Model::Model()
    : FreeRotorModel(CoarseStepsPerPeriod, StartTiming) {}

void Model::InitDefaults() {
    Session defaults;
    defaults.InitDefaults();
    Apply(defaults);
}

void Model::Apply(const Session& s) {
    TakeConditions(s.FrictionOn, s.QualityText, s.InitAngleText, s.InitVelocityText);
    TakeStartMaxima(LookAhead(1));
    ResetToStart();
}

Maxima Model::LookAhead(int periods) {
    double x = State.SavedAngle;
    double v = State.SavedAngVelocity;
    Maxima max{.Angle = float(x), .AngVelocity = float(v), .Energy = float(v * v) + float(x * x)};
    for (int p = 0; p < periods; ++p) {
        for (int i = 0; i < CoarseStepsPerPeriod; ++i) {
            Step(x, v, Coarse);
            if (std::fabs(float(x)) > std::fabs(max.Angle)) max.Angle = float(x);
            if (std::fabs(float(v)) > std::fabs(max.AngVelocity)) max.AngVelocity = float(v);
            max.Energy = std::fmax(max.Energy, float(v * v + x * x));
        }
    }
    max.AngleDeg = float(std::fabs(Core::DegPerRad * max.Angle));
    State.Angle = State.SavedAngle;
    State.AngVelocity = State.SavedAngVelocity;
    return max;
}

void Model::AdvanceSubframe() {
    for (int i = 0; i < ViewTiming_.StepsPerSubframe; ++i) {
        Step(State.Angle, State.AngVelocity, View);
        State.TestReversal(false);
    }
}

void Model::Restart() {
    State.GlideStartAngle = float(State.Angle);
    State.FrameCount = State.PeriodCount = 0;
    State.Angle = InitAngle();
    State.AngVelocity = InitAngVelocity();
    State.SavePeriodStart();
    State.Turning.Clear();
    State.Reversals.Reset(State.Angle, State.AngVelocity);
    if (State.AngVelocity == 0) State.Turning.Note(State.Angle);
}

void Model::AdvanceOnePeriod() {
    for (int i = 0; i < CoarseStepsPerPeriod; ++i) Step(State.Angle, State.AngVelocity, Coarse);
    ++State.PeriodCount;
}

void Model::SkipPeriods(int periods) {
    State.RestorePeriodStart();
    for (int p = 0; p < periods; ++p) AdvanceOnePeriod();
    State.SavePeriodStart();
    State.Reversals.Reset(State.Angle, State.AngVelocity);
}

void Model::AdvanceSteps(int steps, const Core::StepConstants& k) {
    for (int i = 0; i < steps; ++i) Step(State.Angle, State.AngVelocity, k);
}

} // namespace Torsion
