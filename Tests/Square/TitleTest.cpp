// The start window of the square-wave simulator: seven entries, the keys of the window and its driven rotor.
#include "Square/Title.h"
#include "Square/Program.h"
#include "Tests/Lab/ViewHarness.h"

#include "Common/Toolkit/Form.h"
#include "Common/Toolkit/RaisedLabel.h"

namespace {

using TitleTest = LabTest::ViewHarness<Square::Program>;

// A stand-in for a view the start window opens by name.
class Stub : public Toolkit::Form {
public:
    explicit Stub(const char* name)
        : Form(name) {}

protected:
    void CloseBox() override {}
};

TEST_F(TitleTest, SevenEntriesWithTheirDescriptionsFollowTheMouse) {
    ShowTitle();
    EXPECT_EQ(Title->windowTitle(), " Radazi Rodezozavovo under Square-Wave Force");
    EXPECT_EQ(Title->EntryButton(6)->text(), "&7");
    EXPECT_TRUE(Title->EntryButton(5)->isEnabled()); // the spectrum view
    auto* info = Title->findChild<QLabel*>("Label_Info");
    QTest::mouseMove(Title->EntryLabel(6));
    Settle();
    EXPECT_TRUE(Title->EntryButton(6)->hasFocus());
    EXPECT_EQ(info->text(), "\n\n\nExit the program.");
    EXPECT_EQ(Title->EntryLabel(6)->TextColor(), QColor(255, 255, 0));
    QTest::mouseMove(Title->EntryButton(1));
    Settle();
    EXPECT_TRUE(info->text().startsWith("In this section the parameters"));
    EXPECT_EQ(Title->EntryLabel(6)->TextColor(), QColor(255, 255, 255));
}

TEST_F(TitleTest, TheDigitsThreeAndFourOpenTheirViewsAndEscQuitsFromAnyButton) {
    P.Windows.Register(Lab::Win::Plots, [] { return std::make_unique<Stub>("Plots"); });
    P.Windows.Register(Lab::Win::Phase, [] { return std::make_unique<Stub>("Phase"); });
    ShowTitle();
    QWidget* focused = Title->EntryButton(1);
    QTest::keyClick(focused, Qt::Key_2);
    EXPECT_TRUE(Title->isVisible());
    QTest::keyClick(focused, Qt::Key_3);
    Settle();
    EXPECT_FALSE(Title->isVisible());
    EXPECT_TRUE(P.Windows.Get(Lab::Win::Plots)->isVisible());
    P.Windows.SwitchTo(P.Windows.Get(Lab::Win::Plots), Lab::Win::Title);
    Settle();
    QTest::keyClick(Title->EntryButton(1), Qt::Key_4);
    Settle();
    EXPECT_TRUE(P.Windows.Get(Lab::Win::Phase)->isVisible());
    P.Windows.SwitchTo(P.Windows.Get(Lab::Win::Phase), Lab::Win::Title);
    Settle();
    QTest::keyClick(Title->EntryButton(1), Qt::Key_Escape);
    EXPECT_EQ(Ending.Calls, 1);
}

TEST_F(TitleTest, TheRotorStartsFromRestWithTheRodSwingingSinusoidally) {
    ShowTitle();
    auto& motion = dynamic_cast<Lab::DrivenTitleMotion&>(Title->Motion());
    EXPECT_EQ(motion.Angle, 0);
    for (int tick = 0; tick < 25; ++tick) Clock.Advance(41);
    // A quarter of the drive period: the rod at its amplitude, the rotor following it.
    EXPECT_NEAR(motion.RodAngle, Square::TitleRodAmplitude, 1e-5);
    EXPECT_GT(motion.Angle, 0);
}

} // namespace
