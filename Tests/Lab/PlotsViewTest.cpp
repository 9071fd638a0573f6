// The shared time-plot view, over the fake oscillator: the curves against its closed form, Step, Erase, Skip,
// the time-scale box, the after-full modes and a motion at rest; and the scale labels on their own.
#include "Common/Lab/Plots/AxisScale.h"
#include "Tests/Lab/FakeProgram.h"
#include "Tests/Lab/PlotsHarness.h"
#include "Tests/WaitFor.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

#include <cmath>
#include <functional>

namespace {

struct PlotsViewTest : LabTest::PlotsHarness<LabTest::FakeProgram> {
    // Initial conditions as Settings would leave them before the view is opened.
    void Start(bool friction, const char* angle, const char* velocity) {
        P.S.FrictionOn = friction;
        P.S.InitAngleText = angle;
        P.S.InitVelocityText = velocity;
        P.M.Apply();
        OpenPlots();
    }
    bool Blank(Lab::StripChart& chart, int x, int y) {
        return Shows(chart, x, y, Slot(&Core::Palette::PlotBackColor), 0);
    }
};

TEST_F(PlotsViewTest, FreeOscillationIsDrawnWhereTheClosedFormPutsIt) {
    Start(false, " 90.0", " 0.5");
    const int columns = Plots->ColumnsPerPeriod();
    EXPECT_EQ(columns, 74); // a chart of 737 pixels plus 3, over 10 periods
    RunPeriods(1);
    Pause();
    // phi = phi0 cos t + v0 sin t, phi' = v0 cos t - phi0 sin t, one column per 2 pi / C.
    const double phi0 = Core::Pi / 2, v0 = 0.5;
    for (int k = 1; k < columns; ++k) { // column C holds the period's grid line
        const double t = Core::TwoPi * k / columns;
        EXPECT_TRUE(Shows(Plots->AngleChart(), k, (phi0 * std::cos(t) + v0 * std::sin(t)) * Plots->PxPerRad(),
                          Slot(&Core::Palette::AngleColor)))
            << k;
        EXPECT_TRUE(Shows(Plots->VelocityChart(), k, (v0 * std::cos(t) - phi0 * std::sin(t)) * Plots->PxPerVel(),
                          Slot(&Core::Palette::VelocityColor)))
            << k;
    }
    // The largest swing sqrt(phi0^2 + v0^2) reaches the chart's edge, and the labels name it in degrees.
    EXPECT_NEAR(Plots->PxPerRad() * std::hypot(phi0, v0), Plots->AngleChart().HalfHeight(), 0.5);
    EXPECT_EQ(Text("Label_Ang"), "94");
    EXPECT_EQ(Text("Label_AngN"), "-94");
    EXPECT_EQ(Text("Label_Vel"), "1.6");
    EXPECT_EQ(Text("Label_Time"), "1");
}

// Step draws two columns and counts them as a running tick does: a period completed by Steps is on the clock and is
// the checkpoint, the next period line after Go falls where the frame count puts it, and a sweep filled by Steps is
// handled as the option says, the view staying paused.
TEST_F(PlotsViewTest, StepDrawsTwoColumnsAndCountsThemAsARunningTickDoes) {
    P.S.Options.AfterFullMode = Core::AfterFull::EraseAndGoOn;
    Start(true, " 155.0", " 0.0");
    const int columns = Plots->ColumnsPerPeriod();
    ASSERT_EQ(columns % 2, 0);
    Click("Command_Step");
    EXPECT_EQ(Plots->AngleChart().At(), 2);
    EXPECT_EQ(P.M.State().FrameCount, 2);
    EXPECT_EQ(Text("Label_Time"), "0");
    EXPECT_FALSE(Plots->SystRunning());
    EXPECT_TRUE(Shows(Plots->AngleChart(), 2, P.M.State().Angle * Plots->PxPerRad(), Slot(&Core::Palette::AngleColor)));

    for (int i = 1; i < columns / 2; ++i) Click("Command_Step");
    EXPECT_EQ(Plots->AngleChart().At(), columns);
    EXPECT_EQ(Text("Label_Time"), "1");
    EXPECT_EQ(P.M.State().FrameCount, 0);
    EXPECT_EQ(P.M.State().SavedAngle, P.M.State().Angle);
    EXPECT_FALSE(Plots->SystRunning());
    EXPECT_EQ(Caption("Command_Go"), "Go");

    RunPeriods(1);
    EXPECT_EQ(Text("Label_Time"), "2");
    EXPECT_EQ(Plots->AngleChart().At(), 2 * columns);
    Pause();

    // Two periods across the charts: the Steps that complete the second fill the sweep, which is erased.
    TypeTimeScale("2");
    const int wide = Plots->ColumnsPerPeriod();
    for (int i = 0; i < wide; ++i) Click("Command_Step");
    EXPECT_EQ(Text("Label_Time"), "4");
    EXPECT_EQ(Plots->AngleChart().At(), 0);
    EXPECT_FALSE(Plots->SystRunning());
    EXPECT_EQ(Caption("Command_Go"), "Go");
}

TEST_F(PlotsViewTest, EraseClearsTheChartsAndGoesBackToTheLastWholePeriod) {
    Start(true, " 155.0", " 0.0");
    RunPeriods(2);
    RunUntil([&] { return Plots->AngleChart().At() > 2 * Plots->ColumnsPerPeriod() + 20; });
    const double checkpoint = P.M.State().SavedAngle;
    Click("Command_Erase");
    EXPECT_FALSE(Plots->SystRunning());
    EXPECT_EQ(Caption("Command_Go"), "Go");
    EXPECT_EQ(Plots->AngleChart().At(), 0);
    EXPECT_EQ(P.M.State().Angle, checkpoint);
    EXPECT_EQ(Text("Label_Time"), "2");
    // What was drawn is gone: the first period's curve stood far off the zero line at column 10, at
    // phi = phi0 e^(-g t) (cos t + g sin t) with e^(-2 pi g) = 1/2.
    const double t = Core::TwoPi * 10 / 74, g = std::log(2.0) / Core::TwoPi;
    const double phi = 155 * Core::RadPerDeg * std::exp(-g * t) * (std::cos(t) + g * std::sin(t));
    EXPECT_TRUE(Blank(Plots->AngleChart(), 10, int(std::lround(phi * Plots->PxPerRad()))));
}

TEST_F(PlotsViewTest, SkipAdvancesWholePeriodsAndFitsTheScalesToTheDecayedSwing) {
    P.S.Options.SkipText = " 2";
    P.S.Options.SkipPeriods = 2;
    Start(true, " 155.0", " 0.0");
    EXPECT_EQ(Text("Label_Ang"), "156"); // 155 sqrt(1 + g^2), g = ln 2 / 2 pi
    Click("Command_Skip");
    FinishGlide();
    EXPECT_EQ(Text("Label_Time"), "2");
    EXPECT_EQ(Plots->AngleChart().At(), 0);
    // 155 degrees halved in each of the two periods, times sqrt(1 + g^2): 38.99.
    EXPECT_EQ(Text("Label_Ang"), "39");
    EXPECT_EQ(Text("Label_AngN"), "-39");
    EXPECT_FALSE(Plots->SystRunning());
}

TEST_F(PlotsViewTest, TheTimeScaleBoxClampsRefusesAndLaysTheChartsOutAgain) {
    Start(true, " 155.0", " 0.0");
    struct Case {
        const char* Typed;
        int Periods;
        bool Reported;
    };
    for (const Case& c : {Case{"45", 32, true}, Case{"0", 1, true}, Case{"7", 7, false}, Case{"", 1, true}}) {
        Boxes.Shown.clear();
        TypeTimeScale(c.Typed);
        EXPECT_EQ(Plots->PeriodsShown(), c.Periods) << c.Typed;
        EXPECT_EQ(Plots->TimeScale().Box()->text().toStdString(), " " + std::to_string(c.Periods));
        EXPECT_EQ(Plots->ColumnsPerPeriod(), 740 / c.Periods);
        EXPECT_EQ(P.M.Timing().FramesPerPeriod, 740 / c.Periods); // the model's frames are the columns
        ASSERT_EQ(Boxes.Shown.size(), c.Reported ? 1U : 0U) << c.Typed;
        if (c.Reported) {
            EXPECT_EQ(Boxes.Shown[0].Title, "TIME SCALE");
            EXPECT_EQ(Boxes.Shown[0].Text, "Admissible values are from 1 to 32");
        }
    }
    // A third digit is refused, a letter brings the warning and the accepted text back.
    QLineEdit* box = Plots->TimeScale().Box();
    box->setFocus();
    box->setText(" 12");
    box->setCursorPosition(3);
    QTest::keyClicks(box, "3");
    EXPECT_EQ(box->text().toStdString(), " 12");
    Boxes.Shown.clear();
    QTest::keyClicks(box, "x");
    ASSERT_EQ(Boxes.Shown.size(), 1U);
    EXPECT_EQ(Boxes.Shown[0].Text, "You ought to input a digit!");
    EXPECT_EQ(Boxes.Shown[0].Title, "WARNING !");
    // The spin buttons stop at the range's ends.
    TypeTimeScale("32");
    QTest::mouseClick(Plots->findChild<QWidget*>("Spin_N1_Up"), Qt::LeftButton);
    EXPECT_EQ(box->text().toStdString(), " 32");
    QTest::mouseClick(Plots->findChild<QWidget*>("Spin_N1_Down"), Qt::LeftButton);
    EXPECT_EQ(box->text().toStdString(), " 31");
    EXPECT_FALSE(Plots->SystRunning());
}

// A refused key leaves the box with the text it had just before it: after a digit that replaced the number, after
// Backspace, with the whole text selected, and for the keys that would cut, paste, undo or delete without typing.
TEST_F(PlotsViewTest, ARefusedKeyLeavesTheTimeScaleBoxWithTheTextItHad) {
    Start(true, " 155.0", " 0.0");
    QApplication::clipboard()->setText("abc");
    struct Case {
        const char* Name;
        std::function<void(QLineEdit*)>
            Before; // the keys that lead up to the refused one, from " 10", caret at the end
        Qt::Key Refused;
        Qt::KeyboardModifiers Modifiers;
        const char* Kept;
    };
    auto digitAtStart = [](QLineEdit* box) {
        box->home(false);
        QTest::keyClick(box, '3');
    };
    auto backspace = [](QLineEdit* box) { QTest::keyClick(box, Qt::Key_Backspace); };
    auto all = [](QLineEdit* box) { box->selectAll(); };
    auto nothing = [](QLineEdit*) {};
    auto home = [](QLineEdit* box) { box->home(false); };
    const Case cases[] = {
        {"a digit at the start, then a letter", digitAtStart, Qt::Key_X, {}, "3"},
        {"Backspace, then a letter", backspace, Qt::Key_X, {}, " 1"},
        {"all selected, a letter", all, Qt::Key_X, {}, " 10"},
        {"all selected, cut", all, Qt::Key_X, Qt::ControlModifier, " 10"},
        {"all selected, cut by Shift+Delete", all, Qt::Key_Delete, Qt::ShiftModifier, " 10"},
        {"paste", nothing, Qt::Key_V, Qt::ControlModifier, " 10"},
        {"paste by Shift+Insert", nothing, Qt::Key_Insert, Qt::ShiftModifier, " 10"},
        {"a digit at the start, then undo", digitAtStart, Qt::Key_Z, Qt::ControlModifier, "3"},
        {"the word before the caret", nothing, Qt::Key_Backspace, Qt::ControlModifier, " 10"},
        {"the word after the caret", home, Qt::Key_Delete, Qt::ControlModifier, " 10"},
    };
    QLineEdit* box = Plots->TimeScale().Box();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TypeTimeScale("10");
        box->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(TestWait::Until([box] { return box->hasFocus(); }));
        box->end(false);
        c.Before(box);
        Boxes.Shown.clear();
        QTest::keyClick(box, c.Refused, c.Modifiers);
        EXPECT_EQ(box->text().toStdString(), c.Kept);
        ASSERT_EQ(Boxes.Shown.size(), 1U);
        EXPECT_EQ(Boxes.Shown[0].Text, "You ought to input a digit!");
        EXPECT_TRUE(box->hasFocus());
    }
}

