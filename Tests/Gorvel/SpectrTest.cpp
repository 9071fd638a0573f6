// The parametric-excitation simulator's spectrum: the harmonics of the analysed cycle against a direct transform of
// it, the sum of the harmonics giving back the motion, and the window as a user meets it: the built-in case when no
// periodic regime is known, a new analysis at every activation, and the live motion replaying the analysed cycle from
// its start.
#include "Gorvel/Spectr.h"
#include "Common/Lab/Parametric/ParametricControl.h"
#include "Common/Lab/Spectr/CycleSeries.h"
#include "Gorvel/Program.h"
#include "Tests/Lab/ViewHarness.h"

#include <QAction>

#include <cmath>

namespace {

using Gorvel::Model;

struct Regime {
    const char *Period, *Depth, *Quality, *Angle, *Velocity;
};

void Load(Gorvel::Session& s, Model& m, const Regime& r) {
    s.ExcitationPeriodText = r.Period;
    s.DepthText = r.Depth;
    s.FrictionOn = r.Quality != nullptr;
    if (r.Quality) s.QualityText = r.Quality;
    s.InitAngleText = r.Angle;
    s.InitVelocityText = r.Velocity;
    Lab::ParametricControl(s, m).ApplySettings();
    m.MarkPeriodicFromStart();
}

// |c_n| of the samples 0 .. N-1 of a periodic cycle, each counted once.
double DirectAmplitude(const std::vector<double>& x, int n) {
    const int count = int(x.size()) - 1;
    double a = 0, b = 0;
    for (int j = 0; j < count; ++j) {
        a += x[j] * std::cos(Core::TwoPi * n * j / count);
        b += x[j] * std::sin(Core::TwoPi * n * j / count);
    }
    return 2 * std::hypot(a, b) / count;
}

TEST(GorvelSpectrum, TheHarmonicsAreTheTransformOfTheCycleAndSumBackToIt) {
    Gorvel::Session session;
    session.InitDefaults();
    Model m;
    m.InitDefaults(session);
    struct Case {
        Regime R;
        Core::Parity Parity;
    };
    // Two boundaries of the first interval (odd) and the third resonance at m = 60 % (odd), the second (even).
    for (const Case& c : {Case{{" 0.436334", " 30.0", nullptr, " 40.0", " 0.42"}, Core::Parity::Odd},
                          Case{{" 0.52826", " 30.0", nullptr, " 40.0", " -0.6873"}, Core::Parity::Odd},
                          Case{{" 0.92323", " 35.0", nullptr, " 20.0", " 0.8986"}, Core::Parity::Even},
                          Case{{" 1.264911", " 60.0", nullptr, " 20.0", " 1.0"}, Core::Parity::Odd}}) {
        Load(session, m, c.R);
        Gorvel::Control control(session, m);
        const Gorvel::SpectrCycle cycle = Gorvel::FindSpectrCycle(control);
        const auto& x = cycle.Samples.Angles;
        ASSERT_EQ(x.size(), 2081U);
        EXPECT_EQ(cycle.Parity, c.Parity) << c.R.Period;
        EXPECT_NEAR(x.back(), x.front(), 2e-3) << c.R.Period; // periodic over two modulation periods
        const Core::Spectrum s =
            Core::AnalyseCycle(x, Core::HarmonicNumbers(cycle.Parity, Gorvel::SpectrHarmonics),
                               cycle.Parity == Core::Parity::Even ? Core::WithMean::Yes : Core::WithMean::No);
        for (const Core::Harmonic& h : s.Terms)
            EXPECT_NEAR(h.Amplitude(), DirectAmplitude(x, h.Number), 1e-3) << c.R.Period << " n=" << h.Number;
        // Between the switches the sum of the 16 harmonics follows the angle within a small part of its range (at
        // the corners where the velocity jumps it converges slowest).
        for (int j = 0; j < 2080; j += 40) {
            if (j % 520 >= 100 && j % 520 <= 420) {
                EXPECT_NEAR(s.PartialSum(16, Core::TwoPi * j / 2080), x[j], 0.02 * Lab::LargestOf(x))
                    << c.R.Period << " j=" << j;
            }
        }
    }
}

struct GorvelSpectr : LabTest::ViewHarness<Gorvel::Program> {
    Gorvel::Spectr* View() { return dynamic_cast<Gorvel::Spectr*>(Syst); }
    void Open() {
        if (Title == nullptr) ShowTitle();
        Title->findChild<QAction*>("Mnu_Spectr")->trigger();
        Settle();
        Syst = dynamic_cast<Lab::SystView*>(P.Windows.Get(Lab::Win::Spectr));
        ASSERT_NE(Syst, nullptr);
        ASSERT_TRUE(Syst->isVisible());
        FinishGlide();
    }
    void Reopen() {
        Click("Command_Exit");
        Open();
    }
};

TEST_F(GorvelSpectr, WithoutAPeriodicRegimeTheBuiltInCaseIsAnalysed) {
    P.M.ForgetPeriodicity();
    Open();
    EXPECT_EQ(P.S.ExcitationPeriodText, " 0.43");
    EXPECT_EQ(Text("Label_Frequency"), " 0.43");
    EXPECT_EQ(Text("Label_Angle"), " 50.0");
    EXPECT_EQ(View()->Cycle().Parity, Core::Parity::Odd);
    EXPECT_EQ(Text("Label_UpTo"), "up to 31");
    EXPECT_EQ(Caption("Command_Draw"), "&Draw 1-st");
}

TEST_F(GorvelSpectr, EveryActivationAnalysesTheModelAsItIsNow) {
    Open();
    // The left boundary of the first interval: with both ends of the cycle weighted by one half the first and the
    // fifteenth harmonic are 51.63 and 0.08 degrees.
    Load(P.S, P.M, {" 0.436334", " 30.0", nullptr, " 40.0", " 0.42"});
    Reopen();
    EXPECT_EQ(Text("Label_Info1").substr(0, 11), "1---- 51.63");
    EXPECT_EQ(Text("Label_Info4").substr(Text("Label_Info4").size() - 11), " 15--- 0.08");
    // A frictionless harmonic motion without modulation, at T = 0.5 and then at T = 1: one cycle of the
    // fundamental, then two (the second harmonic, even).
    Load(P.S, P.M, {" 0.5", " 0.0", nullptr, " 40.0", " 0.0"});
    Reopen();
    EXPECT_EQ(View()->Cycle().Parity, Core::Parity::Odd);
    EXPECT_NEAR(View()->Series().Upper.Terms[0].Amplitude() * Core::DegPerRad, 40, 1e-3);
    Load(P.S, P.M, {" 1.0", " 0.0", nullptr, " 40.0", " 0.0"});
    Reopen();
    EXPECT_EQ(View()->Cycle().Parity, Core::Parity::Even);
    EXPECT_NEAR(View()->Series().Upper.Terms[0].Amplitude() * Core::DegPerRad, 40, 1e-3);
    EXPECT_EQ(Text("Label_UpTo"), "up to 32");
    // The scales come from the cycle, not from what another view left.
    P.M.LookAheadFrom(0, 0, 1); // maxima of zero
    Load(P.S, P.M, {" 0.5", " 0.0", nullptr, " 0.0", " 0.0"});
    Reopen();
    EXPECT_TRUE(std::isfinite(View()->Series().UpperScale));
    EXPECT_GT(View()->Series().UpperScale, 0);
}

TEST_F(GorvelSpectr, TheLiveMotionReplaysTheAnalysedCycleFromItsStart) {
    // Periodic from the start, left after an odd number of periods: the live run still starts at the cycle start.
    Load(P.S, P.M, {" 0.436334", " 30.0", nullptr, " 40.0", " 0.42"});
    P.M.LookAheadFrom(-P.M.Motion().SavedAngle, P.M.Motion().SavedAngVelocity, 0); // the checkpoint turned over
    Open();
    Gorvel::Spectr& v = *View();
    const auto& x = v.Cycle().Samples.Angles;
    EXPECT_NEAR(v.Picture().Shown().Angle, x[0], 1e-9);
    const int columns = v.ColumnsPerCycle();
    Click("Command_Go");
    for (int k = 5; k < 2 * columns; k += 23) {
        ASSERT_TRUE(RunUntil([&] { return v.UpperChart().At() >= k; }, 20000));
        // Sample at the same phase of the cycle (the two runs use different steps).
        const double phase = double(k % columns) / columns;
        EXPECT_NEAR(P.M.Motion().Angle, x[std::size_t(std::lround(phase * 2080))], 2e-3) << k;
    }
    Click("Command_Go");
}

// The replay waits under "&Go" after every activation and after Erase, and reads "&Pause" while it runs.
TEST_F(GorvelSpectr, TheReplayWaitsUnderGo) {
    Open();
    EXPECT_EQ(Caption("Command_Go"), "&Go");
    Click("Command_Go");
    EXPECT_TRUE(Syst->SystRunning());
    Click("Command_Erase");
    EXPECT_FALSE(Syst->SystRunning());
    EXPECT_EQ(Caption("Command_Go"), "&Go");
    Reopen();
    EXPECT_EQ(Caption("Command_Go"), "&Go");
}

// Only 1, 2 and 3 take "-st", "-nd", "-rd"; every other harmonic is "-th", 21 and 31 too.
TEST(GorvelSpectrum, TheCaptionsCountTheHarmonicsInTheirOwnWay) {
    const struct {
        int Number;
        const char* Draw;
    } cases[] = {{1, "&Draw 1-st"},   {2, "&Draw 2-nd"},   {3, "&Draw 3-rd"},   {4, "&Draw 4-th"},
                 {11, "&Draw 11-th"}, {21, "&Draw 21-th"}, {22, "&Draw 22-th"}, {23, "&Draw 23-th"},
                 {31, "&Draw 31-th"}, {32, "&Draw 32-th"}};
    for (const auto& c : cases) EXPECT_EQ(Lab::DrawCaption(c.Number), c.Draw);
}

TEST_F(GorvelSpectr, AddNamesTheFirstHarmonicsByTheirOrdinalsAndThenCountsUpTo) {
    P.M.ForgetPeriodicity(); // the built-in odd cycle
    Open();
    EXPECT_EQ(Caption("Command_Add"), "&Add 1-st");
    Click("Command_Add");
    EXPECT_EQ(Caption("Command_Add"), "&Add 3-rd");
    Click("Command_Add");
    EXPECT_EQ(Caption("Command_Add"), "&Add up to 5");
    Click("Command_Erase");
    EXPECT_EQ(Caption("Command_Add"), "&Add 1-st");
}

} // namespace
