// The phase portrait: measured periods against the complete elliptic integral in both directions, the period table,
// the energy entry, a run that keeps its row, its direction and its labels, the endless run on the separatrix, the
// list's commands and the demo, which runs to its end and stops when the view is left.
#include "Pendulum/Portrait.h"
#include "Common/Core/NumberPattern.h"
#include "Common/Lab/Phase/PhasePlane.h"
#include "Common/Lab/Plots/StripChart.h"
#include "Common/Toolkit/Boxes.h"
#include "Common/Toolkit/Clock.h"
#include "Common/Toolkit/Look.h"
#include "Common/Toolkit/Picture.h"
#include "Common/Toolkit/Program.h"
#include "Pendulum/Program.h"
#include "Pendulum/WindowCodes.h"
#include "Tests/Pendulum/Elliptic.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace {

using Pendulum::Portrait;
using Pendulum::PortraitRun;

// T/T0 of the undamped pendulum at E/Em: (2/pi) K(sqrt(E/Em)) below the separatrix, K(sqrt(Em/E)) / (pi sqrt(E/Em))
// above it.
double ExpectedPeriod(double ratio) {
    if (ratio < 1) return 2 / std::numbers::pi * PendulumTest::EllipticK(std::sqrt(ratio));
    return PendulumTest::EllipticK(std::sqrt(1 / ratio)) / (std::numbers::pi * std::sqrt(ratio));
}

TEST(PortraitRunTest, OneRunLastsThePeriodOfTheEllipticIntegralInBothDirections) {
    for (double ratio : {0.0001, 0.25, 0.5, 0.75, 0.998, 1.002, 1.25, 1.5}) {
        for (bool clockwise : {false, true}) {
            PortraitRun run(Portrait::PxPerT0);
            run.Start(float(4 * ratio), clockwise);
            int steps = 0;
            while (!run.Step() && steps < 1'000'000) {
                ++steps;
                if (steps % PortraitRun::StepsPerColumn == 0) run.Wrap();
            }
            EXPECT_EQ(run.Clockwise(), clockwise);
            EXPECT_FALSE(run.Endless());
            // One step is 1/8640 T0: the run ends within a step of the true period.
            EXPECT_NEAR(run.Time(), ExpectedPeriod(double(float(4 * ratio)) / 4), 2e-4)
                << "E/Em " << ratio << (clockwise ? " clockwise" : "");
            EXPECT_NEAR(std::abs(run.Angle()), 0, 3e-3); // within a step
        }
    }
}

TEST(PortraitRunTest, OnTheSeparatrixTheRunStopsAtTheEndOfTheTimeAxis) {
    PortraitRun run(Portrait::PxPerT0);
    run.Start(4, true);
    int steps = 0;
    while (!run.Step()) ++steps;
    EXPECT_TRUE(run.Endless());
    EXPECT_EQ(steps + 1, PortraitRun::ColumnsShown * Portrait::PxPerT0 * PortraitRun::StepsPerColumn);
    EXPECT_NEAR(run.Time(), 3, 1e-9);
}

// The portrait animates the run frame by frame: a frame is a column of six sub-frames, whose end holds the column's
// energies and the turn that brought the angle back; a sub-frame passing a turning point notes it.
TEST(PortraitRunTest, ItsFramesAreColumnsThatNoteTheTurningPointsAndTheWrapAndEndTheCurveAtTheBottom) {
    const struct {
        float Energy;
        std::vector<double> TurningPoints;
        int Wraps;
    } cases[] = {{2, {std::numbers::pi / 2, -std::numbers::pi / 2}, 0}, {5, {}, 1}};
    for (const auto& c : cases) {
        PortraitRun run(Portrait::PxPerT0);
        run.Start(c.Energy, false);
        ASSERT_EQ(run.Timing().SubframesPerFrame * run.Timing().StepsPerSubframe, PortraitRun::StepsPerColumn);
        std::vector<double> turningPoints;
        int frames = 0, wraps = 0;
        bool complete = false;
        while (!complete && frames < 1000) {
            for (int s = 0; s < run.Timing().SubframesPerFrame; ++s) run.AdvanceSubframe();
            if (run.TurningPoint()) turningPoints.push_back(*run.TurningPoint());
            complete = run.EndFrame();
            ++frames;
            wraps += run.Turn() != 0;
            EXPECT_LE(std::abs(run.Angle()), std::numbers::pi);
            EXPECT_NEAR(run.Kinetic() + run.Potential(), c.Energy, 1e-4) << "frame " << frames;
        }
        ASSERT_TRUE(complete) << c.Energy;
        EXPECT_NEAR(frames, run.Time() * Portrait::PxPerT0, 1.0);
        ASSERT_EQ(turningPoints.size(), c.TurningPoints.size()) << c.Energy;
        for (std::size_t i = 0; i < turningPoints.size(); ++i) EXPECT_NEAR(turningPoints[i], c.TurningPoints[i], 1e-3);
        EXPECT_EQ(wraps, c.Wraps);
        EXPECT_EQ(run.Angle(), 0);
    }
}

