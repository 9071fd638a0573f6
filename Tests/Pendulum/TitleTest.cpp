// The rigid pendulum's own part of the start window: seven buttons with their descriptions, the spectrum reached only
// by the menu, and the pendulum that swings from 2.5 rad with the period of its amplitude.
#include "Pendulum/Title.h"
#include "Pendulum/Program.h"
#include "Tests/Lab/ViewHarness.h"

#include "Common/Core/ModelBasics.h"
#include "Common/Toolkit/RaisedLabel.h"

#include <QAction>

#include <cmath>

namespace {

using PendulumTitle = LabTest::ViewHarness<Pendulum::Program>;

TEST_F(PendulumTitle, SevenButtonsDescribeWhatTheyOpen) {
    ShowTitle();
    struct Row {
        const char* Caption;
        const char* Starts;
        bool Enabled;
    };
    const Row rows[] = {
        {"&1", "Tutorial explains", true},
        {"&2", "In this section the parameters of the pendulum", true},
        {"&3", "Here the graphs of the angle of displacement", true},
        {"&4", "Here the phase trajectory is added", true},
        {"&5", "Here the potential well", true},
        {"&6", "The family of phase curves in the absence of friction", true},
        {"&7", "Exit the program.", true},
    };
    auto* info = Title->findChild<QLabel*>("Label_Info");
    for (int k = 0; k < 7; ++k) {
        const Row& row = rows[k];
        EXPECT_EQ(Title->EntryButton(k)->text().toStdString(), row.Caption);
        EXPECT_EQ(Title->EntryButton(k)->isEnabled(), row.Enabled) << k;
        if (!row.Enabled) continue;
        QTest::mouseMove(Title->EntryLabel(k));
        Settle();
        EXPECT_TRUE(info->text().startsWith(row.Starts)) << k;
    }
    // The spectrum has no button, only its menu item.
    QAction* spectrum = Title->findChild<QAction*>("Menu_Spectrum");
    ASSERT_NE(spectrum, nullptr);
    EXPECT_EQ(spectrum->text().toStdString(), "Spectru&m of Oscillations");
    EXPECT_TRUE(spectrum->isEnabled());
    EXPECT_EQ(Title->AnimationTimer().Interval(), 30);
}

TEST_F(PendulumTitle, ThePendulumSwingsWithThePeriodOfItsAmplitudeAndStartsAgainAtEachActivation) {
    ShowTitle();
    auto& motion = dynamic_cast<Pendulum::SwingingPendulum&>(Title->Motion());
    EXPECT_DOUBLE_EQ(motion.Angle, 2.5);
    // Half a period of phi'' = -sin phi from rest at 2.5 rad is 2 K(sin 1.25); 100 ticks are 2 pi.
    const double halfPeriodTicks = 100 * 2 * std::comp_ellint_1(std::sin(1.25)) / Core::TwoPi;
    int ticks = 0;
    while (motion.AngVelocity <= 0 && ticks < 1000) {
        motion.Step();
        ++ticks;
    }
    EXPECT_NEAR(ticks, halfPeriodTicks, 1);
    EXPECT_NEAR(motion.Angle, -2.5, 0.01); // no friction: the swing keeps its amplitude

    OpenSyst();
    EXPECT_FALSE(Title->Animating());
    Click("Command_Exit");
    Settle();
    EXPECT_TRUE(Title->Animating());
    EXPECT_DOUBLE_EQ(motion.Angle, 2.5);
    EXPECT_EQ(P.Windows.LastFormCode(), Core::FormCode::Tl);
}

TEST_F(PendulumTitle, EscOnQuitAndClosingEitherWindowEndTheProgram) {
    ShowTitle();
    QPushButton* quit = Title->EntryButton(6);
    quit->setFocus();
    QTest::keyClick(quit, Qt::Key_Escape);
    EXPECT_EQ(Ending.Calls, 1);
    OpenSyst();
    Syst->Action("Mnu_Exit")->trigger(); // File > Exit
    EXPECT_EQ(Ending.Calls, 2);
    Syst->close();
    EXPECT_EQ(Ending.Calls, 3);
}

} // namespace
