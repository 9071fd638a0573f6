// The one adapter over a model that keeps the animation's protocol: the parts only some models have (a break limit,
// a rest) are served where the model has them and stay out of a model without them; a return to the checkpoint and a
// resume for a view that goes on are the model's two operations, not one.
#include "Common/Lab/View/ModelPhysics.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

namespace {

// A model that records what the adapter asked of it.
struct PlainModel {
    std::string Calls;
    Core::MotionState State;
    Core::ViewTiming ViewTiming_;

    const Core::MotionState& Motion() const { return State; }
    const Core::ViewTiming& Timing() const { return ViewTiming_; }
    void AdvanceSubframe() { Calls += "step "; }
    bool EndFrame() { return false; }
    void Restart() { Calls += "restart "; }
    void BackToPeriodStart() { Calls += "back "; }
    void Resume() { Calls += "resume "; }
    void SavePeriodStart() { Calls += "save "; }
    void AdvanceOnePeriod() { Calls += "period "; }
    Core::MotionState& ViewMotion(Lab::MotionKey) { return State; }
};

// One that breaks past a limit; its skip says whether the period stayed within it.
struct BreakingModel : PlainModel {
    bool Past = false;
    bool Broken_ = false;
    bool PastBreakOnFrame() const { return Past; }
    bool Broken() const { return Broken_; }
    void SetBroken(bool broken) { Broken_ = broken; }
    bool SkipOnePeriod() {
        Calls += "skip ";
        return !Past;
    }
};

// One that comes to rest.
struct RestingModel : PlainModel {
    bool Resting = false;
    bool Stopped() const { return Resting; }
    void EndSkip(Lab::MotionKey) { Calls += "keep-rest "; }
    void Release(Lab::MotionKey) {
        Calls += "release ";
        Resting = false;
    }
};

static_assert(Lab::AnimatedModel<PlainModel> && !Lab::WithBreakLimit<PlainModel> && !Lab::ComingToRest<PlainModel>);
static_assert(Lab::WithBreakLimit<BreakingModel> && Lab::ComingToRest<RestingModel>);

// The key to a model's own operations is the adapter's alone: a class derived from it cannot make one, and no one else
// can construct it.
struct DerivedAdapter : Lab::ModelPhysics<PlainModel> {
    template <class Self>
    static constexpr bool MakesKey = requires {
        Self::Key();
    };
};
static_assert(!DerivedAdapter::MakesKey<DerivedAdapter> && !std::is_default_constructible_v<Lab::MotionKey>);

const Core::DisplayOptions Options{};

TEST(ModelPhysics, AReturnToTheCheckpointAndAResumeAreTheModelsTwoOperations) {
    PlainModel model;
    Lab::ModelPhysics<PlainModel> physics(model, Options, {});
    physics.RestoreSystState();
    physics.ResumeMotion();
    physics.RestartCurves();
    physics.SavePeriodStart();
    EXPECT_EQ(model.Calls, "back resume back save ");
}

TEST(ModelPhysics, AModelWithoutABreakLimitOrARestNeverBreaksNorStops) {
    PlainModel model;
    Lab::ModelPhysics<PlainModel> physics(model, Options, {});
    EXPECT_TRUE(physics.SkipOnePeriod());
    physics.SetBroken(true);
    physics.EndSkip();
    EXPECT_FALSE(physics.Broken());
    EXPECT_FALSE(physics.PastBreakOnFrame());
    EXPECT_FALSE(physics.Stopped());
    EXPECT_EQ(model.Calls, "period ");
}

TEST(ModelPhysics, ABreakLimitIsTheModels) {
    BreakingModel model;
    Lab::ModelPhysics<BreakingModel> physics(model, Options, {});
    EXPECT_TRUE(physics.SkipOnePeriod());
    model.Past = true;
    EXPECT_TRUE(physics.PastBreakOnFrame());
    EXPECT_FALSE(physics.SkipOnePeriod()) << "a skip past the limit is not kept";
    physics.SetBroken(true);
    EXPECT_TRUE(model.Broken_);
    EXPECT_TRUE(physics.Broken());
    EXPECT_EQ(model.Calls, "skip skip ");
}

TEST(ModelPhysics, ARestIsKeptAfterASkipAndForgottenBeforeTheCurvesStartAgain) {
    RestingModel model;
    Lab::ModelPhysics<RestingModel> physics(model, Options, {});
    model.Resting = true;
    EXPECT_TRUE(physics.Stopped());
    physics.EndSkip();
    physics.RestartCurves();
    EXPECT_FALSE(physics.Stopped());
    EXPECT_EQ(model.Calls, "keep-rest release back ") << "released first, so that the checkpoint is tested anew";
}

TEST(ModelPhysics, TheLookGivesThePaceTheMarksAndTheDevice) {
    PlainModel model;
    model.State.Angle = 0.5;
    Core::DisplayOptions options;
    Lab::ModelPhysics<PlainModel> plain(model, options, {.Pace = {.Interval = 9, .PerNotch = -4}});
    Lab::ModelPhysics<PlainModel> looked(
        model, options,
        {.Pace = {.Interval = 3, .PerNotch = -1, .BeforeScroll = 5},
         .Marks =
             [] {
                 return Lab::DialMarks{.Marks = {{0.25, 0}}};
             },
         .Device = [&model] { return Lab::DeviceState{.Angle = model.State.Angle, .RodAngle = 0.1}; }});
    options.SpeedValue = -1;
    EXPECT_EQ(plain.TimerInterval(false), 13);
    EXPECT_EQ(plain.TimerInterval(true), 13);
    EXPECT_EQ(looked.TimerInterval(false), 6) << "its own interval until the speed bar moves";
    EXPECT_EQ(looked.TimerInterval(true), 4);
    EXPECT_TRUE(plain.Marks().Marks.empty());
    EXPECT_EQ(plain.DeviceNow().Angle, 0.5);
    ASSERT_EQ(looked.Marks().Marks.size(), 1u);
    EXPECT_EQ(looked.DeviceNow().RodAngle, 0.1);
}

} // namespace
