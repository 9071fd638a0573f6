#include "Envel/Envelope.h"
#include "Common/Toolkit/Boxes.h"
#include "Common/Toolkit/Desktop.h"
#include "Common/Toolkit/Program.h"
#include "Tests/WaitFor.h"

#include <QApplication>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct FakeDesktop : Toolkit::Desktop {
    bool Starts = false;
    QStringList Started, Opened;
    bool StartProgram(const QString& path) override {
        Started << path;
        return Starts;
    }
    bool OpenDocument(const QString& path) override {
        Opened << path;
        return true;
    }
};

struct EnvelopeTest : ::testing::Test {
    Toolkit::ManualClock Clock;
    Toolkit::ClockScope ClockInForce{Clock};
    FakeDesktop Desk;
    Toolkit::DesktopScope DeskInForce{Desk};
    Toolkit::BoxSeam Boxes;
    Toolkit::EndSeam Ending;
    Envel::Envelope Launcher;

    void SetUp() override {
        Launcher.show();
        Launcher.activateWindow();
        ASSERT_TRUE(TestWait::Until([this] { return QApplication::activeWindow() == &Launcher; }));
        Boxes.Shown.clear(); // the narrow-screen warning, on a small test screen
    }
};

TEST_F(EnvelopeTest, EachMissingSimulatorIsReportedByItsOwnMessageAndTheLauncherComesBack) {
    for (int k = 0; k < Envel::Envelope::Entries; ++k) {
        const Envel::LauncherEntry& entry = Envel::LauncherEntries[size_t(k)];
        bool minimisedWhileStarting = false;
        Boxes.WhileOpen = [&] { minimisedWhileStarting = Launcher.isMinimized(); };
        // The button on even rows, its title on odd ones.
        if (k % 2 == 0)
            QTest::mouseClick(Launcher.EntryButton(k), Qt::LeftButton);
        else
            QTest::mouseClick(Launcher.EntryLabel(k), Qt::LeftButton);
        ASSERT_EQ(Boxes.Shown.size(), size_t(k + 1)) << entry.Program;
        const Core::BoxText& box = Boxes.Shown.back();
        EXPECT_EQ(box.Title, "Oscillations");
        EXPECT_EQ(box.Text, entry.Missing);
        EXPECT_EQ(box.Icon, Core::BoxIcon::Exclamation);
        EXPECT_TRUE(minimisedWhileStarting);
        EXPECT_FALSE(Launcher.isMinimized());
        EXPECT_TRUE(Launcher.AnimationTimer().Enabled());
        EXPECT_EQ(Desk.Started.back(), Toolkit::InProgramFolder(entry.Program)) << "by full path, beside the launcher";
    }
}

// A click on another title or a key of another entry that comes in while the message of a failed start is up (the
// user is quicker than the box) starts nothing more, and the launcher comes back once the box is answered.
TEST_F(EnvelopeTest, ClicksAndKeysDuringAFailedStartLeaveOneMessageAndTheLauncherComesBack) {
    int boxes = 0;
    Boxes.WhileOpen = [&] {
        if (++boxes > 1) return;
        QTest::mouseClick(Launcher.EntryLabel(1), Qt::LeftButton);
        QTest::keyClick(Launcher.EntryButton(2), Qt::Key_Space);
        QTest::mouseClick(Launcher.EntryButton(4), Qt::LeftButton);
    };
    QTest::mouseClick(Launcher.EntryButton(2), Qt::LeftButton);
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Text, Envel::LauncherEntries[2].Missing);
    EXPECT_EQ(Desk.Started.size(), 1);
    EXPECT_FALSE(Launcher.isMinimized());
    EXPECT_TRUE(Launcher.AnimationTimer().Enabled());
    // Afterwards each entry starts again.
    Boxes.WhileOpen = {};
    QTest::mouseClick(Launcher.EntryLabel(1), Qt::LeftButton);
    EXPECT_EQ(Boxes.Shown.size(), 2u);
    EXPECT_FALSE(Launcher.isMinimized());
}

TEST_F(EnvelopeTest, AStartedSimulatorLeavesTheLauncherMinimisedAndStill) {
    Desk.Starts = true;
    QTest::mouseClick(Launcher.EntryButton(2), Qt::LeftButton);
    EXPECT_TRUE(Boxes.Shown.empty());
    EXPECT_TRUE(Launcher.isMinimized());
    EXPECT_FALSE(Launcher.AnimationTimer().Enabled());
    const float angle = Launcher.Animation().LauncherAngle;
    Clock.Advance(1000);
    EXPECT_EQ(Launcher.Animation().LauncherAngle, angle);
    Launcher.showNormal();
    Clock.Advance(31);
    EXPECT_NE(Launcher.Animation().LauncherAngle, angle) << "it swings on from where it stopped";
}

