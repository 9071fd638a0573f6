// What each page of the torsion pendulum's tutorial claims is what its preset does: the turning angles of every
// page against the damped oscillator's closed form.
#include "Tests/Lab/TutorHarness.h"
#include "Tests/LocaleScope.h"
#include "Torsion/Program.h"

#include <cmath>

namespace {

using TorsionTutor = LabTest::TutorHarness<Torsion::Program>;

// The extreme deflection after n half swings of phi'' = -phi - gamma phi' from rest at a0 (degrees).
double Extreme(double a0, double quality, int halfSwings) {
    if (quality <= 0) return a0 * (halfSwings % 2 ? -1 : 1);
    const double gamma = 1 / quality;
    const double halfPeriod = Core::Pi / std::sqrt(1 - gamma * gamma / 4);
    return a0 * std::exp(-gamma / 2 * halfPeriod * halfSwings) * (halfSwings % 2 ? -1 : 1);
}

TEST_F(TorsionTutor, EveryPageSwingsAsItsTextSays) {
    P.S.Options.SpeedValue = 2;
    OpenTutor();
    struct Case {
        const char* Button;
        double Start, Quality; // quality 0: no friction
    };
    // The physical system and the circuit decay slowly (Q 18.12), at Q = 9.065 the amplitude halves in two periods,
    // and free oscillations keep their amplitude.
    for (const Case& c : {Case{"Command_Ph_Syst", 160, 18.12}, Case{"Command_Damping", 120, 9.065},
                          Case{"Command_Analog", 125, 18.12}}) {
        SCOPED_TRACE(c.Button);
        Press("Command_Contents");
        Press(c.Button);
        Press("Command_Go");
        for (int n = 1; n <= 4; ++n) {
            const char* label = Extreme(c.Start, c.Quality, n) > 0 ? "Label_Pos" : "Label_Neg";
            const std::string before = Text(label);
            ASSERT_TRUE(RunUntil([&] { return Text(label) != before; }));
            EXPECT_NEAR(PointNumber(Text(label)), Extreme(c.Start, c.Quality, n), 0.6) << n;
        }
    }
    EXPECT_NEAR(Extreme(120, 9.065, 4), 60, 0.1);

    Press("Command_Contents");
    Press("Command_Free");
    EXPECT_EQ(Text("Label_Q_Name"), " No friction");
    EXPECT_EQ(Text("Label_Quality"), "");
    Press("Command_Go");
    ASSERT_TRUE(RunUntil([&] { return P.M.Motion().PeriodCount == 10; }));
    EXPECT_EQ(Text("Label_Pos"), "115");
    EXPECT_EQ(Text("Label_Neg"), "-115");
    EXPECT_NEAR(P.M.Motion().SavedAngle * Core::DegPerRad, -115, 0.01);
}

TEST_F(TorsionTutor, AtCriticalDampingTheRotorSwingsOutOnceAndCreepsBack) {
    P.S.Options.SpeedValue = 2;
    OpenTutor();
    Press("Command_Critical");
    EXPECT_EQ(Text("Label_Pos"), "");
    EXPECT_EQ(Text("Label_Neg"), "");
    Press("Command_Go");
    ASSERT_TRUE(RunUntil([&] { return P.M.Motion().PeriodCount == 3; }));
    // The largest swing of phi = 6 t exp(-t): 6/e rad, and no crossing of zero.
    EXPECT_NEAR(PointNumber(Text("Label_Pos")), 6 / std::exp(1.0) * Core::DegPerRad, 0.5);
    EXPECT_EQ(Text("Label_Neg"), "");
    EXPECT_GT(P.M.Motion().Angle, 0);
    EXPECT_LT(P.M.Motion().Angle, 0.01);
}

// Coming back from Options to a page keeps the page's section, so Explanation and More still follow the page, and the
// scales are automatic again.
TEST_F(TorsionTutor, ComingBackFromOptionsKeepsThePagesSection) {
    OpenTutor();
    Press("Command_Damping");
    const int section = P.S.TutorSection;
    ASSERT_GT(section, 0);
    P.S.Options.AutoScale = false;
    P.Windows.Tell(Core::FormCode::Op);
    Tutor->hide();
    P.Windows.Show(Lab::Win::Tutor);
    Settle();
    EXPECT_EQ(P.S.TutorSection, section);
    EXPECT_TRUE(P.S.Options.AutoScale);
    EXPECT_TRUE(Enabled("Command_More"));
    Press("Command_More");
    EXPECT_EQ(P.S.TutorSection, section + 1);
}

// Restoring the minimised tutorial runs its activation: it stays paused, and the views' scales are automatic again.
TEST_F(TorsionTutor, RestoringTheMinimisedWindowActivatesIt) {
    OpenTutor();
    Press("Command_Damping");
    Press("Command_Go");
    ASSERT_TRUE(RunUntil([&] { return !Text("Label_Neg").empty(); }));
    Tutor->showMinimized();
    Settle();
    EXPECT_FALSE(Tutor->TutorRunning());
    P.S.Options.AutoScale = false;
    Tutor->showNormal();
    Settle();
    EXPECT_FALSE(Tutor->TutorRunning());
    EXPECT_TRUE(P.S.Options.AutoScale);
}

// Coming back to the tutorial empties the turning angles; the motion goes on where it was, and the next turn fills
// its side again.
TEST_F(TorsionTutor, ComingBackEmptiesTheTurningAnglesUntilTheNextTurn) {
    P.S.Options.SpeedValue = 2;
    OpenTutor();
    Press("Command_Free");
    Press("Command_Go");
    ASSERT_TRUE(RunUntil([&] { return !Text("Label_Pos").empty() && !Text("Label_Neg").empty(); }));
    Press("Command_Go");
    const double angle = P.M.Motion().Angle;
    P.Windows.Tell(Core::FormCode::Op);
    Tutor->hide();
    P.Windows.Show(Lab::Win::Tutor);
    Settle();
    EXPECT_EQ(Text("Label_Pos"), "");
    EXPECT_EQ(Text("Label_Neg"), "");
    EXPECT_EQ(P.M.Motion().Angle, angle);
    Press("Command_Go");
    ASSERT_TRUE(RunUntil([&] { return !Text("Label_Pos").empty() || !Text("Label_Neg").empty(); }));
    const std::string shown = Text("Label_Pos") + Text("Label_Neg"); // one side only, without friction 115
    EXPECT_TRUE(shown == "115" || shown == "-115") << shown;
}

// Coming back to the tutorial keeps its page and puts the views back on automatic scales.
TEST_F(TorsionTutor, ComingBackKeepsThePageAndResetsAutoScales) {
    OpenTutor();
    Press("Command_Damping");
    P.S.Options.AutoScale = false;
    Press("Command_Exit");
    Settle();
    EXPECT_TRUE(Title->isVisible());
    OpenTutor();
    EXPECT_EQ(PageTitle(), " 3. Damping Caused by Viscous Friction");
    EXPECT_EQ(P.S.TutorSection, 3);
    EXPECT_TRUE(P.S.Options.AutoScale);
}

} // namespace
