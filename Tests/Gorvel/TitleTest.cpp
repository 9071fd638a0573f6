// The start window of the square-wave parametric pendulum: its rotor swings with jumping weights, grows, and starts
// again from 40 degrees.
#include "Gorvel/Title.h"
#include "Gorvel/Program.h"
#include "Tests/Lab/ViewHarness.h"

#include <cmath>

namespace {

using TitleTest = LabTest::ViewHarness<Gorvel::Program>;

constexpr int TickMs = 30; // the one frame a tick draws fits in its 30 ms

TEST_F(TitleTest, TheWeightsJumpEveryHalfPeriodAndTheFirstHalfIsAHarmonicSwing) {
    ShowTitle();
    EXPECT_EQ(Title->windowTitle().toStdString(), "Parametric Square-Wave Excitation");
    auto& motion = dynamic_cast<Gorvel::TitleMotion&>(Title->Motion());
    EXPECT_FLOAT_EQ(motion.Angle, 0.6981317F);
    EXPECT_FLOAT_EQ(motion.AngVelocity, -0.363F);
    for (int tick = 0; tick < 39; ++tick) Clock.Advance(TickMs);
    EXPECT_FLOAT_EQ(motion.WeightsPos, 0.8F);
    Clock.Advance(TickMs);
    EXPECT_FLOAT_EQ(motion.WeightsPos, 0.55F);
    // Half a period of phi'' = -w^2 phi with the weights out, w^2 = 0.278784 / 1.3; then the velocity jumps by the
    // ratio of the moments, 1.3 / 0.7.
    const double w = std::sqrt(0.278784 / 1.3), t = 3.14159265358979;
    const double phi = 0.6981317 * std::cos(w * t) - 0.363 / w * std::sin(w * t);
    const double v = (-0.6981317 * w * std::sin(w * t) - 0.363 * std::cos(w * t)) * 1.3 / 0.7;
    EXPECT_NEAR(motion.Angle, phi, 1e-4);
    EXPECT_NEAR(motion.AngVelocity, v, 1e-4);
    for (int tick = 0; tick < 40; ++tick) Clock.Advance(TickMs);
    EXPECT_FLOAT_EQ(motion.WeightsPos, 0.8F);
    EXPECT_EQ(motion.TitleTickCount, 0);
    EXPECT_TRUE(Title->findChild<QAction*>("Mnu_Spectr")->isEnabled()); // its window is registered
}

TEST_F(TitleTest, TheGrowingSwingStartsAgainAtAPeriodEndOncePastPi) {
    ShowTitle();
    auto& motion = dynamic_cast<Gorvel::TitleMotion&>(Title->Motion());
    float largest = 0;
    int tick = 0;
    for (; tick < 80 * 100; ++tick) {
        Clock.Advance(TickMs);
        if (motion.Angle == 0.6981317F && motion.AngVelocity == -0.363F) break;
        largest = std::max(largest, std::fabs(motion.Angle));
    }
    ASSERT_LT(tick, 80 * 100);
    EXPECT_EQ((tick + 1) % 80, 0);
    EXPECT_GT(largest, 3.1415927F);
    // Coming back to the window starts it again too.
    for (int t = 0; t < 100; ++t) Clock.Advance(TickMs);
    OpenSyst();
    Click("Command_Exit");
    Settle();
    EXPECT_FLOAT_EQ(motion.Angle, 0.6981317F);
    EXPECT_EQ(motion.TitleTickCount, 0);
}

} // namespace
