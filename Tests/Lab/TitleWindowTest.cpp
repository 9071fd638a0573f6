// The shared start window, of the fake oscillator's program.
#include "Tests/Lab/FakeProgram.h"
#include "Tests/Lab/ViewHarness.h"

#include "Common/Toolkit/RaisedLabel.h"

namespace {

using TitleWindowTest = LabTest::ViewHarness<LabTest::FakeProgram>;
using TitleWithoutEnergyTest = LabTest::ViewHarness<LabTest::FakeProgramWithoutEnergy>;

QColor CaptionColor(QPushButton* button) {
    return button->palette().color(QPalette::ButtonText);
}

TEST_F(TitleWithoutEnergyTest, FocusFollowsTheMouseWithItsColoursAndDescription) {
    ShowTitle();
    // Only the views that exist can be chosen; the first of them starts with the focus.
    EXPECT_FALSE(Title->EntryButton(4)->isEnabled());
    EXPECT_TRUE(Title->EntryButton(0)->hasFocus());
    EXPECT_EQ(CaptionColor(Title->EntryButton(0)), QColor(255, 0, 0));
    auto* info = Title->findChild<QLabel*>("Label_Info");
    EXPECT_TRUE(info->text().startsWith("Tutorial explains"));

    QTest::mouseMove(Title->EntryLabel(5));
    Settle();
    EXPECT_TRUE(Title->EntryButton(5)->hasFocus());
    EXPECT_EQ(info->text(), "Exit the program.");
    EXPECT_EQ(CaptionColor(Title->EntryButton(5)), QColor(255, 0, 0));
    EXPECT_EQ(Title->EntryLabel(5)->TextColor(), QColor(255, 255, 0));
    EXPECT_EQ(CaptionColor(Title->EntryButton(0)), QColor(0, 0, 255));
    EXPECT_EQ(Title->EntryLabel(0)->TextColor(), QColor(255, 255, 255));
}

TEST_F(TitleWindowTest, EscQuitsOnlyOnTheExitButton) {
    ShowTitle();
    QTest::keyClick(Title->EntryButton(1), Qt::Key_Escape);
    EXPECT_EQ(Ending.Calls, 0);
    Title->EntryButton(5)->setFocus();
    QTest::keyClick(Title->EntryButton(5), Qt::Key_Escape);
    EXPECT_EQ(Ending.Calls, 1);
    QTest::mouseClick(Title->EntryLabel(5), Qt::LeftButton);
    EXPECT_EQ(Ending.Calls, 2);
    Title->close();
    EXPECT_EQ(Ending.Calls, 3);
}

TEST_F(TitleWindowTest, TheRotorSwingsWithoutFrictionAndStartsAgainAtEachActivation) {
    ShowTitle();
    auto& motion = dynamic_cast<Lab::FreeTitleMotion&>(Title->Motion());
    EXPECT_FLOAT_EQ(motion.Angle, 2.0F);
    // 100 ticks of 40 ms make one period of the free motion, back at 2.0 rad.
    for (int tick = 0; tick < 50; ++tick) Clock.Advance(40);
    EXPECT_NEAR(motion.Angle, -2.0F, 1e-3);
    for (int tick = 0; tick < 50; ++tick) Clock.Advance(40);
    EXPECT_NEAR(motion.Angle, 2.0F, 1e-3);
    OpenSyst();
    EXPECT_FALSE(Title->Animating());
    Click("Command_Exit");
    Settle();
    EXPECT_TRUE(Title->Animating());
    EXPECT_FLOAT_EQ(motion.Angle, 2.0F);
    EXPECT_EQ(P.Windows.LastFormCode(), Core::FormCode::Tl);
}

} // namespace
