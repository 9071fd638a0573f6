#include "Torsion/ZADAZOV1.h"

#include "Common/Core/NumberLocale.h"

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

void Model::InitDefaults() {
    DecimalComma = Core::DecimalComma();
    Coarse = Core::StepConstants::For(Core::TwoPi / CoarseStepsPerPeriod);
    FrictionOn = true;
    QualityText = Core::ParameterText(18.12, "#0.0#");
    InitAngleText = Core::ParameterText(155, "##0.0");
    InitVelocityText = Core::ParameterText(0, "0.0");
    Options = {};
    Options.SpeedValue = -15;
    Options.CustomMaxAngle = float(155 * Core::RadPerDeg);
    Options.CustomMaxAngVelocity = 2.0F;
    RecomputeModel();
    Options.SkipText = " 10";
    Options.SkipPeriods = 10;
    SetViewTiming({.FramesPerPeriod = 30, .SubframesPerFrame = 8, .StepsPerSubframe = 600 + 120 * 15});
}

void Model::RecomputeModel() {
    InvQ = FrictionOn ? 1 / Core::TextValue(QualityText) : 0;
    DampingCoef = InvQ;
    InitAngle = Core::RadPerDeg * Core::TextValue(InitAngleText);
    InitAngVelocity = Core::TextValue(InitVelocityText);
    SavedAngle = InitAngle;
    SavedAngVelocity = InitAngVelocity;
    ComputeMaxima();
    FrameCount = 0;
    Angle = SavedAngle = InitAngle;
    AngVelocity = SavedAngVelocity = InitAngVelocity;
    Reversals.Reset(Angle, AngVelocity);
}

void Model::PrecomputeMaxima(int periods) {
    double x = SavedAngle;
    double v = SavedAngVelocity;
    RunMaxAngle = float(x);
    RunMaxAngVelocity = float(v);
    RunMaxEnergy = float(v * v) + float(x * x);
    for (int p = 0; p < periods; ++p) {
        for (int i = 0; i < CoarseStepsPerPeriod; ++i) {
            StepCoarse(x, v);
            if (std::fabs(float(x)) > std::fabs(RunMaxAngle)) RunMaxAngle = float(x);
            if (std::fabs(float(v)) > std::fabs(RunMaxAngVelocity)) RunMaxAngVelocity = float(v);
            RunMaxEnergy = std::fmax(RunMaxEnergy, float(v * v + x * x));
        }
    }
    AxisMaxAngleDeg = float(std::fabs(Core::DegPerRad * RunMaxAngle));
    Angle = SavedAngle;
    AngVelocity = SavedAngVelocity;
}

void Model::ComputeMaxima() {
    PrecomputeMaxima(1);
    MaxAngle = RunMaxAngle;
    MaxAngVelocity = RunMaxAngVelocity;
    if (std::fabs(InitAngle) > std::fabs(MaxAngle)) MaxAngle = float(InitAngle);
    if (std::fabs(InitAngVelocity) > std::fabs(MaxAngVelocity)) MaxAngVelocity = float(InitAngVelocity);
    MaxAngleDeg = float(MaxAngle * Core::DegPerRad);
}

void Model::SetViewTiming(const Core::ViewTiming& timing) {
    Timing = timing;
    View = Core::StepConstants::For(timing.Step());
}

void Model::AdvanceSubframe() {
    for (int i = 0; i < Timing.StepsPerSubframe; ++i) {
        Step(Angle, AngVelocity, View);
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
    FrameCount = PeriodCount = 0;
    Angle = InitAngle;
    AngVelocity = InitAngVelocity;
    SavePeriodStart();
    Turning.Clear();
    Reversals.Reset(Angle, AngVelocity);
    if (AngVelocity == 0) Turning.Note(Angle);
}

void Model::AdvanceOnePeriod() {
    for (int i = 0; i < CoarseStepsPerPeriod; ++i) StepCoarse(Angle, AngVelocity);
    ++PeriodCount;
}

void Model::SkipPeriods(int periods) {
    RestorePeriodStart();
    for (int p = 0; p < periods; ++p) AdvanceOnePeriod();
    SavePeriodStart();
    Reversals.Reset(Angle, AngVelocity);
}

void Model::AdvancePrintSteps() {
    for (int i = 0; i < Timing.StepsPerSubframe; ++i) Step(Angle, AngVelocity, View);
}

void Model::SetColorScheme() {
    Colors = Scheme.Pick(Options.DarkBackground);
}

} // namespace Torsion
