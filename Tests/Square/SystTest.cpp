// The physical-system view of the oscillator under a square-wave force, driven as a user would: the motion against
// the exact half-period flow, the rod's jumps on frame boundaries, the steady start, the unbounded resonance with
// its break, and the examples.
#include "Square/HLP.h"
#include "Square/Program.h"
#include "Tests/Lab/ViewHarness.h"
#include "Tests/Square/SquareWave.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include <cmath>

namespace {

using SystTest = LabTest::ViewHarness<Square::Program>;

using SquareTest::SquareWave;

QAction* ContextItem(Lab::SystView* view, const char* caption) {
    for (QAction* a : view->ContextMenu()->actions())
        if (a->text() == caption) return a;
    return nullptr;
}

TEST_F(SystTest, TheMotionFollowsTheSquareWaveExactly) {
    OpenSyst();
    EXPECT_EQ(P.M.Values().Timing.FramesPerPeriod, 720); // 180 (1 + 3)
    EXPECT_EQ(P.M.Values().Timing.StepsPerSubframe, 320);
    EXPECT_EQ(Text("Label_Hot"), "To change  Properties  or  Initial  Conditions  click  <Change>  button");
    Click("Command_Go");
    ASSERT_TRUE(RunUntil([&] { return Text("Label_Time") == "2"; }, 400000));
    SquareWave exact(3, 15, 25 * Core::Pi / 180);
    exact.Period();
    exact.Period();
    EXPECT_NEAR(P.M.Motion().SavedAngle, exact.Angle, 1e-8);
    EXPECT_NEAR(P.M.Motion().SavedAngVelocity, exact.Velocity, 1e-7);
    EXPECT_EQ(P.M.Motion().SavedOscCount, exact.Reversals / 2.0);
    EXPECT_GT(exact.Reversals, 2);
}

// The menu bar ends in an empty item that does nothing, then Quit.
TEST_F(SystTest, TheMenuBarHasAnEmptyItemBeforeQuit) {
    OpenSyst();
    QStringList captions;
    for (QAction* a : Syst->menuBar()->actions()) captions << a->text();
    EXPECT_EQ(captions, QStringList({"&File", "&Tutorial", "&View", "&Settings", "&Options", "&Examples",
                                     "E&xplanation", "&Help", "", "&Quit"}));
    QAction* blank = Syst->menuBar()->actions().at(captions.size() - 2);
    EXPECT_EQ(blank->menu(), nullptr);
    blank->trigger();
    Settle();
    EXPECT_TRUE(Syst->isVisible());
    EXPECT_TRUE(Boxes.Shown.empty());
    EXPECT_EQ(Ending.Calls, 0);
}

TEST_F(SystTest, StepMovesANeutralRodFirstAndTheRodJumpsAtHalfPeriod) {
    OpenSyst();
    Click("Command_Skip"); // a paused skip leaves the rod neutral until the motion goes on
    EXPECT_EQ(P.M.Values().RodAngle, 0);
    EXPECT_EQ(Text("Label_Time"), "10");
    QAction* step = ContextItem(Syst, "Step");
    ASSERT_NE(step, nullptr);
    step->trigger();
    EXPECT_EQ(P.M.Values().RodAngle, P.M.Values().RodAmplitude);
    EXPECT_EQ(P.M.Motion().FrameCount, 1);
    while (P.M.Motion().FrameCount < 359) step->trigger();
    EXPECT_EQ(P.M.Values().RodAngle, P.M.Values().RodAmplitude);
    step->trigger();
    EXPECT_EQ(P.M.Values().RodAngle, -P.M.Values().RodAmplitude);
    while (P.M.Motion().FrameCount != 0) step->trigger();
    EXPECT_EQ(P.M.Values().RodAngle, P.M.Values().RodAmplitude);
    EXPECT_EQ(Text("Label_Time"), "11");
    // The skip and the steps together are eleven periods of the exact motion.
    SquareWave exact(3, 15, 25 * Core::Pi / 180);
    for (int p = 0; p < 11; ++p) exact.Period();
    EXPECT_NEAR(P.M.Motion().Angle, exact.Angle, 1e-4);
}

TEST_F(SystTest, SkipWhileRunningGoesOnWithTheRodAtItsAmplitude) {
    OpenSyst();
    Click("Command_Go");
    Clock.Advance(100);
    Click("Command_Skip");
    EXPECT_TRUE(Syst->SystRunning());
    EXPECT_EQ(Caption("Command_Go"), "Pause");
    EXPECT_EQ(P.M.Values().RodAngle, P.M.Values().RodAmplitude);
    EXPECT_EQ(Text("Label_Time"), "10");
}

TEST_F(SystTest, TheSteadyStartRepeatsEveryPeriodWithTheCountersHidden) {
    OpenSyst();
    Syst->Action("Mnu_Ex_Resonance")->trigger();
    EXPECT_TRUE(P.M.Values().StartSteady);
    EXPECT_FALSE(Syst->Find("Label_Time")->isVisible());
    EXPECT_FALSE(Syst->Find("Label_O")->isVisible());
    EXPECT_EQ(Text("Label_Max"), Text("Label_Steady"));
    Click("Command_Go");
    ASSERT_TRUE(RunUntil([&] { return P.M.Motion().FrameCount > 100; }, 100000));
    ASSERT_TRUE(RunUntil([&] { return P.M.Motion().FrameCount == 0; }, 100000));
    EXPECT_NEAR(P.M.Motion().Angle, P.M.Values().SteadyStartAngle, 1e-7);
    EXPECT_NEAR(P.M.Motion().AngVelocity, P.M.Values().SteadyStartVelocity, 1e-7);
    EXPECT_EQ(P.M.Motion().PeriodCount, 0);
    EXPECT_EQ(P.M.Motion().OscCount, 0);
    Click("Command_Go");
    Boxes.Shown.clear();
    Syst->Action("Mnu_Explanation")->trigger();
    ASSERT_EQ(Boxes.Shown.size(), 1U);
    EXPECT_EQ(Boxes.Shown[0].Text, Square::ExplainEquilibriumShift().Text);
}

TEST_F(SystTest, WithoutFrictionAtResonanceTheSwingGrowsUntilTheBreak) {
    OpenSyst();
    Syst->Action("Mnu_Ex_Frictionless")->trigger();
    EXPECT_EQ(Boxes.Shown[0].Icon, Core::BoxIcon::Information);
    EXPECT_TRUE(Syst->Find("Label_Res")->isVisible());
    EXPECT_EQ(Text("Label_Steady"), " -- ");
    EXPECT_EQ(Text("Label_Max"), " -- ");
    EXPECT_EQ(Text("Label1"), " No friction");
    EXPECT_EQ(Text("Label_Pos"), "120"); // the start from rest is the first turning angle
    Click("Command_Go");
    ASSERT_TRUE(RunUntil([&] { return Boxes.Shown.size() == 2; }, 2000000));
    EXPECT_EQ(Boxes.Shown[1].Text, Square::WarnBroken().Text);
    EXPECT_FALSE(Syst->SystRunning());
    EXPECT_EQ(P.M.Motion().Angle, P.M.Motion().SavedAngle);
    EXPECT_EQ(P.M.Values().RodAngle, P.M.Values().RodAmplitude);
    EXPECT_GT(P.M.Motion().SavedPeriodCount, 0);
    EXPECT_FALSE(Syst->Button("Command_Go")->isEnabled());
    EXPECT_FALSE(ContextItem(Syst, "Start / Pause")->isEnabled());
    EXPECT_FALSE(ContextItem(Syst, "Step")->isEnabled());
    Click("Command_Skip");
    EXPECT_EQ(Boxes.Shown.size(), 3U);
    EXPECT_EQ(Boxes.Shown[2].Text, Square::WarnBroken().Text);
}

struct ExampleCase {
    const char* Item;
    const char* Period;
    int FramesPerPeriod;
    bool Steady;
};

TEST_F(SystTest, EachExampleSetsItsModelAndItsFramesPerPeriod) {
    OpenSyst();
    for (const ExampleCase& c :
         {ExampleCase{"Mnu_Ex_Frequent", " 0.25", 224, true}, ExampleCase{"Mnu_Ex_Resonance", " 1.0", 360, true},
          ExampleCase{"Mnu_Ex_Even", " 2.0", 540, true}, ExampleCase{"Mnu_Ex_Frictionless", " 1.0", 360, false},
          ExampleCase{"Mnu_Ex_Odd", " 3.0", 720, false}, ExampleCase{"Mnu_Ex_Seldom", " 5.5", 1170, true}}) {
        Boxes.Shown.clear();
        Syst->Action(c.Item)->trigger();
        ASSERT_EQ(Boxes.Shown.size(), 1U) << c.Item;
        EXPECT_EQ(Boxes.Shown[0].Title, "Example");
        EXPECT_EQ(P.S.ExcitationPeriodText, c.Period) << c.Item;
        EXPECT_EQ(P.M.Values().StartSteady, c.Steady) << c.Item;
        EXPECT_EQ(P.M.Values().Timing.FramesPerPeriod, c.FramesPerPeriod) << c.Item;
        EXPECT_EQ(Caption("Command_Go"), "Go") << c.Item;
        EXPECT_TRUE(Syst->Button("Command_Go")->isEnabled()) << c.Item;
        EXPECT_EQ(Syst->Find("Label_Osc")->isVisible(), !c.Steady) << c.Item;
        EXPECT_EQ(Text("Label_Frequency"), c.Period) << c.Item;
    }
}

TEST_F(SystTest, ComingBackResumesAtTheLastWholePeriod) {
    OpenSyst();
    Click("Command_Go");
    ASSERT_TRUE(RunUntil([&] { return Text("Label_Time") == "1"; }, 400000));
    Clock.Advance(200);
    const double periodStart = P.M.Motion().SavedAngle;
    Click("Command_Exit");
    Settle();
    QTest::mouseClick(Title->findChild<QPushButton*>("Command_System"), Qt::LeftButton);
    Settle();
    EXPECT_EQ(Text("Label_Time"), "1");
    EXPECT_EQ(P.M.Motion().Angle, periodStart);
    EXPECT_EQ(P.M.Values().RodAngle, P.M.Values().RodAmplitude);
    EXPECT_EQ(Caption("Command_Go"), "Go");
    // The close box leads back to the start window too, and lets the view go: its next opening loads it afresh.
    const QPointer<Lab::SystView> closed = Syst;
    Syst->close();
    Settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(Title->isVisible());
    EXPECT_EQ(Ending.Calls, 0);
    EXPECT_TRUE(closed.isNull());
    OpenSyst();
    EXPECT_EQ(Caption("Command_Go"), "Go");
    EXPECT_EQ(P.M.Motion().Angle, periodStart);
}

// Left in mid-period, the plots and the spectrum start from the last whole period; the other views glide from the
// angle that was shown.
TEST_F(SystTest, ThePlotsStartFromTheRestoredAngleAndThePhaseViewGlidesFromTheShownOne) {
    for (const char* target : {"Mnu_Plots", "Mnu_Phase"}) {
        SCOPED_TRACE(target);
        OpenSyst();
        Click("Command_Go");
        ASSERT_TRUE(RunUntil([&] { return Text("Label_Time") != "0"; }, 400000));
        Clock.Advance(200);
        Click("Command_Go");
        const float shown = float(P.M.Motion().Angle);
        ASSERT_NE(P.M.Motion().Angle, P.M.Motion().SavedAngle);
        const bool plots = std::string(target) == "Mnu_Plots";
        const float restored = float(P.M.Motion().SavedAngle);
        Syst->Action(target)->trigger();
        Settle();
        EXPECT_EQ(P.M.Motion().GlideStartAngle, plots ? restored : shown);
        Syst = dynamic_cast<Lab::SystView*>(P.Windows.Get(plots ? Lab::Win::Plots : Lab::Win::Phase));
        Click("Command_Exit_Ph");
        Settle();
    }
}

TEST_F(SystTest, TheSkipBoxReportsItsRangeUnderItsOwnTitle) {
    OpenSyst();
    QLineEdit* box = Syst->Skipping().Box();
    box->setFocus();
    box->clear();
    QTest::keyClicks(box, "300");
    QTest::keyClick(box, Qt::Key_Return);
    Settle();
    EXPECT_EQ(box->text().toStdString(), " 200");
    ASSERT_EQ(Boxes.Shown.size(), 1U);
    EXPECT_EQ(Boxes.Shown[0].Text, "Admissible values are from 2 to 200");
    EXPECT_EQ(Boxes.Shown[0].Title, "Skip animation");
}

// A digit typed at the start replaces the count; a fourth digit is dropped; Tab leaves the box without a word.
TEST_F(SystTest, TheSkipBoxTakesThreeDigitsAndADigitAtTheStartReplacesTheText) {
    OpenSyst();
    QLineEdit* box = Syst->Skipping().Box();
    struct Case {
        Qt::Key Caret;
        const char* Typed;
        const char* Shown;
    };
    for (const Case& c :
         {Case{Qt::Key_Home, "5", "5"}, Case{Qt::Key_End, "1234", "101"}, Case{Qt::Key_End, "7", "107"}}) {
        box->setFocus();
        box->setText("10");
        QTest::keyClick(box, c.Caret);
        QTest::keyClicks(box, c.Typed);
        EXPECT_EQ(box->text().toStdString(), c.Shown) << c.Typed;
    }
    EXPECT_TRUE(Boxes.Shown.empty());
    QTest::keyClick(box, Qt::Key_Tab);
    Settle();
    EXPECT_TRUE(Boxes.Shown.empty());
    EXPECT_FALSE(box->hasFocus());
    EXPECT_EQ(P.S.Options.SkipPeriods, 107);
}

} // namespace
