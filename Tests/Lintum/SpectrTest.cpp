// The parametric-resonance simulator's spectrum: the harmonics of the default regime against a direct transform of
// its cycle (each sample counted once), the sum of the harmonics giving back the motion, and the window: a new
// analysis at every activation, scales from the analysed cycle, and the cycle start as the checkpoint on leaving.
#include "Lintum/Spectr.h"
#include "Common/Lab/Parametric/ParametricControl.h"
#include "Lintum/Program.h"
#include "Tests/Lab/ViewHarness.h"

#include <QAction>

#include <cmath>

namespace {

using Lintum::Model;

struct Regime {
    const char *Period, *Depth, *Quality, *Angle, *Velocity;
};

void Load(Lintum::Session& s, Model& m, const Regime& r) {
    s.ExcitationPeriodText = r.Period;
    s.DepthText = r.Depth;
    s.FrictionOn = r.Quality != nullptr;
    if (r.Quality) s.QualityText = r.Quality;
    s.InitAngleText = r.Angle;
    s.InitVelocityText = r.Velocity;
    Lab::ParametricControl(s, m).ApplySettings();
    m.MarkSteady();
}

// Harmonic n of the samples 0 .. N-1 of a periodic cycle, each counted once.
Core::Harmonic Direct(const std::vector<double>& x, int n) {
    const int count = int(x.size()) - 1;
    double a = 0, b = 0;
    for (int j = 0; j < count; ++j) {
        a += x[j] * std::cos(Core::TwoPi * n * j / count);
        b += x[j] * std::sin(Core::TwoPi * n * j / count);
    }
    return {.Number = n, .Cos = 2 * a / count, .Sin = 2 * b / count};
}

TEST(LintumSpectrum, TheDefaultRegimeHasTheHarmonicsOfItsCycleAndTheirSumIsTheMotion) {
    Lintum::Session session;
    session.InitDefaults();
    Model m;
    m.InitDefaults(session);
    Lintum::Control control(session, m);
    const Lintum::SpectrCycle c = Lintum::FindSpectrCycle(control); // no steady regime: the default one
    EXPECT_EQ(session.ExcitationPeriodText, " 0.4566");
    EXPECT_FALSE(m.SteadyReached());
    const auto& x = c.Samples.Angles;
    ASSERT_EQ(x.size(), 1051U);
    EXPECT_NEAR(x.back(), x.front(), 2e-3); // steady: periodic over two modulation periods
    const auto numbers = Core::HarmonicNumbers(c.Parity, Lintum::SpectrHarmonics);
    const Core::Spectrum s = Core::AnalyseCycle(x, numbers, Core::WithMean::No);
    const double expected[] = {53.5, 3.84, 0.37, 0.04, 0.00, 0.00};
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(s.Terms[i].Amplitude() * Core::DegPerRad, expected[i], 0.01) << "n=" << 2 * i + 1;
        const Core::Harmonic d = Direct(x, s.Terms[i].Number);
        EXPECT_NEAR(s.Terms[i].Cos, d.Cos, 2e-5);
        EXPECT_NEAR(s.Terms[i].Sin, d.Sin, 2e-5);
    }
    for (int j = 0; j < 1050; j += 25) EXPECT_NEAR(s.PartialSum(8, Core::TwoPi * j / 1050), x[j], 1e-3) << j;
}

TEST(LintumSpectrum, TheSetFollowsTheModulationPeriod) {
    for (const auto& [t, parity] : {std::pair{0.69, Core::Parity::Odd}, std::pair{0.7, Core::Parity::Even},
                                    std::pair{1.2, Core::Parity::Even}, std::pair{1.21, Core::Parity::Odd}})
        EXPECT_EQ(Lintum::SpectrParity(t), parity) << t;
}