TEST(PortraitRunTest, AmplitudesOfTheDefaultEnergies) {
    const struct {
        float Energy;
        int Degrees;
    } cases[] = {{1, 60}, {2, 90}, {3, 120}, {3.992f, 175}, {5, 180}, {6, 180}};
    for (const auto& c : cases) {
        const Pendulum::PortraitAmplitude a = Pendulum::AmplitudeOfEnergy(c.Energy);
        EXPECT_EQ(Core::Format(a.Degrees, "000"), Core::Format(c.Degrees, "000"));
        EXPECT_DOUBLE_EQ(a.MaxVelocity, std::sqrt(double(c.Energy)));
    }
}

struct PendulumPortrait : ::testing::Test {
    Toolkit::ManualClock Clock;
    Toolkit::ClockScope ClockInForce{Clock};
    Toolkit::BoxSeam Boxes;
    Toolkit::EndSeam Ending;
    Pendulum::Program P;
    Portrait* View = nullptr;

    void SetUp() override {
        P.Windows.Show(Pendulum::Win::Portrait);
        QApplication::processEvents();
        View = dynamic_cast<Portrait*>(P.Windows.Get(Pendulum::Win::Portrait));
        ASSERT_NE(View, nullptr);
        Child<QScrollBar>("Speed_Scroll")->setValue(0); // a tick every millisecond
    }

    template <class Control = QWidget>
    Control* Child(const char* name) const {
        auto* control = View->findChild<Control*>(name);
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    QListWidget* List() const { return Child<QListWidget>("List_Data"); }
    std::string Row(int i) const { return List()->item(i)->text().toStdString(); }
    std::string Text(const char* label) const { return Child<QLabel>(label)->text().toStdString(); }
    std::string EnergyText() const { return Child<QLineEdit>("Text_Energy")->text().toStdString(); }
    // A click on a button, or on a check box's square.
    void Click(const char* name) {
        auto* control = Child<QAbstractButton>(name);
        if (qobject_cast<QCheckBox*>(control))
            QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(8, control->height() / 2));
        else
            QTest::mouseClick(control, Qt::LeftButton);
    }
    void ClickRow(int i) {
        QListWidget* list = List();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(i)).center());
    }
    void TypeEnergy(const char* text) {
        auto* edit = Child<QLineEdit>("Text_Energy");
        edit->setFocus(Qt::TabFocusReason);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
        Child("Command_Go")->setFocus(Qt::TabFocusReason);
    }
    bool RunUntil(const std::function<bool()>& done, int limitMs = 20000) {
        for (int ms = 0; ms < limitMs; ++ms) {
            if (done()) return true;
            Clock.Advance(1);
        }
        return done();
    }
    bool RunToEnd() {
        return RunUntil([&] { return !View->PortraitRunning(); });
    }
};

TEST_F(PendulumPortrait, StartsWithTheDefaultListAndTheFirstRowsEnergy) {
    ASSERT_EQ(List()->count(), 6);
    EXPECT_EQ(List()->currentRow(), 0);
    EXPECT_EQ(Row(0), " 0.250    060");
    EXPECT_EQ(Row(3), " 0.998    175");
    EXPECT_EQ(Row(5), " 1.500    180");
    EXPECT_EQ(EnergyText(), " 0.250");
    EXPECT_EQ(Child<QScrollBar>("Scroll_Energy")->value(), 2500);
    EXPECT_EQ(Text("Label_MaxAng"), "60.0");
    EXPECT_EQ(Text("Label_MaxVel"), "1.0");
    EXPECT_EQ(P.Windows.LastFormCode(), Pendulum::PortraitCode);
    EXPECT_TRUE(P.Windows.Get(Lab::Win::Syst)->findChild<QAction*>("Mnu_Portrait")->isEnabled());
}

