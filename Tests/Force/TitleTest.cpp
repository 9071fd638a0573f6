// The start window of the driven oscillator: the rotor starts from rest and follows the rod that swings between the
// two red marks.
#include "Force/Title.h"
#include "Force/Program.h"
#include "Tests/Lab/ViewHarness.h"

#include "Common/Toolkit/RaisedLabel.h"

#include <cmath>

namespace {

using TitleTest = LabTest::ViewHarness<Force::Program>;

TEST_F(TitleTest, TheRodDrivesTheRotorFromRestAndStartsAgainAtEachActivation) {
    ShowTitle();
    auto& motion = dynamic_cast<Lab::DrivenTitleMotion&>(Title->Motion());
    EXPECT_EQ(motion.Angle, 0);
    EXPECT_EQ(motion.RodAngle, 0);
    // The marks stand 0.03 rad beyond the rod's extremes, which the rod never passes.
    const Lab::DialMarks marks = motion.Marks(P.S.Colors);
    ASSERT_EQ(marks.Marks.size(), 2U);
    EXPECT_FLOAT_EQ(float(marks.Marks[0].Angle), Force::TitleRodAmplitude + 0.03F);
    EXPECT_FLOAT_EQ(float(marks.Marks[1].Angle), -(Force::TitleRodAmplitude + 0.03F));
    float widest = 0;
    for (int tick = 0; tick < 100; ++tick) {
        Clock.Advance(40);
        widest = std::max(widest, std::fabs(motion.RodAngle));
        if (tick == 0) {
            EXPECT_GT(motion.RodAngle, 0); // the rod sets off clockwise
        }
    }
    // 100 ticks are one drive period: the rod is back in the middle, and swung no farther than its amplitude.
    EXPECT_NEAR(motion.DriveTime, Core::TwoPi, 1e-4);
    EXPECT_NEAR(motion.RodAngle, 0, 1e-4);
    EXPECT_LE(widest, Force::TitleRodAmplitude);
    EXPECT_NE(motion.Angle, 0);
    OpenSyst();
    Click("Command_Exit");
    Settle();
    EXPECT_TRUE(Title->Animating());
    EXPECT_EQ(motion.Angle, 0);
    EXPECT_EQ(motion.DriveTime, 0);
}

TEST_F(TitleTest, TheQuitEntryIsDescribedLowerDown) {
    ShowTitle();
    QTest::mouseMove(Title->EntryLabel(5));
    Settle();
    EXPECT_EQ(Title->findChild<QLabel*>("Label_Info")->text(), "\n\n\nExit the program.");
    EXPECT_EQ(Title->windowTitle(), " Linear Oscillator -- Sinusoidal External Force ");
}

} // namespace
