// The start window of the sinusoidally modulated pendulum: its weights slide with the modulation, the swing grows and
// is cut back to 30 degrees once past 5 rad.
#include "Lintum/Title.h"
#include "Lintum/Program.h"
#include "Tests/Lab/ViewHarness.h"

#include <cmath>

namespace {

using TitleTest = LabTest::ViewHarness<Lintum::Program>;

constexpr int TickMs = 30; // the one frame a tick draws fits in its 30 ms

TEST_F(TitleTest, TheWeightsFollowTheModulationAndTheSwingStartsAgainPastFiveRadians) {
    ShowTitle();
    auto& motion = dynamic_cast<Lintum::TitleMotion&>(Title->Motion());
    const float start = float(Core::Pi / 6);
    EXPECT_FLOAT_EQ(motion.Angle, start);
    EXPECT_FLOAT_EQ(motion.WeightsPos, 0.64F);
    for (int tick = 0; tick < 10; ++tick) Clock.Advance(TickMs);
    EXPECT_NEAR(motion.WeightsPos, 0.64 * 1.115, 1e-5); // a quarter period: the weights farthest out
    float largest = 0;
    int tick = 10;
    for (; tick < 40 * 200; ++tick) {
        Clock.Advance(TickMs);
        if (motion.Angle == start && motion.AngMomentum == 0) break;
        largest = std::max(largest, std::fabs(motion.Angle));
    }
    ASSERT_LT(tick, 40 * 200);
    EXPECT_EQ((tick + 1) % 40, 0);
    EXPECT_GT(largest, 5.0F);
    EXPECT_TRUE(Title->findChild<QAction*>("Mnu_Spectr")->isEnabled()); // its window is registered
}

} // namespace