TEST_F(PendulumPortrait, TheTableAgreesWithTheEllipticIntegralUpToItsCap) {
    const Pendulum::PeriodTable& table = View->Table();
    ASSERT_EQ(int(table.size()), Portrait::WellHeight + 1);
    for (int i = 0; i <= Portrait::WellHeight; ++i) {
        const double ratio = 1.5 * (i + 1) / Portrait::WellHeight;
        const double expected = std::min(ExpectedPeriod(ratio), 3.0) * Portrait::PxPerT0;
        EXPECT_NEAR(table[std::size_t(i)], expected, 1.0) << "entry " << i;
    }
}

TEST_F(PendulumPortrait, ARunWritesItsMeasuredPeriodIntoItsRow) {
    Click("Command_Go");
    EXPECT_EQ(Child<QPushButton>("Command_Go")->text(), "Pause");
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(Row(0), " 0.250    060    1.0733");
    EXPECT_EQ(Child<QPushButton>("Command_Go")->text(), "Go");
    EXPECT_EQ(Text("Label_Time"), "1.0733");
    // The curve closed at the bottom, on the phase plane's velocity axis.
    EXPECT_NEAR(View->Run().Angle(), 0, 1e-12);
}

TEST_F(PendulumPortrait, AClockwiseRunKeepsItsDirectionWhenTheEnergyFieldsAreLeft) {
    ClickRow(1); // 0.500
    Click("Check_Clockwise");
    Click("Command_Go");
    RunUntil([&] { return View->Run().Time() > 0.3; });
    // Leaving the energy fields during the run recomputes the shown speed, never the run's.
    Child("Text_Energy")->setFocus(Qt::TabFocusReason);
    Child("Command_Go")->setFocus(Qt::TabFocusReason);
    Child("Scroll_Energy")->setFocus(Qt::TabFocusReason);
    Child("Command_Go")->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(View->Run().Clockwise());
    ASSERT_TRUE(RunToEnd());
    EXPECT_NEAR(View->Run().Time(), ExpectedPeriod(0.5), 2e-4); // not the half period 0.5902
}

TEST_F(PendulumPortrait, AClockwiseRevolutionEnds) {
    TypeEnergy("1.25");
    Click("Check_Clockwise");
    Click("Command_Go");
    ASSERT_TRUE(RunToEnd());
    EXPECT_NEAR(View->Run().Time(), ExpectedPeriod(1.25), 2e-4);
    EXPECT_LT(View->Run().StartVelocity(), 0);
}

TEST_F(PendulumPortrait, ARunWritesToTheRowItStartedFromWhateverIsSelectedMeanwhile) {
    ClickRow(1);
    Click("Command_Go");
    RunUntil([&] { return View->Run().Time() > 0.2; });
    ClickRow(3); // chooses the next energy; the run goes on with its own
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(Row(1), " 0.500    090    1.1804");
    EXPECT_EQ(Row(3), " 0.998    175");
    EXPECT_EQ(List()->count(), 6);
}

TEST_F(PendulumPortrait, ARunWhoseRowIsGoneOrThatWasTypedAddsARow) {
    TypeEnergy("0.75");
    EXPECT_EQ(List()->currentRow(), -1);
    Click("Command_Go");
    ASSERT_TRUE(RunToEnd());
    ASSERT_EQ(List()->count(), 7);
    EXPECT_EQ(Row(6), " 0.750    120    1.3729");

    ClickRow(0);
    Click("Command_Go");
    RunUntil([&] { return View->Run().Time() > 0.2; });
    ClickRow(0);
    Click("Command_Remove"); // pauses the run and takes its row
    EXPECT_FALSE(View->PortraitRunning());
    EXPECT_EQ(List()->count(), 6);
    Click("Command_Go"); // resumes where it stopped
    ASSERT_TRUE(RunToEnd());
    ASSERT_EQ(List()->count(), 7);
    EXPECT_EQ(Row(6), " 0.250    060    1.0733");
}