TEST_F(EnvelopeTest, TheDescriptionFollowsTheMouse) {
    EXPECT_EQ(Launcher.Info()->text().toStdString(), Envel::LauncherEntries[0].Description);
    QTest::mouseMove(Launcher.EntryLabel(3));
    EXPECT_TRUE(Launcher.EntryButton(3)->hasFocus());
    EXPECT_EQ(Launcher.Info()->text().toStdString(), Envel::LauncherEntries[3].Description);
    EXPECT_EQ(Launcher.EntryLabel(3)->TextColor(), QColor(255, 255, 0));
    EXPECT_EQ(Launcher.EntryLabel(0)->TextColor(), QColor(255, 255, 255));
    EXPECT_EQ(Launcher.EntryButton(3)->palette().color(QPalette::ButtonText), QColor(255, 0, 0));
    EXPECT_EQ(Launcher.EntryButton(0)->palette().color(QPalette::ButtonText), QColor(0, 0, 255));
    QTest::mouseMove(Launcher.EntryButton(Envel::Envelope::Entries));
    EXPECT_EQ(Launcher.Info()->text(), "\n\nExit the program.");
}

TEST_F(EnvelopeTest, EscEndsOnlyFromQuitAndTheCloseBoxAsksFirst) {
    QTest::keyClick(Launcher.EntryButton(0), Qt::Key_Escape);
    EXPECT_EQ(Ending.Calls, 0);
    QPushButton* quit = Launcher.EntryButton(Envel::Envelope::Entries);
    quit->setFocus();
    Boxes.Answer(Core::BoxAnswer::Cancel);
    Launcher.close();
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Text, "Do you really mean to exit the program?");
    EXPECT_EQ(Boxes.Shown[0].Buttons, Core::BoxButtons::OkCancel);
    EXPECT_EQ(Ending.Calls, 0);
    EXPECT_TRUE(Launcher.isVisible());
    Boxes.Answer(Core::BoxAnswer::Ok);
    Launcher.close();
    EXPECT_EQ(Ending.Calls, 1);
    QTest::keyClick(quit, Qt::Key_Escape);
    EXPECT_EQ(Ending.Calls, 2);
}

TEST_F(EnvelopeTest, TheManualOpensOnYesAndAMissingOneIsNamed) {
    Boxes.Answer(Core::BoxAnswer::No);
    Launcher.Manual();
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Title, "Theoretical background");
    EXPECT_NE(Boxes.Shown[0].Text.find("textbook 'Tessaly' (see on the web  http://"), std::string::npos);
    EXPECT_NE(Boxes.Shown[0].Text.find("). The Introduction to the textbook (pdf format) is attached"),
              std::string::npos);
    Launcher.Manual(); // Yes, with no manual beside the program
    ASSERT_EQ(Boxes.Shown.size(), 3u);
    EXPECT_NE(Boxes.Shown[2].Text.find("Introduction_Manual.pdf"), std::string::npos);
    EXPECT_TRUE(Desk.Opened.isEmpty());

    const QString manual = Toolkit::InProgramFolder("Introduction_Manual.pdf");
    QFile file(manual);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    Launcher.Manual();
    QFile::remove(manual);
    EXPECT_EQ(Desk.Opened, QStringList{manual});
}

TEST_F(EnvelopeTest, TheTimerSwingsThePendulumOneStepPerTick) {
    float angle = Launcher.Animation().LauncherAngle, velocity = Launcher.Animation().LauncherAngVelocity;
    for (int step = 0; step < 10; ++step) Envel::LauncherAnimation::StepLauncherMotion(angle, velocity);
    // 30 ms and the one frame each tick draws.
    Clock.Advance(31 * 10);
    EXPECT_EQ(Launcher.Animation().LauncherAngle, angle);
    EXPECT_EQ(Launcher.Animation().LauncherAngVelocity, velocity);
}

TEST_F(EnvelopeTest, ThePendulumStandsStillWhileAnotherProgramIsInFront) {
    emit qApp->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_FALSE(Launcher.AnimationTimer().Enabled());
    emit qApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_TRUE(Launcher.AnimationTimer().Enabled());
}

TEST(LauncherMotion, OneHundredStepsAreOnePeriodAndTheAmplitudeStays) {
    float angle = 2.0f, velocity = 0.f;
    for (int period = 1; period <= 20; ++period) {
        for (int step = 0; step < 100; ++step) Envel::LauncherAnimation::StepLauncherMotion(angle, velocity);
        ASSERT_NEAR(angle, 2.0f, 2e-3f) << "period " << period;
        ASSERT_NEAR(velocity, 0.f, 2e-3f);
    }
}

} // namespace
