#include "Tests/Lab/FakeModel.h"

#include "Common/Core/ModelBasics.h"

#include <cmath>

namespace LabTest {

namespace {

Core::Palette SchemeOn(Core::Color back, Core::Color lines) {
    Core::Palette p;
    p.DialBackColor = p.PlotBackColor = back;
    p.RotorColor = p.SpringColor = p.HubColor = p.MajorTickColor = p.MinorTickColor = lines;
    p.RotorFillColor1 = Core::Rgb(0, 128, 255);
    p.RotorFillColor2 = Core::Rgb(0, 64, 128);
    p.InitMarkColor = Core::Rgb(0, 255, 0);
    p.AngleColor = Core::Rgb(255, 0, 0);
    p.VelocityColor = Core::Rgb(0, 0, 255);
    p.CursorColor = p.PhaseColor = Core::Rgb(255, 255, 0);
    p.PotentialColor = Core::Rgb(0, 160, 0);
    p.KineticColor = Core::Rgb(255, 0, 255);
    p.TotalEnergyColor = Core::Rgb(0, 255, 255);
    p.AxisColor = p.GridColor = lines;
    return p;
}

} // namespace

const Core::ColorScheme FakeSession::Scheme = {.Dark = SchemeOn(Core::Rgb(0, 0, 0), Core::Rgb(255, 255, 255)),
                                               .White = SchemeOn(Core::Rgb(255, 255, 255), Core::Rgb(0, 0, 0))};

FakeSession::FakeSession()
    : Session(Scheme) {
    Options.SpeedValue = -15;
    SetColorScheme();
}

FakeModel::FakeModel(const FakeSession& session)
    : S(session) {
    Apply();
}

void FakeModel::Apply() {
    Angle0 = Core::RadPerDeg * Core::TextValue(S.InitAngleText);
    Velocity0 = Core::TextValue(S.InitVelocityText);
    PerPeriod = S.FrictionOn ? DecayWithFriction : 1;
    Limit = S.BreakAfter;
    IsBroken = false;
    RestartMotion();
}

int FakeModel::TimerInterval(bool scrolled) const {
    return (scrolled ? 3 : 5) - S.Options.SpeedValue;
}

void FakeModel::AdvanceSubframe() {
    ++Subframes;
    Since += Core::TwoPi / (ViewTiming.FramesPerPeriod * ViewTiming.SubframesPerFrame);
    const double g = Rate();
    const double a = From.Angle, v = From.Velocity, b = v + g * a;
    const double e = std::exp(-g * Since);
    Now.Angle = e * (a * std::cos(Since) + b * std::sin(Since));
    Now.AngVelocity = e * (v * std::cos(Since) - (a + g * b) * std::sin(Since));
    Now.TestReversal();
}

double FakeModel::Rate() const {
    return -std::log(PerPeriod) / Core::TwoPi;
}

FakeModel::Maxima FakeModel::LookAhead() const {
    const double g = Rate();
    const double a = Now.SavedAngle, v = Now.SavedAngVelocity, b = v + g * a;
    return {.Angle = std::hypot(a, b), .Velocity = std::hypot(v, a + g * b)};
}

double FakeModel::PotentialEnergy(double angle) const {
    const double g = Rate();
    return (1 + g * g) * angle * angle;
}

double FakeModel::KineticEnergy(double velocity) const {
    return velocity * velocity;
}

void FakeModel::JumpVelocity(double factor) {
    Now.AngVelocity *= factor;
    StartFrom(false);
}

void FakeModel::StartFrom(bool checkpoint) {
    From = {.Angle = Now.Angle, .Velocity = Now.AngVelocity, .Checkpoint = checkpoint};
    Subframes = 0;
    Since = 0;
}

bool FakeModel::EndFrame() {
    if (++Now.FrameCount < ViewTiming.FramesPerPeriod) return false;
    // A whole period since the checkpoint ends exactly at Decay times it.
    if (From.Checkpoint && Subframes == ViewTiming.FramesPerPeriod * ViewTiming.SubframesPerFrame) {
        Now.Angle = Now.SavedAngle * PerPeriod;
        Now.AngVelocity = Now.SavedAngVelocity * PerPeriod;
    }
    Now.FrameCount = 0;
    ++Now.PeriodCount;
    SavePeriodStart();
    return true;
}

void FakeModel::RestartMotion() {
    Now.FrameCount = Now.PeriodCount = 0;
    Now.Angle = Angle0;
    Now.AngVelocity = Velocity0;
    SavePeriodStart();
    Now.Turning.Clear();
    Now.Reversals.Reset(Now.Angle, Now.AngVelocity);
    if (Now.AngVelocity == 0) Now.Turning.Note(Now.Angle);
}

void FakeModel::RestoreSystState() {
    Now.RestorePeriodStart();
    StartFrom(true);
}

void FakeModel::SavePeriodStart() {
    Now.SavePeriodStart();
    StartFrom(true);
}

bool FakeModel::SkipOnePeriod() {
    Now.Angle *= PerPeriod;
    Now.AngVelocity *= PerPeriod;
    ++Now.PeriodCount;
    Now.OscCount += 1;
    return Limit == 0 || Now.PeriodCount <= Limit;
}

Lab::DialMarks FakeModel::Marks() const {
    return {.Marks = {{Angle0, S.Colors.InitMarkColor}}};
}

bool FakeModel::PastBreakOnFrame() const {
    return Limit > 0 && Now.PeriodCount > Limit;
}

} // namespace LabTest