TEST_F(PendulumPortrait, StartingARunShowsItsAmplitudeSpeedAndPointer) {
    ClickRow(2); // 0.750: only the text follows the click
    EXPECT_EQ(EnergyText(), " 0.750");
    EXPECT_EQ(Text("Label_MaxAng"), "60.0");
    Click("Command_Go");
    EXPECT_EQ(Text("Label_MaxAng"), "120.0");
    EXPECT_EQ(Text("Label_MaxVel"), "1.7321");
    EXPECT_EQ(Child<QScrollBar>("Scroll_Energy")->value(), 7500);
    // The pointer's white line lies at the run's energy, e = 3 of the well's 6.
    auto* pointer = Child<Toolkit::Picture>("Pic_Pointer");
    const int row = Portrait::WellHeight - int(std::lround(3 * Portrait::WellHeight / 6.0));
    EXPECT_EQ(pointer->PixelAt(4, row), QColor(Qt::white));
}

TEST_F(PendulumPortrait, OnTheSeparatrixTheRunEndsAtTheRightEdgeWithAnInfinitePeriod) {
    for (const char* typed : {static_cast<const char*>("1"), static_cast<const char*>(nullptr)}) {
        if (typed)
            TypeEnergy(typed);
        else
            Child<QScrollBar>("Scroll_Energy")->setValue(10000);
        EXPECT_EQ(View->Energy(), 4.0f);
        Click("Command_Go");
        ASSERT_TRUE(RunToEnd());
        EXPECT_TRUE(View->Run().Endless());
        EXPECT_EQ(View->Chart().At(), Portrait::PlotWidth);
        EXPECT_EQ(List()->item(List()->count() - 1)->text().toStdString(), " 1.000    180    infinite");
        EXPECT_EQ(Text("Label_Time"), "3.0");
    }
}

TEST_F(PendulumPortrait, TheEnergyEntryTakesOnlyNumbersWithinItsRange) {
    TypeEnergy("0");
    ASSERT_EQ(Boxes.Shown.size(), 1U);
    EXPECT_EQ(Boxes.Shown.back().Title, "Warning!");
    EXPECT_EQ(Boxes.Shown.back().Text, "Admissible values of E/Em are from 0.0001 to 1.5");
    EXPECT_EQ(EnergyText(), " 0.0001");
    TypeEnergy("2");
    EXPECT_EQ(EnergyText(), " 1.5");
    EXPECT_EQ(Text("Label_MaxAng"), "180.0");
    // One decimal sign, no sign, no letters; a lone decimal sign gives the last committed text back.
    TypeEnergy("-0.3.5e");
    EXPECT_EQ(EnergyText(), " 0.35");
    EXPECT_EQ(View->Energy(), float(4 * 0.35));
    TypeEnergy(".");
    EXPECT_EQ(EnergyText(), " 0.35");
    TypeEnergy("");
    EXPECT_EQ(EnergyText(), " 0.35");
    EXPECT_EQ(Boxes.Shown.size(), 2U);
}

TEST_F(PendulumPortrait, ClearAsksOnceThereAreResults) {
    Click("Command_Go");
    ASSERT_TRUE(RunToEnd());
    Boxes.Answer(Core::BoxAnswer::Cancel);
    Click("Command_Clear");
    EXPECT_EQ(List()->count(), 6);
    ASSERT_EQ(Boxes.Shown.size(), 1U);
    EXPECT_EQ(Boxes.Shown.back().Buttons, Core::BoxButtons::OkCancel);
    Boxes.Answer(Core::BoxAnswer::Ok);
    Click("Command_Clear");
    EXPECT_EQ(List()->count(), 0);
    Click("Command_Clear"); // nothing to lose now: no question
    EXPECT_EQ(Boxes.Shown.size(), 2U);
}