TEST_F(PlotsViewTest, ARotorAtRestGetsTheOneDegreeFloorOnBothScales) {
    Start(true, " 0.0", " 0.0");
    EXPECT_EQ(Text("Label_Ang"), "1.0");
    EXPECT_EQ(Text("Label_AngN"), "-1.0");
    EXPECT_EQ(Text("Label_Vel"), ".02");
    EXPECT_EQ(Text("Label_Vel_Neg"), "-.02");
    EXPECT_EQ(Text("Label_Neg"), "0.0");
    EXPECT_TRUE(std::isfinite(Plots->PxPerRad()) && std::isfinite(Plots->PxPerVel()));
    RunPeriods(1);
    EXPECT_TRUE(Shows(Plots->AngleChart(), 30, 0, Slot(&Core::Palette::AngleColor), 0));
}

TEST_F(PlotsViewTest, AFullSweepDrawsOverErasesOrPausesAsTheOptionSays) {
    for (Core::AfterFull mode : {Core::AfterFull::DrawOver, Core::AfterFull::EraseAndGoOn, Core::AfterFull::Pause}) {
        P.S.Options.AfterFullMode = mode;
        Start(false, " 90.0", " 0.0");
        TypeTimeScale("2");
        RunPeriods(2);
        RunUntil([&] { return Plots->AngleChart().At() >= 5 || !Plots->SystRunning(); }, 200);
        const bool kept = Shows(Plots->AngleChart(), Plots->ColumnsPerPeriod() / 2,
                                -90 * Core::RadPerDeg * Plots->PxPerRad(), Slot(&Core::Palette::AngleColor));
        EXPECT_EQ(Plots->SystRunning(), mode == Core::AfterFull::DrawOver) << int(mode);
        EXPECT_EQ(kept, mode != Core::AfterFull::EraseAndGoOn) << int(mode);
        EXPECT_EQ(Text("Label_Time"), "2");
        Pause();
        Click("Command_Exit_Ph");
        Settle();
    }
}

