#include "Dry/ZOD1.h"

#include "Common/Core/NumberLocale.h"

#include <cmath>

namespace Dry {

using Core::Rgb;

const Core::ColorScheme Model::Scheme = [] {
    Core::ColorScheme scheme = Core::SuiteScheme();
    scheme.Dark.SpringColor = Rgb(200, 200, 200);
    return scheme;
}();

void Model::InitDefaults() {
    DecimalComma = Core::DecimalComma();
    Coarse = Core::StepConstants::For(Core::TwoPi / CoarseStepsPerPeriod);
    StopVelocity = 0.001;
    FrictionOn = false;
    DeadZoneText = Core::ParameterText(15, "00.0");
    QualityText = Core::ParameterText(18.12, "00.00");
    InitAngleText = Core::ParameterText(155, "000.0");
    InitVelocityText = Core::ParameterText(0, "0.0");
    Options = {};
    Options.SpeedValue = -15;
    RecomputeModel();
    Options.CustomMaxAngle = float(Core::RadPerDeg * Core::TextValue(Core::ParameterText(155, "000")));
    Options.CustomMaxAngVelocity = 2.0F;
    Options.SkipText = " 4";
    Options.SkipPeriods = 4;
    SetViewTiming({.FramesPerPeriod = 30 + 10 * 15, .SubframesPerFrame = 16, .StepsPerSubframe = 4});
}

void Model::RecomputeModel() {
    DeadZone = Core::TextValue(DeadZoneText) * Core::RadPerDeg;
    InvQ = FrictionOn ? 1 / Core::TextValue(QualityText) : 0;
    DampingCoef = InvQ;
    InitAngle = Core::RadPerDeg * Core::TextValue(InitAngleText);
    InitAngVelocity = Core::TextValue(InitVelocityText);
    SavedAngle = InitAngle;
    SavedAngVelocity = InitAngVelocity;
    PrecomputeMaxima(1);
    MaxAngle = std::fabs(InitAngle) > std::fabs(RunMaxAngle) ? float(InitAngle) : RunMaxAngle;
    MaxAngVelocity =
        std::fabs(InitAngVelocity) > std::fabs(RunMaxAngVelocity) ? float(InitAngVelocity) : RunMaxAngVelocity;
    MaxAngleDeg = float(MaxAngle * Core::DegPerRad);
    Stopped = false;
    FrameCount = 0;
    Angle = SavedAngle = InitAngle;
    AngVelocity = SavedAngVelocity = InitAngVelocity;
    Reversals.Reset(Angle, AngVelocity);
}

void Model::StepCoarse() {
    if ((std::fabs(Angle) < DeadZone && std::fabs(AngVelocity) < StopVelocity) ||
        StopsWithin(Angle, AngVelocity, Coarse.Step)) {
        CoarseStopped = true;
        AngVelocity = 0;
    }
    if (CoarseStopped) return;
    Step(Angle, AngVelocity, Coarse);
}

void Model::AdvanceOnePeriod() {
    CoarseStopped = false;
    for (int i = 0; i < CoarseStepsPerPeriod && !CoarseStopped; ++i) StepCoarse();
    ++PeriodCount;
}

void Model::PrecomputeMaxima(int periods) {
    CoarseStopped = false;
    Angle = SavedAngle;
    AngVelocity = SavedAngVelocity;
    RunMaxAngle = float(Angle);
    RunMaxAngVelocity = float(AngVelocity);
    RunMaxEnergy = float(AngVelocity * AngVelocity) + float(Angle * Angle);
    for (int p = 0; p < periods && !CoarseStopped; ++p) {
        for (int i = 0; i < CoarseStepsPerPeriod && !CoarseStopped; ++i) {
            StepCoarse();
            if (std::fabs(float(Angle)) > std::fabs(RunMaxAngle)) RunMaxAngle = float(Angle);
            if (std::fabs(float(AngVelocity)) > std::fabs(RunMaxAngVelocity)) RunMaxAngVelocity = float(AngVelocity);
            RunMaxEnergy = std::fmax(RunMaxEnergy, float(AngVelocity * AngVelocity + Angle * Angle));
        }
    }
    AxisMaxAngleDeg = float(std::fabs(Core::DegPerRad * RunMaxAngle));
}

void Model::SetViewTiming(const Core::ViewTiming& timing) {
    Timing = timing;
    View = Core::StepConstants::For(timing.Step());
}

// One view step under the stop rule; true when the rotor has just stopped.
bool Model::ViewStep() {
    if (!StopsWithin(Angle, AngVelocity, View.Step)) {
        Step(Angle, AngVelocity, View);
        if (!(std::fabs(Angle) <= DeadZone && std::fabs(AngVelocity) < StopVelocity)) return false;
    }
    Stopped = true;
    AngVelocity = 0;
    return true;
}

void Model::AdvanceSubframe() {
    for (int i = 0; i < Timing.StepsPerSubframe && !Stopped; ++i) {
        if (ViewStep()) {
            Turning.Note(Angle);
            break;
        }
        TestReversal(false);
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
    Turning.Clear();
    Stopped = false;
    FrameCount = PeriodCount = 0;
    Angle = InitAngle;
    AngVelocity = InitAngVelocity;
    SavePeriodStart();
    Reversals.Reset(Angle, AngVelocity);
    if (AngVelocity == 0) Turning.NoteRest(Angle);
}

void Model::SkipPeriods(int periods) {
    RestorePeriodStart();
    for (int p = 0; p < periods; ++p) AdvanceOnePeriod();
    SavePeriodStart();
    EndSkip();
    Reversals.Reset(Angle, AngVelocity);
}

void Model::EndSkip() {
    Stopped = CoarseStopped;
    if (Stopped) Turning.Note(Angle);
}

void Model::AdvancePrintSteps() {
    for (int i = 0; i < Timing.StepsPerSubframe && !Stopped; ++i) ViewStep();
}

void Model::SetColorScheme() {
    Colors = Scheme.Pick(Options.DarkBackground);
}

} // namespace Dry