TEST_F(PendulumPortrait, TheDemoRunsEveryRowThenTheLastClockwiseAndDrawsTheCurve) {
    Click("Command_Go");
    ASSERT_TRUE(RunToEnd());
    Boxes.Answer(Core::BoxAnswer::Ok); // the results of the run above are lost
    Click("Check_Demo");
    EXPECT_TRUE(View->DemoMode());
    EXPECT_TRUE(View->PortraitRunning());
    EXPECT_EQ(Row(0), " 0.250    060");
    // Its own tick of Clockwise before the last run does not end it.
    ASSERT_TRUE(RunUntil([&] { return Child<QCheckBox>("Check_Clockwise")->isChecked(); }, 60000));
    EXPECT_TRUE(View->DemoMode());
    ASSERT_TRUE(RunUntil([&] { return !View->DemoMode(); }, 5000));
    EXPECT_TRUE(View->PortraitRunning()); // the clockwise run goes on
    EXPECT_TRUE(View->Run().Clockwise());
    EXPECT_TRUE(Child<QCheckBox>("Check_PlotT")->isChecked());
    EXPECT_TRUE(Child<QLabel>("Label_Plot")->isVisible());
    EXPECT_FALSE(Child<QCheckBox>("Check_Clockwise")->isChecked());
    EXPECT_FALSE(Child<QCheckBox>("Check_Demo")->isChecked());
    ASSERT_TRUE(RunToEnd());
    const char* periods[] = {"1.0733", "1.1804", "1.3729", "2.8619", "0.6427", "0.5274"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Row(i).substr(17), periods[i]) << Row(i);
    // Nothing follows.
    Clock.Advance(3000);
    EXPECT_FALSE(View->PortraitRunning());
}

TEST_F(PendulumPortrait, TheDemoStopsWhenTheViewIsLeftOrErased) {
    const struct {
        const char* Name;
        std::function<void(PendulumPortrait&)> Stop;
    } ways[] = {{"View menu", [](PendulumPortrait& t) { t.View->Action("Mnu_System")->trigger(); }},
                {"Exit", [](PendulumPortrait& t) { t.Click("Command_Exit"); }},
                {"Erase", [](PendulumPortrait& t) { t.Click("Command_Erase"); }},
                {"demo off", [](PendulumPortrait& t) { t.Click("Check_Demo"); }},
                {"Clockwise", [](PendulumPortrait& t) { t.Click("Check_Clockwise"); }}};
    for (const auto& way : ways) {
        P.Windows.Show(Pendulum::Win::Portrait);
        QApplication::processEvents();
        Boxes.Answer(Core::BoxAnswer::Ok);
        Click("Check_Demo");
        ASSERT_TRUE(RunUntil([&] { return View->DemoPausing(); })) << way.Name;
        way.Stop(*this);
        EXPECT_FALSE(View->DemoMode()) << way.Name;
        EXPECT_FALSE(View->DemoPausing()) << way.Name;
        Clock.Advance(3000);
        EXPECT_FALSE(View->PortraitRunning()) << way.Name;
        EXPECT_EQ(Row(1), " 0.500    090") << way.Name; // the second run never started
    }
}

TEST_F(PendulumPortrait, AClickDuringARunOfTheDemoEndsItAfterThatRun) {
    Click("Check_Demo");
    RunUntil([&] { return View->Run().Time() > 0.3; });
    Click("Check_Demo");
    EXPECT_FALSE(View->DemoMode());
    EXPECT_TRUE(View->PortraitRunning());
    ASSERT_TRUE(RunToEnd());
    Clock.Advance(3000);
    EXPECT_FALSE(View->PortraitRunning());
    EXPECT_EQ(Row(1), " 0.500    090");
}

TEST_F(PendulumPortrait, ComingBackErasesTheCurvesAndKeepsTheList) {
    const QColor phase = Toolkit::Bgr(P.S.Colors.PhaseColor);
    auto tracePixels = [&] {
        int n = 0;
        for (int x = -Portrait::WellHalfWidth; x <= Portrait::WellHalfWidth; ++x)
            for (int y = -Portrait::PhaseHalfHeight; y <= Portrait::PhaseHalfHeight; ++y)
                n += View->Plane().ColorAt(x, y) == phase;
        return n;
    };
    Click("Command_Go");
    ASSERT_TRUE(RunToEnd());
    EXPECT_GT(tracePixels(), 20);
    View->Action("Mnu_System")->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(View->isVisible());
    P.Windows.SwitchTo(P.Windows.Get(Lab::Win::Syst), Pendulum::Win::Portrait);
    QApplication::processEvents();
    EXPECT_EQ(Row(0), " 0.250    060    1.0733");
    EXPECT_EQ(tracePixels(), 0);
}

TEST_F(PendulumPortrait, QuitAndTheCloseBoxEndTheProgram) {
    View->Action("Mnu_Quit")->trigger();
    View->close();
    EXPECT_EQ(Ending.Calls, 2);
}

} // namespace
