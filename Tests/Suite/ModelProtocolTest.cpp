// Every simulator's model keeps the animation's protocol, and the parts that only some have are recognised where they
// stand: a model whose break limit or rest the adapter did not see would animate on past its limit, or never rest, and
// one whose skips or way on it did not see would not move in a skip, or would lose what a view that goes on drops.
// The spectra's replays have neither a break limit nor skips. The driven pair's tutorials run on the course of the rod
// turned by hand alike.
#include "Common/Lab/Parametric/ParametricPhysics.h"
#include "Common/Lab/View/AnimatedModel.h"
#include "Dry/ZOD1.h"
#include "Force/Session.h"
#include "Force/VIRAR1.h"
#include "Gorvel/GORVEL1.h"
#include "Lintum/LINTUMO1.h"
#include "Pendulum/PENDL.h"
#include "Pendulum/PortraitRun.h"
#include "Square/SQUARE1.h"
#include "Square/Session.h"
#include "Tests/Lab/SessionDefaults.h"
#include "Torsion/ZADAZOV1.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

template <class Model, bool BreakLimit, bool Rest, bool WayOn = true>
constexpr bool Keeps = Lab::AnimatedModel<Model>&& Lab::Skipped<Model> && (Lab::GoesOn<Model> == WayOn) &&
                       (Lab::WithBreakLimit<Model> == BreakLimit) && (Lab::ComingToRest<Model> == Rest);

template <class Replay>
constexpr bool Replays =
    Lab::AnimatedModel<Replay> && !Lab::Skipped<Replay> && !Lab::WithBreakLimit<Replay> && !Lab::ComingToRest<Replay>;

static_assert(Keeps<Torsion::Model, false, false>);
static_assert(Keeps<Dry::Model, false, true>);
static_assert(Keeps<Force::Model, true, false>);
static_assert(Keeps<Square::Model, true, false>);
static_assert(Keeps<Gorvel::Model, true, false>);
static_assert(Keeps<Lintum::Model, true, false>);
static_assert(Keeps<Pendulum::Model, false, false>);
// The phase portrait's run goes on from its checkpoint, as the interface does by default.
static_assert(Keeps<Pendulum::PortraitRun, false, false, false>);

static_assert(Replays<Square::SteadyReplay>);
static_assert(Replays<Lab::CycleReplay<Gorvel::Model>>);
static_assert(Replays<Lab::CycleReplay<Lintum::Model>>);

template <class Pair>
class RodTurnedByHand : public testing::Test {};
using DrivenPairs = testing::Types<LabTest::SessionAndModel<Force::Session, Force::Model>,
                                   LabTest::SessionAndModel<Square::Session, Square::Model>>;
TYPED_TEST_SUITE(RodTurnedByHand, DrivenPairs);

// On the rod's course the rotor rests at 0 while the rod turns, then swings about the rod held where it stopped; no
// frame or period is counted and the rotor never breaks, though it starts past the break limit of every course. A
// return to the checkpoint turns the rod again, and another course gives the turn up.
TYPED_TEST(RodTurnedByHand, TheRotorRestsWhileTheRodTurnsThenSwingsAboutItAndNeverBreaks) {
    TypeParam d;
    auto& m = d.M;
    using Course = typename std::remove_reference_t<decltype(m)>::Course;
    d.S.InitAngleText = " 350.0";
    d.S.RodAmplitudeText = " 25.0";
    m.Apply(d.S);
    const Lab::RodTurn& turn = m.HandTurn();
    const double target = turn.Target;
    ASSERT_GT(target, 0.5);

    m.StartCourse(Course::RodTurnedByHand);
    m.Restart(Course::RodTurnedByHand);
    EXPECT_TRUE(turn.Pending);
    EXPECT_TRUE(m.PastBreakOnFrame(Course::Tutorial));
    EXPECT_FALSE(m.PastBreakOnFrame(Course::RodTurnedByHand));

    int ticks = 0;
    while (turn.Pending && ticks < 1000) {
        m.AdvanceSubframe(Course::RodTurnedByHand);
        EXPECT_FALSE(m.EndFrame(Course::RodTurnedByHand));
        ++ticks;
        EXPECT_EQ(m.Motion().Angle, 0) << ticks;
        EXPECT_EQ(m.Motion().AngVelocity, 0) << ticks;
        EXPECT_EQ(m.Values().RodAngle, turn.Angle) << ticks;
    }
    EXPECT_EQ(ticks, int(std::ceil(target / turn.PerTick)));
    EXPECT_EQ(m.Values().RodAngle, target);

    double low = 0, high = 0;
    for (int i = 0; i < 4000; ++i) {
        m.AdvanceSubframe(Course::RodTurnedByHand);
        EXPECT_FALSE(m.EndFrame(Course::RodTurnedByHand));
        EXPECT_FALSE(m.PastBreakOnFrame(Course::RodTurnedByHand));
        low = std::min(low, m.Motion().Angle);
        high = std::max(high, m.Motion().Angle);
    }
    EXPECT_EQ(m.Values().RodAngle, target);
    EXPECT_GT(high, 1.5 * target) << "the rotor swings about the rod, beyond it";
    EXPECT_LT(high, 2 * target + 1e-6);
    EXPECT_GT(low, -1e-6);
    EXPECT_EQ(m.Motion().FrameCount, 0);
    EXPECT_EQ(m.Motion().PeriodCount, 0);
    EXPECT_FALSE(m.Broken());

    m.BackToPeriodStart(Course::RodTurnedByHand);
    EXPECT_TRUE(turn.Pending);
    EXPECT_EQ(m.Motion().Angle, 0);
    EXPECT_EQ(m.Values().RodAngle, 0);

    m.StartCourse(Course::Tutorial);
    EXPECT_FALSE(turn.Pending);
    m.Restart(Course::Tutorial);
    EXPECT_FALSE(turn.Pending);
    EXPECT_TRUE(m.PastBreakOnFrame(Course::Tutorial));
}

} // namespace
