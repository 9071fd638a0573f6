// What the dry rotor's windows ask of its control and its physics, on the model alone: a rest reached in a skip, the
// curves started again, the time step at a speed, and an example or a tutorial's preset loaded.
#include "Common/Core/ModelBasics.h"
#include "Dry/Session.h"
#include "Dry/ZOD1.h"
#include "Tests/Lab/SessionDefaults.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Started = LabTest::SessionAndModel<Dry::Session, Dry::Model>;

// From 155 degrees with a dead zone of 15 the rotor loses 30 degrees a swing and rests within three periods.
TEST(DryRest, ARestReachedInASkipIsKeptUntilTheCurvesStartAgain) {
    Started at;
    Dry::Control control(at.S, at.M);
    auto physics = control.Physics();
    physics.RestartMotion();
    for (int i = 0; i < 10; ++i) physics.SkipOnePeriod();
    physics.EndSkip();
    ASSERT_TRUE(physics.Stopped());
    const double rest = at.M.Motion().Angle;
    EXPECT_LE(std::fabs(rest), at.M.DeadZone());
    const Core::TurningAngles& turning = at.M.Motion().Turning;
    EXPECT_EQ(rest > 0 ? turning.Positive : turning.Negative, rest) << "the rest angle is a turning angle";

    physics.SavePeriodStart();
    physics.RestartCurves();
    EXPECT_FALSE(physics.Stopped()) << "the stop rule is tested anew";
    EXPECT_EQ(at.M.Motion().Angle, rest) << "from the checkpoint, where the rotor rests";
}

TEST(DryRest, ATutorialPutsTheRotorAtRestInTheDeadZone) {
    Started at;
    Dry::Control control(at.S, at.M);
    auto physics = control.Physics();
    physics.PlaceAtRest(-0.1);
    EXPECT_EQ(at.M.Motion().Angle, -0.1);
    EXPECT_EQ(at.M.Motion().AngVelocity, 0);
    EXPECT_EQ(at.M.Motion().SavedAngle, -0.1);
    EXPECT_EQ(at.M.Motion().Turning.Negative, -0.1);
}

// The frames of a period or the steps of a sub-frame are the unit times the notches of the speed bar below the
// window's interval before a scroll: 120 (5 - speed) steps on torsion's system view, 20 (3 - speed) frames on dry's
// tutorial.
TEST(FreeTimeStep, SlowsByItsUnitForEveryNotchBelowTheIntervalBeforeAScroll) {
    using Slowed = Lab::FreeTimeStep::Slowed;
    struct Case {
        int IntervalBeforeScroll;
        Lab::FreeTimeStep Step;
        int Speed;
        Core::ViewTiming Expected;
    };
    const Case cases[] = {
        {5, {.FramesPerPeriod = 30, .SubframesPerFrame = 8, .PerNotch = 120}, 0, {30, 8, 600}},
        {5, {.FramesPerPeriod = 30, .SubframesPerFrame = 8, .PerNotch = 120}, 2, {30, 8, 360}},
        {5, {.FramesPerPeriod = 30, .SubframesPerFrame = 8, .PerNotch = 120}, -30, {30, 8, 4200}},
        {3, {.SubframesPerFrame = 16, .StepsPerSubframe = 4, .Grows = Slowed::Frames, .PerNotch = 20}, -1, {80, 16, 4}},
        {3, {.SubframesPerFrame = 16, .StepsPerSubframe = 4, .Grows = Slowed::Frames, .PerNotch = 20}, 2, {20, 16, 4}},
    };
    for (const Case& c : cases) {
        Started at;
        Dry::Control control(at.S, at.M);
        auto physics = control.Physics({.IntervalBeforeScroll = c.IntervalBeforeScroll});
        at.S.Options.SpeedValue = c.Speed;
        control.SetTimeStep(physics, c.Step);
        const Core::ViewTiming t = physics.Timing();
        EXPECT_EQ(t.FramesPerPeriod, c.Expected.FramesPerPeriod) << c.Speed;
        EXPECT_EQ(t.SubframesPerFrame, c.Expected.SubframesPerFrame) << c.Speed;
        EXPECT_EQ(t.StepsPerSubframe, c.Expected.StepsPerSubframe) << c.Speed;
        EXPECT_EQ(physics.TimerInterval(false), c.IntervalBeforeScroll - c.Speed) << c.Speed;
    }
}

TEST(DryControl, AnExampleBringsItsDeadZoneAndAPlotViewsPauseWhileAPresetKeepsTheScaleMode) {
    Started at;
    Dry::Control control(at.S, at.M);
    at.S.Options.AutoScale = false;
    at.S.Options.AfterFullMode = Core::AfterFull::EraseAndGoOn;
    const Lab::FreeExample preset{.DeadZone = 5,
                                  .DeadZonePattern = "#0.0",
                                  .Quality = 10,
                                  .QualityPattern = "#0.0#",
                                  .Friction = true,
                                  .Angle = 135,
                                  .AnglePattern = "##0.0",
                                  .Velocity = 0,
                                  .VelocityPattern = "0.0",
                                  .AutoScale = false};
    control.LoadExampleParameters(preset);
    EXPECT_EQ(at.S.DeadZoneText, " 5.0");
    EXPECT_EQ(at.S.InitAngleText, " 135.0");
    EXPECT_TRUE(at.S.FrictionOn);
    EXPECT_DOUBLE_EQ(at.M.DeadZone(), 5 * Core::RadPerDeg);
    EXPECT_DOUBLE_EQ(at.M.InitAngle(), 135 * Core::RadPerDeg);
    EXPECT_FALSE(at.S.Options.AutoScale);
    EXPECT_EQ(at.S.Options.AfterFullMode, Core::AfterFull::EraseAndGoOn);
    EXPECT_EQ(at.S.Scales.Angle, float(at.M.StartMaxima().Angle)) << "the scales at the new start's look-ahead";

    Lab::FreeExample example = preset;
    example.DeadZone = 15;
    example.AutoScale = true;
    control.LoadExample(example);
    EXPECT_EQ(at.S.DeadZoneText, " 15.0");
    EXPECT_TRUE(at.S.Options.AutoScale);
    EXPECT_EQ(at.S.Options.AfterFullMode, Core::AfterFull::Pause);
}

} // namespace
