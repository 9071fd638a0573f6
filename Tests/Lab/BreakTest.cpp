// The break of a model with a limit, on the fake oscillator whose limit is a number of periods: the view stops with a
// warning and keeps Go disabled; a skip that passes the limit stays at the last period start within it.
#include "Tests/Lab/FakeProgram.h"
#include "Tests/Lab/ViewHarness.h"

namespace {

constexpr int LastPeriod = 3;

struct BreakTest : LabTest::ViewHarness<LabTest::FakeProgram> {
    void SetUp() override {
        P.S.BreakAfter = LastPeriod;
        P.M.Apply();
    }
    bool GoEnabled() const { return Syst->Button("Command_Go")->isEnabled(); }
};

TEST_F(BreakTest, ASkipPastTheLimitStaysAtTheLastPeriodWithinItWithItsCounters) {
    OpenSyst();
    const double expected = P.M.InitAngle() / 8; // halved each period
    Click("Command_Skip");                       // ten periods asked for
    ASSERT_EQ(Boxes.Shown.size(), 1U);
    EXPECT_EQ(Boxes.Shown[0].Text, "Broken");
    EXPECT_EQ(Text("Label_Time"), "3");
    EXPECT_EQ(P.M.State().PeriodCount, 3);
    EXPECT_EQ(P.M.State().SavedPeriodCount, 3);
    EXPECT_DOUBLE_EQ(P.M.State().Angle, expected);
    EXPECT_DOUBLE_EQ(P.M.State().SavedAngle, expected);
    EXPECT_FALSE(GoEnabled());
    EXPECT_EQ(Caption("Command_Go"), "Go");
    // Skip again only repeats the warning; Go does nothing.
    Click("Command_Skip");
    EXPECT_EQ(Boxes.Shown.size(), 2U);
    EXPECT_EQ(P.M.State().PeriodCount, 3);
    Syst->GoOrPause();
    EXPECT_FALSE(Syst->SystRunning());
    Click("Command_Rest");
    EXPECT_TRUE(GoEnabled());
    EXPECT_EQ(Text("Label_Time"), "0");
}

TEST_F(BreakTest, ABreakWhileRunningStopsAtTheCheckpoint) {
    OpenSyst();
    Click("Command_Go");
    ASSERT_TRUE(RunUntil([&] { return !Syst->SystRunning(); }));
    ASSERT_EQ(Boxes.Shown.size(), 1U);
    EXPECT_EQ(P.M.State().PeriodCount, 4);
    EXPECT_DOUBLE_EQ(P.M.State().Angle, P.M.State().SavedAngle);
    EXPECT_FALSE(GoEnabled());
    EXPECT_FALSE(Syst->AnimationTimer().Enabled());
    // Coming back keeps the broken state.
    Click("Command_Exit");
    Settle();
    QTest::mouseClick(Title->findChild<QPushButton*>("Command_System"), Qt::LeftButton);
    Settle();
    EXPECT_FALSE(GoEnabled());
}

} // namespace
