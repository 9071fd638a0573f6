// The square-wave simulator's spectrum: the closed-form series of the steady response against a direct transform of
// the integrated steady cycle, the sum of the harmonics giving back the motion also after a change of model, and the
// window driven as a user would: Draw, Add, "Draw all" at its pace up to the labelled harmonic, its interruption, the
// warnings and the 15-degree drive that replaces a zero one.
#include "Square/Spectr.h"
#include "Square/Program.h"
#include "Square/Session.h"
#include "Tests/Lab/ViewHarness.h"

#include "Common/Core/Rounding.h"
#include "Common/Lab/Plots/TimeScaleBox.h"
#include "Common/Toolkit/Look.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

#include <cmath>
#include <numbers>
#include <set>
#include <utility>
#include <vector>

namespace {

using Square::Model;

// One steady period integrated from the steady start, sampled n + 1 times, the rod jumping at the half period.
std::vector<double> SteadyCycle(Model& m, int n) {
    m.SetViewTiming({.FramesPerPeriod = n, .SubframesPerFrame = 1, .StepsPerSubframe = 20});
    const auto k = Core::StepConstants::For(m.Values().Timing.Step());
    double angle = m.Values().SteadyStartAngle, velocity = m.Values().SteadyStartVelocity;
    m.RodToPlus();
    std::vector<double> samples{angle};
    for (int j = 1; j <= n; ++j) {
        for (int i = 0; i < 20; ++i) m.Step(angle, velocity, k);
        samples.push_back(angle);
        if (j == n / 2) m.FlipRod();
    }
    return samples;
}

void Parameters(Model& m, const char* period, const char* rod, const char* quality) {
    Square::Session s;
    s.InitDefaults();
    m.InitDefaults(s);
    s.ExcitationPeriodText = period;
    s.RodAmplitudeText = rod;
    s.FrictionOn = quality != nullptr;
    if (quality) s.QualityText = quality;
    m.Apply(s);
}

TEST(SquareSpectrum, TheSeriesIsTheTransformOfTheSteadyCycleAndSumsBackToIt) {
    Model m;
    struct Case {
        const char *Period, *Rod, *Quality;
    };
    // One model after another on the same values: the series follows each change.
    for (const Case c : {Case{" 3.0", " 25.0", " 8.0"}, Case{" 2.0", " 35.0", " 15.0"}, Case{" 7.0", " 45.0", " 25.0"},
                         Case{" 2.5", " 20.0", nullptr}}) {
        Parameters(m, c.Period, c.Rod, c.Quality);
        const int n = 2000;
        const std::vector<double> cycle = SteadyCycle(m, n);
        EXPECT_NEAR(cycle.back(), cycle.front(), 1e-6) << c.Period; // the steady state is periodic
        const Core::Spectrum series = Square::SteadySeries(m, 10);
        const Core::Spectrum direct =
            Core::AnalyseCycle(cycle, Core::HarmonicNumbers(Core::Parity::Odd, 10), Core::WithMean::No);
        for (int i = 0; i < 10; ++i) {
            EXPECT_NEAR(series.Terms[i].Cos, direct.Terms[i].Cos, 2e-5) << c.Period << " n=" << 2 * i + 1;
            EXPECT_NEAR(series.Terms[i].Sin, direct.Terms[i].Sin, 2e-5) << c.Period << " n=" << 2 * i + 1;
        }
        // The sum of enough harmonics is the motion itself (the output's harmonics fall off as 1/n^3).
        const Core::Spectrum many = Square::SteadySeries(m, 400);
        for (int j = 0; j <= n; j += 50)
            EXPECT_NEAR(many.PartialSum(400, Core::TwoPi * j / n), cycle[j], 2e-5) << c.Period << " j=" << j;
    }
    // At T = 3 T0, Q = 8 the third harmonic resonates: about 2.4 times the first.
    Parameters(m, " 3.0", " 25.0", " 8.0");
    const Core::Spectrum s = Square::SteadySeries(m);
    EXPECT_NEAR(s.Terms[1].Amplitude() / s.Terms[0].Amplitude(), 2.4, 0.1);
}

TEST(SquareSpectrum, TheOutputScaleIsTakenOnceFromTheLargestBarSoEveryBarFits) {
    Model m;
    struct Case {
        const char *Period, *Quality;
        bool FromABar; // a harmonic outgrows the steady amplitude
    };
    // At T 3, Q 1 and at T 0.5 the first harmonic alone swings wider than the whole motion, which the higher ones
    // flatten.
    for (const Case c : {Case{" 3.0", " 1.0", true}, Case{" 3.0", " 8.0", false}, Case{" 7.0", " 25.0", false},
                         Case{" 0.5", " 2.0", true}, Case{" 2.5", nullptr, false}}) {
        Parameters(m, c.Period, " 25.0", c.Quality);
        const Core::Spectrum s = Square::SteadySeries(m);
        for (const double half : {20.0, 33.0, 57.0, 101.0}) {
            const double scale = Square::OutputScale(m, s, half);
            double largest = 0;
            for (const Core::Harmonic& h : s.Terms) {
                EXPECT_LE(h.Amplitude() * scale, half) << c.Period << " n=" << h.Number;
                largest = std::max(largest, h.Amplitude());
            }
            EXPECT_EQ(largest > m.Values().SteadyAmplitude, c.FromABar) << c.Period;
            EXPECT_NEAR(std::max(largest, m.Values().SteadyAmplitude) * scale, half, 1e-9 * half) << c.Period;
        }
    }
}

TEST(SquareSpectrum, TheOutputTakesItsShareOfTheHeightByAmplitude) {
    Model m;
    Parameters(m, " 3.0", " 25.0", " 8.0"); // a resonance: the output much larger than the input
    EXPECT_DOUBLE_EQ(Square::OutputShare(m), 0.75);
    Parameters(m, " 0.3", " 25.0", " 2.0"); // a slow oscillator hardly follows a fast drive
    EXPECT_DOUBLE_EQ(Square::OutputShare(m), 0.25);
    Parameters(m, " 12.0", " 25.0", " 2.0"); // far above: the rotor follows the rod
    const double r =
        m.Values().SteadyAmplitude / (m.Values().SteadyAmplitude + 4 / std::numbers::pi * m.Values().RodAmplitude);
    EXPECT_DOUBLE_EQ(Square::OutputShare(m), r);
    EXPECT_GT(r, 0.25);
    EXPECT_LT(r, 0.75);
}

struct SquareSpectr : LabTest::ViewHarness<Square::Program> {
    Square::Spectr* View() { return dynamic_cast<Square::Spectr*>(Syst); }
    void Open() { OpenView("Command_Spectr", Lab::Win::Spectr); }
    QColor Color(Core::Color c) const { return Toolkit::Bgr(c); }
};

TEST_F(SquareSpectr, DrawAndAddMoveTheHarmonicCursorAndDrawAllReachesTheLabelledHarmonicAtItsPace) {
    Open();
    Lab::SpectrView& v = *View();
    EXPECT_EQ(Caption("Command_Draw"), "&Draw 1-st");
    EXPECT_EQ(Text("Label_UpTo"), "up to 19");
    Click("Command_Draw");
    Click("Command_Draw");
    EXPECT_EQ(Caption("Command_Draw"), "&Draw 5-th");
    Click("Command_Add");
    EXPECT_EQ(v.DrawnSums(), (std::vector<int>{1}));
    // The context menu's harmonic items, first in it; Add once more waits for the next Draw.
    const QList<QAction*> context = Syst->ContextMenu()->actions();
    ASSERT_GE(context.size(), 3);
    EXPECT_EQ(context[0]->text().toStdString(), "Draw next harmonic");
    context[1]->trigger();
    EXPECT_EQ(v.DrawnSums(), (std::vector<int>{1}));
    context[0]->trigger();
    EXPECT_EQ(v.DrawnHarmonics(), (std::vector<int>{0, 1, 2}));
    // Erase starts the curves again; the coloured bar of the third harmonic stays.
    Toolkit::Picture& bars = v.UpperBars();
    const int x = int(std::lround(3 * bars.PictureSize().width() / 13.0)), y = bars.PictureSize().height() / 2 - 5;
    const QColor third = Color(P.S.Options.DarkBackground ? Core::Rgb(255, 255, 0) : Core::Rgb(0, 0, 255));
    EXPECT_EQ(bars.PixelAt(x, y), third);
    Click("Command_Erase");
    EXPECT_TRUE(v.DrawnHarmonics().empty());
    EXPECT_EQ(bars.PixelAt(x, y), third);
    // "up to 7": 1, 3, 5 and 7, one at a time.
    v.SetUpTo(3);
    EXPECT_EQ(Text("Label_UpTo"), "up to 7");
    Click("Command_All");
    EXPECT_EQ(v.DrawnHarmonics(), (std::vector<int>{0}));
    EXPECT_TRUE(RunUntil([&] { return !v.DrawingAll(); }, 5000));
    EXPECT_EQ(v.DrawnHarmonics(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(Caption("Command_Draw"), "&Draw 1-st");
    Click("Command_AddAll");
    EXPECT_EQ(v.DrawnSums(), (std::vector<int>{3}));
    // Go interrupts "Draw all".
    Click("Command_Erase");
    v.SetUpTo(9);
    Click("Command_All");
    Clock.Advance(Lab::SpectrView::DrawAllMs + 2);
    Click("Command_Go");
    const auto drawn = v.DrawnHarmonics().size();
    Clock.Advance(3000);
    EXPECT_EQ(v.DrawnHarmonics().size(), drawn);
    EXPECT_LT(drawn, 10u);
    EXPECT_TRUE(Syst->SystRunning());
}

TEST_F(SquareSpectr, TheLiveTraceFollowsTheSumOfTheHarmonics) {
    P.S.ExcitationPeriodText = " 2.0";
    P.S.RodAmplitudeText = " 35.0";
    P.S.QualityText = " 15.0";
    P.M.Apply(P.S);
    Open();
    Lab::SpectrView& v = *View();
    const Core::Spectrum many = Square::SteadySeries(P.M, 200);
    const double scale = v.Series().LowerScale;
    Click("Command_Go");
    const int columns = v.ColumnsPerCycle();
    for (int k = 1; k < columns; ++k) {
        ASSERT_TRUE(RunUntil([&] { return v.LowerChart().At() >= k; }, 2000));
        EXPECT_NEAR(P.M.Motion().Angle * scale, many.PartialSum(200, Core::TwoPi * k / columns) * scale, 0.5) << k;
    }
}

TEST_F(SquareSpectr, AZeroDriveBecomesFifteenDegreesBeforeTheLabelsAndAnUnboundedOneIsRefused) {
    P.S.RodAmplitudeText = " 0.0";
    P.M.Apply(P.S);
    Open();
    EXPECT_EQ(Text("Label_Amplitude"), " 15");
    EXPECT_GT(View()->Series().Upper.Terms[0].Amplitude(), 0);
    // T 1, rod 25, Q 100: a steady swing past 2 pi.
    Click("Command_Exit");
    P.S.ExcitationPeriodText = " 1.0";
    P.S.RodAmplitudeText = " 25.0";
    P.S.QualityText = " 100.0";
    P.M.Apply(P.S);
    ASSERT_GT(P.M.Values().SteadyAmplitude, Core::TwoPi);
    const auto boxes = Boxes.Shown.size();
    Open();
    EXPECT_GT(Boxes.Shown.size(), boxes);
    // Nothing stale is left to draw from, and the motion does not start steady.
    for (const char* b : {"Command_Go", "Command_Draw", "Command_All", "Command_AddAll"})
        EXPECT_FALSE(Syst->Button(b)->isEnabled()) << b;
    EXPECT_TRUE(View()->Series().Lower.Terms.empty());
    EXPECT_FALSE(P.M.Values().StartSteady);
}

TEST_F(SquareSpectr, AnExampleAtSevenNaturalPeriodsLetsTheSeventhHarmonicDominate) {
    Open();
    Boxes.Answer(Core::BoxAnswer::Ok);
    Syst->findChild<QAction*>("Mnu_Ex_Seven")->trigger();
    EXPECT_EQ(Boxes.Shown.back().Title, "Example");
    EXPECT_EQ(Text("Label_Frequency"), "7.0");
    const auto& terms = View()->Series().Lower.Terms;
    int largest = 0;
    for (int i = 1; i < int(terms.size()); ++i)
        if (terms[i].Amplitude() > terms[largest].Amplitude()) largest = i;
    EXPECT_EQ(terms[largest].Number, 7);
    EXPECT_EQ(View()->Series().Cycles, 2);
    EXPECT_EQ(P.S.Options.AfterFullMode, Core::AfterFull::Pause);
}

// However the output's share splits the height between the two time charts, they take the same room together, and
// the window keeps its size from one model to the next.
TEST_F(SquareSpectr, TheChartsTakeTheSameRoomWhateverTheOutputsShare) {
    std::set<double> shares;
    std::pair<int, int> window;
    for (const char* period : {" 3.0", " 12.0", " 5.0", " 1.7", " 0.7", " 2.2"}) {
        P.S.ExcitationPeriodText = period;
        P.S.QualityText = " 2.0";
        P.M.Apply(P.S);
        Open();
        shares.insert(Square::OutputShare(P.M));
        EXPECT_EQ(View()->UpperChart().Picture().height() + View()->LowerChart().Picture().height(), 198) << period;
        if (window.second == 0) window = {Syst->width(), Syst->height()};
        EXPECT_EQ(std::pair(Syst->width(), Syst->height()), window) << period;
        Click("Command_Exit");
    }
    EXPECT_GE(shares.size(), 4u); // the split did change
}

TEST_F(SquareSpectr, TheTimeScaleBoxSetsThePeriodsAcrossTheChartsWithinOneToEight) {
    Open();
    Square::Spectr& v = *View();
    QLineEdit* box = v.TimeScale().Box();
    EXPECT_EQ(box->text().toStdString(), " 2");
    EXPECT_EQ(v.findChild<QWidget*>("Label14")->property("text").toString().toStdString(), "extrn. periods");
    const int width = v.UpperChart().Picture().PictureSize().width();
    box->setFocus();
    box->setCursorPosition(0);
    QTest::keyClick(box, Qt::Key_5); // a digit at the start replaces the text
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(v.Series().Cycles, 5);
    EXPECT_EQ(v.ColumnsPerCycle(), (width - 1) / 5 / 2 * 2);
    EXPECT_EQ(Caption("Command_Go"), "&Go");
    // A letter is refused with its warning, a value beyond 8 with the range.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A);
    EXPECT_EQ(Boxes.Shown.back().Text, "You ought to input a digit !");
    EXPECT_EQ(box->text().toStdString(), " 5");
    box->setCursorPosition(0);
    QTest::keyClick(box, Qt::Key_9);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(Boxes.Shown.back().Text, "Admissible values are from 1 to 8");
    EXPECT_EQ(Boxes.Shown.back().Title, "TIME SCALE");
    // Neither the time scale nor a new activation shrinks the charts.
    Click("Command_Exit");
    Open();
    Click("Command_Exit");
    Open();
    EXPECT_EQ(v.UpperChart().Picture().PictureSize().width(), width);
}

// The bars rise from a zero line across the middle of each bar chart, and each chart's caption stands inside it just
// under that line.
TEST_F(SquareSpectr, TheBarsRiseFromTheMiddleWithTheCaptionUnderTheZeroLine) {
    Open();
    Square::Spectr& v = *View();
    const QColor axis = Color(P.S.Colors.AxisColor), back = Color(P.S.Colors.PlotBackColor);
    struct Chart {
        Toolkit::Picture* Bars;
        const char* Caption;
        const char* Text;
    };
    for (const Chart& c : {Chart{&v.UpperBars(), "Label_Input", "External Force ( Input )"},
                           {&v.LowerBars(), "Label_Output", "Oscillator ( Output )"}}) {
        SCOPED_TRACE(c.Caption);
        const QSize size = c.Bars->PictureSize();
        const int middle = size.height() / 2, first = int(v.BarX(size.width(), 0));
        const auto marked = [&](int y) {
            for (int x = first - 1; x <= first + 2; ++x)
                if (c.Bars->PixelAt(x, y) != back) return true;
            return false;
        };
        EXPECT_EQ(c.Bars->PixelAt(2, middle), axis);
        EXPECT_TRUE(marked(middle - 4)) << "the first harmonic's bar stands on the line";
        EXPECT_FALSE(marked(middle + 4)) << "and nothing hangs under it";
        auto* caption = v.findChild<QLabel*>(c.Caption);
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->text().toStdString(), c.Text);
        EXPECT_EQ(caption->parentWidget(), c.Bars);
        EXPECT_GT(caption->y(), middle);
        EXPECT_LT(caption->y(), middle + 15);
        EXPECT_LE(caption->geometry().bottom(), size.height());
        EXPECT_GE(caption->x(), 0);
        EXPECT_LE(caption->geometry().right(), size.width());
    }
}

TEST_F(SquareSpectr, TheFirstGoDrawsTheRodsJumpInGreenAndTheResonanceCurveShowsItsBars) {
    P.S.ExcitationPeriodText = " 3.0";
    P.S.RodAmplitudeText = " 25.0";
    P.S.QualityText = " 8.0";
    P.M.Apply(P.S);
    Open();
    Square::Spectr& v = *View();
    EXPECT_EQ(P.M.Values().RodAngle, 0);
    Click("Command_Go");
    EXPECT_EQ(P.M.Values().RodAngle, P.M.Values().RodAmplitude);
    const QColor green(0, 255, 0);
    const double rod = P.M.Values().RodAmplitude;
    for (Lab::StripChart* chart : {&v.UpperChart(), &v.LowerChart()}) {
        const double scale = chart == &v.UpperChart() ? v.Series().UpperScale : v.Series().LowerScale;
        EXPECT_EQ(chart->ColorAt(0, int(rod * scale / 2)), green);
        EXPECT_EQ(chart->ColorAt(0, -int(rod * scale / 2)), green);
    }
    // Later Go presses go on with the rod where it is; the output chart shows the rod in its own scale.
    ASSERT_TRUE(RunUntil([&] { return v.UpperChart().At() >= 10; }));
    EXPECT_EQ(v.LowerChart().ColorAt(5, Core::RoundToInt(rod * v.Series().LowerScale)), Color(P.S.Colors.HubColor));
    Click("Command_Go");
    Click("Command_Go");
    ASSERT_TRUE(RunUntil([&] { return v.UpperChart().At() >= 12; }));
    EXPECT_NE(v.UpperChart().ColorAt(11, int(rod * v.Series().UpperScale / 2)), green);
    // The resonance curve's third bar, the largest, reaches the top; the first stays below it.
    Toolkit::Picture& curve = v.ResonanceCurve();
    const int spacing = curve.PictureSize().width() / 11;
    const QColor line = Color(P.S.Colors.AngleColor);
    EXPECT_EQ(curve.PixelAt(3 * spacing, 1), line);
    EXPECT_NE(curve.PixelAt(spacing, 1), line);
    EXPECT_EQ(curve.PixelAt(spacing, curve.PictureSize().height() - 2), line);
    // The output takes three quarters of the height.
    EXPECT_GT(v.LowerChart().Picture().PictureSize().height(), 2 * v.UpperChart().Picture().PictureSize().height());
}

// Alt+X presses Exit, Alt+N opens the explanation, Alt+I the Settings, and Go carries its key in every caption.
TEST_F(SquareSpectr, ItsButtonsAndMenusCarryTheirOwnAccessKeys) {
    Open();
    EXPECT_EQ(Caption("Command_Exit"), "E&xit");
    EXPECT_EQ(Caption("Command_Change"), "&Input");
    EXPECT_EQ(Syst->Action("Mnu_Explanation")->text().toStdString(), "Explanatio&n");
    EXPECT_EQ(Caption("Command_Go"), "&Start");
    Click("Command_Go");
    EXPECT_EQ(Caption("Command_Go"), "&Pause");
    Click("Command_Go");
    EXPECT_EQ(Caption("Command_Go"), "&Go");
}

} // namespace
