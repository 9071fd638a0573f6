// The square-wave simulator's spectrum: the closed-form series of the steady response against a direct transform of
// the integrated steady cycle, the sum of the harmonics giving back the motion also after a change of model, and the
// window driven as a user would: Draw, Add, "Draw all" at its pace up to the labelled harmonic, its interruption, the
// warnings and the 15-degree drive that replaces a zero one.
#include "Square/Spectr.h"
#include "Square/Program.h"
#include "Tests/Lab/ViewHarness.h"

#include <QAction>
#include <QMenu>

#include <cmath>
#include <vector>

namespace {

using Square::Model;

// One steady period integrated from the steady start, sampled n + 1 times, the rod jumping at the half period.
std::vector<double> SteadyCycle(Model& m, int n) {
    m.SetViewTiming({.FramesPerPeriod = n, .SubframesPerFrame = 1, .StepsPerSubframe = 20});
    double angle = m.SteadyStartAngle, velocity = m.SteadyStartVelocity;
    m.RodAngle = m.RodAmplitude;
    std::vector<double> samples{angle};
    for (int j = 1; j <= n; ++j) {
        for (int i = 0; i < 20; ++i) m.Step(angle, velocity, m.View);
        samples.push_back(angle);
        if (j == n / 2) m.RodAngle = -m.RodAngle;
    }
    return samples;
}

void Parameters(Model& m, const char* period, const char* rod, const char* quality) {
    m.InitDefaults();
    m.ExcitationPeriodText = period;
    m.RodAmplitudeText = rod;
    m.FrictionOn = quality != nullptr;
    if (quality) m.QualityText = quality;
    m.RecomputeModel();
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

struct SquareSpectr : LabTest::ViewHarness<Square::Program> {
    Lab::SpectrView* View() { return dynamic_cast<Lab::SpectrView*>(Syst); }
    void Open() { OpenView("Command_Spectr", "Spectr"); }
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
    Click("Command_Erase");
    EXPECT_TRUE(v.DrawnHarmonics().empty());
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
    Clock.Advance(Square::SpectrSpec().DrawAllMs + 2);
    Click("Command_Go");
    const auto drawn = v.DrawnHarmonics().size();
    Clock.Advance(3000);
    EXPECT_EQ(v.DrawnHarmonics().size(), drawn);
    EXPECT_LT(drawn, 10u);
    EXPECT_TRUE(Syst->SystRunning());
}

TEST_F(SquareSpectr, TheLiveTraceFollowsTheSumOfTheHarmonics) {
    P.M.ExcitationPeriodText = " 2.0";
    P.M.RodAmplitudeText = " 35.0";
    P.M.QualityText = " 15.0";
    P.M.RecomputeModel();
    Open();
    Lab::SpectrView& v = *View();
    const Core::Spectrum many = Square::SteadySeries(P.M, 200);
    const double scale = v.Series().LowerScale;
    Click("Command_Go");
    const int columns = v.ColumnsPerCycle();
    for (int k = 1; k < columns; ++k) {
        ASSERT_TRUE(RunUntil([&] { return v.LowerChart().At() >= k; }, 2000));
        EXPECT_NEAR(P.M.Angle * scale, many.PartialSum(200, Core::TwoPi * k / columns) * scale, 0.5) << k;
    }
}

TEST_F(SquareSpectr, AZeroDriveBecomesFifteenDegreesBeforeTheLabelsAndAnUnboundedOneIsRefused) {
    P.M.RodAmplitudeText = " 0.0";
    P.M.RecomputeModel();
    Open();
    EXPECT_EQ(Text("Label_Amplitude"), " 15");
    EXPECT_GT(View()->Series().Upper.Terms[0].Amplitude(), 0);
    // T 1, rod 25, Q 100: a steady swing past 2 pi.
    Click("Command_Exit");
    P.M.ExcitationPeriodText = " 1.0";
    P.M.RodAmplitudeText = " 25.0";
    P.M.QualityText = " 100.0";
    P.M.RecomputeModel();
    ASSERT_GT(P.M.SteadyAmplitude, Core::TwoPi);
    const auto boxes = Boxes.Shown.size();
    Open();
    EXPECT_GT(Boxes.Shown.size(), boxes);
    // Nothing stale is left to draw from, and the motion does not start steady.
    for (const char* b : {"Command_Go", "Command_Draw", "Command_All", "Command_AddAll"})
        EXPECT_FALSE(Syst->Button(b)->isEnabled()) << b;
    EXPECT_TRUE(View()->Series().Lower.Terms.empty());
    EXPECT_FALSE(P.M.StartSteady);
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
    EXPECT_EQ(P.M.Options.AfterFullMode, Core::AfterFull::Pause);
}

} // namespace