TEST_F(PlotsViewTest, CustomScalesLabelTheirOwnValueAndClipWhatLiesBeyond) {
    P.S.Options.AutoScale = false;
    P.S.Options.CustomMaxAngle = float(1.4 * Core::RadPerDeg);
    P.S.Options.CustomMaxAngVelocity = 0.05F;
    Start(false, " 155.0", " 0.0");
    EXPECT_EQ(Text("Label_Ang"), "1.4");
    EXPECT_EQ(Text("Label_AngN"), "-1.4");
    EXPECT_EQ(Text("Label_Vel"), ".05");
    RunPeriods(1);
    // A hundred times beyond the edge the curve is off the chart, and it crosses the zero line steeply a quarter
    // period on, where it shows.
    const int quarter = Plots->ColumnsPerPeriod() / 4;
    const QColor angle = Slot(&Core::Palette::AngleColor);
    EXPECT_FALSE(Shows(Plots->AngleChart(), 3, Plots->AngleChart().HalfHeight() - 1, angle, 0));
    EXPECT_TRUE(Shows(Plots->AngleChart(), quarter, 0, angle, 2) ||
                Shows(Plots->AngleChart(), quarter + 1, 0, angle, 2));
}

TEST_F(PlotsViewTest, LeavingForTheSystemViewAndBackStartsAgainFromTheInitialConditions) {
    Start(true, " 155.0", " 0.0");
    RunPeriods(2);
    Plots->Action("Mnu_System")->trigger();
    Settle();
    EXPECT_FALSE(Plots->isVisible());
    EXPECT_FALSE(Plots->SystRunning());
    EXPECT_EQ(P.Windows.LastFormCode(), Core::FormCode::Sy);
    auto* syst = dynamic_cast<Lab::SystView*>(P.Windows.Get(Lab::Win::Syst));
    syst->Action("Mnu_Plots")->trigger();
    Settle();
    FinishGlide();
    EXPECT_TRUE(Plots->isVisible());
    EXPECT_EQ(P.Windows.LastFormCode(), Core::FormCode::Pl);
    EXPECT_EQ(Text("Label_Time"), "0");
    EXPECT_EQ(P.M.State().Angle, P.M.InitAngle());
    EXPECT_EQ(Plots->AngleChart().At(), 0);
    EXPECT_EQ(Caption("Command_Go"), "Go");
}

TEST(AxisScaleTest, LabelsNameTheEdgeWithASignificantDigit) {
    struct Case {
        double Shown;
        const char* Pattern;
        const char* Top;
        const char* Bottom;
    };
    for (const Case& c :
         {Case{155, "###", "155", "-155"}, Case{1, "0.0", "1.0", "-1.0"}, Case{0.01745, "#.0#", ".02", "-.02"},
          Case{0.25, "###", "0.25", "-0.25"}, Case{0.004, "#.0#", "0.004", "-0.004"}, Case{0, "###", "0", "0"}}) {
        const auto [top, bottom] = Lab::ScaleLabels(c.Shown, {}, c.Pattern);
        EXPECT_EQ(top, c.Top) << c.Shown;
        EXPECT_EQ(bottom, c.Bottom) << c.Shown;
    }
    // A floor raises a maximum, and never lowers one.
    EXPECT_EQ(Lab::Floored(-0.5, 0.1), 0.5);
    EXPECT_EQ(Lab::Floored(0.0, 0.1), 0.1);
    EXPECT_EQ(Lab::Floored(NAN, 0.1), 0.1);
}

} // namespace