struct LintumSpectr : LabTest::ViewHarness<Lintum::Program> {
    Lintum::Spectr* View() { return dynamic_cast<Lintum::Spectr*>(Syst); }
    void Open() {
        if (Title == nullptr) ShowTitle();
        Title->findChild<QAction*>("Mnu_Spectr")->trigger();
        Settle();
        Syst = dynamic_cast<Lab::SystView*>(P.Windows.Get(Lab::Win::Spectr));
        ASSERT_NE(Syst, nullptr);
        ASSERT_TRUE(Syst->isVisible());
        FinishGlide();
    }
    // Back in the start window the model takes a new regime, and the view opens on it.
    void Reopen(const Regime& r) {
        Click("Command_Exit");
        Load(P.S, P.M, r);
        Open();
    }
};

TEST_F(LintumSpectr, EveryActivationAnalysesTheModelAsItIsNow) {
    Open();
    EXPECT_EQ(Text("Label_Info1"), "1---- 53.50  7---- 0.04");
    EXPECT_EQ(Text("Label_Info3"), "5---- 0.37  11--- 0.00");
    // No modulation, no friction, 20 degrees: at T = 1 the natural period is one modulation period (the second
    // harmonic), at T = 0.5 two (the first); the checkpoints lie close together, yet each is analysed anew.
    Reopen({" 1.0", " 0.0", nullptr, " 20.0", " 0.0"});
    EXPECT_EQ(View()->Cycle().Parity, Core::Parity::Even);
    EXPECT_NEAR(View()->Series().Upper.Terms[0].Amplitude() * Core::DegPerRad, 20, 1e-3);
    EXPECT_EQ(Text("Label_UpTo"), "up to 16");
    Reopen({" 0.5", " 0.0", nullptr, " 20.0", " 0.0"});
    EXPECT_EQ(View()->Cycle().Parity, Core::Parity::Odd);
    EXPECT_NEAR(View()->Series().Upper.Terms[0].Amplitude() * Core::DegPerRad, 20, 1e-3);
    // At rest, with the look-ahead maxima at 0, the scales still have a floor.
    P.M.LookAheadFrom(0, 0, 1); // maxima of zero
    Reopen({" 0.5", " 0.0", nullptr, " 0.0", " 0.0"});
    EXPECT_TRUE(std::isfinite(View()->Series().UpperScale));
    EXPECT_TRUE(std::isfinite(View()->Series().LowerScale));
    EXPECT_GT(View()->Series().LowerScale, 0);
}

TEST_F(LintumSpectr, TheReplayFollowsTheCycleAndLeavesItsStartAsTheCheckpoint) {
    Load(P.S, P.M, {" 0.4566", " 20.0", " 6.893", " 50.0", " 0.19"});
    Open();
    Lintum::Spectr& v = *View();
    const auto& x = v.Cycle().Samples.Angles;
    const int columns = v.ColumnsPerCycle();
    Click("Command_Go");
    for (int k = 7; k < columns; k += 29) {
        ASSERT_TRUE(RunUntil([&] { return v.UpperChart().At() >= k; }, 20000));
        const double at = 1050.0 * k / columns; // between two samples
        const std::size_t j = std::size_t(at);
        EXPECT_NEAR(P.M.Motion().Angle, x[j] + (at - double(j)) * (x[j + 1] - x[j]), 1e-3) << k;
    }
    Click("Command_Exit");
    EXPECT_DOUBLE_EQ(P.M.Motion().SavedAngle, v.Cycle().StartAngle);
    EXPECT_DOUBLE_EQ(P.M.Motion().SavedAngVelocity, v.Cycle().StartVelocity);
}

// The replay waits under "&Go" after every activation and after Erase, and reads "&Pause" while it runs.
TEST_F(LintumSpectr, TheReplayWaitsUnderGo) {
    Open();
    EXPECT_EQ(Caption("Command_Go"), "&Go");
    Click("Command_Go");
    EXPECT_TRUE(Syst->SystRunning());
    Click("Command_Erase");
    EXPECT_FALSE(Syst->SystRunning());
    EXPECT_EQ(Caption("Command_Go"), "&Go");
    Click("Command_Exit");
    Open();
    EXPECT_EQ(Caption("Command_Go"), "&Go");
}

} // namespace
