// The square-wave tutorial driven as a student uses it: every page walked forward and back and run, with what its
// text claims checked against the model's exact steady state (a steady page repeats itself every drive period), and
// the mends of the rod demonstration and the curves page.
#include "Square/Tutor.h"
#include "Square/Program.h"
#include "Tests/Lab/TutorHarness.h"

#include "Common/Toolkit/Picture.h"

#include <QLineEdit>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using SquareTutor = LabTest::TutorHarness<Square::Program>;

enum class Claim { Decays, Rod, Grows, Steady, Transient, Curves };

const std::vector<std::pair<const char*, Claim>> Pages{
    {" 1. About the Physical System (1 of 3)", Claim::Decays},
    {" 1. About the Physical System (2 of 3)", Claim::Rod},
    {" 1. About the Physical System (3 of 3)", Claim::Transient},
    {" 2. Steady-state Radazi Rodezozavovo (1 of 5)", Claim::Steady},
    {" 2. Steady-state Radazi Rodezozavovo (2 of 5)", Claim::Steady},
    {" 2. Steady-state Radazi Rodezozavovo (3 of 5)", Claim::Steady},
    {" 2. Steady-state Radazi Rodezozavovo (4 of 5)", Claim::Steady},
    {" 2. Steady-state Radazi Rodezozavovo (5 of 5)", Claim::Steady},
    {" 3. Resonance Curves", Claim::Curves},
    {" 4. Transient Processes (1 of 2)", Claim::Grows},
    {" 4. Transient Processes (2 of 2)", Claim::Transient},
    {" 5. Electromagnetic Analogy", Claim::Steady},
};

class SquareTutorTest : public SquareTutor {
protected:
    Square::Tutor& T() { return *dynamic_cast<Square::Tutor*>(Tutor); }
    // Runs whole drive periods; the largest |angle| of each, and the state at each period's end.
    std::vector<double> RunPeriods(int periods, std::vector<std::pair<double, double>>* ends = nullptr) {
        std::vector<double> most;
        const int frames = P.M.Values().Timing.FramesPerPeriod;
        std::int64_t seen = 0, last = P.M.Motion().FrameCount;
        double m = 0;
        RunUntil([&] {
            if (P.M.Motion().FrameCount != last) {
                last = P.M.Motion().FrameCount;
                m = std::max(m, std::fabs(P.M.Motion().Angle));
                if (++seen % frames == 0) {
                    most.push_back(m);
                    m = 0;
                    if (ends) ends->push_back({P.M.Motion().Angle, P.M.Motion().AngVelocity});
                }
            }
            return seen >= std::int64_t(periods) * frames || !Tutor->TutorRunning();
        });
        return most;
    }
};

TEST_F(SquareTutorTest, EveryPageWalkedForwardAndBackDoesWhatItsTextSays) {
    P.S.Options.SpeedValue = 2;
    OpenTutor();
    Press("Command_Ph_Syst");
    for (size_t i = 0; i < Pages.size(); ++i) {
        const auto& [title, claim] = Pages[i];
        SCOPED_TRACE(title);
        ASSERT_EQ(Tutor->Page(), int(i));
        EXPECT_EQ(PageTitle(), title);
        EXPECT_EQ(P.S.TutorSection, Tutor->PageData().Section);
        EXPECT_EQ(P.S.TutorSubPage, Tutor->PageData().SubPage);
        if (claim == Claim::Curves) {
            Press("Command_More");
            continue;
        }
        const double startAngle = P.M.Motion().Angle, startVelocity = P.M.Motion().AngVelocity;
        Press("Command_Go");
        std::vector<std::pair<double, double>> ends;
        switch (claim) {
        case Claim::Steady:
            RunPeriods(2, &ends);
            ASSERT_EQ(ends.size(), 2U);
            for (const auto& [a, v] : ends) { // the exact steady state comes back after every period
                EXPECT_NEAR(a, startAngle, 2e-3);
                EXPECT_NEAR(v, startVelocity, 2e-3 * (1 + std::fabs(startVelocity)));
            }
            EXPECT_EQ(P.M.Motion().PeriodCount, 0);
            break;
        case Claim::Decays: {
            const std::vector<double> most = RunPeriods(3);
            ASSERT_EQ(most.size(), 3U);
            EXPECT_LT(most[2], most[0]);
            break;
        }
        case Claim::Grows: {
            const std::vector<double> most = RunPeriods(8);
            ASSERT_EQ(most.size(), 8U);
            for (size_t k = 1; k < most.size(); ++k) EXPECT_GT(most[k], most[k - 1]);
            EXPECT_LT(most.back(), P.M.Values().SteadyAmplitude * 1.01);
            break;
        }
        case Claim::Rod:
            RunUntil([] { return false; }, 1500); // nothing is counted while the rod is turned by hand
            EXPECT_GT(P.M.Motion().Angle, 0);
            EXPECT_FLOAT_EQ(float(P.M.Values().RodAngle), float(Core::Pi / 3.3));
            EXPECT_EQ(P.M.Values().RodAmplitude, 0); // the demonstration's angle is the window's own
            break;
        case Claim::Transient:
            RunPeriods(3);
            EXPECT_EQ(P.M.Motion().PeriodCount, 3);
            break;
        case Claim::Curves:
            break;
        }
        EXPECT_TRUE(Enabled("Command_Go")) << "no page of the tutorial passes the break limit";
        Press("Command_Go");
        Press("Command_More");
    }
    EXPECT_TRUE(Shown("Frame_Contents"));
    Press("Command_Analog");
    std::vector<int> back;
    while (Enabled("Command_Back")) {
        back.push_back(Tutor->Page());
        Press("Command_Back");
    }
    back.push_back(Tutor->Page());
    EXPECT_EQ(back, (std::vector<int>{11, 9, 8, 3, 1, 0}));
}

TEST_F(SquareTutorTest, TheTorquePageRunsOnPageOneModelAndLeavesNoDriveBehind) {
    OpenTutor();
    Press("Command_Ph_Syst");
    Press("Command_More");
    Press("Command_More"); // page 1.3: T 3, rod 25, Q 5
    Press("Command_Back");
    EXPECT_EQ(Text("Label_Quality"), "   18.1");
    EXPECT_EQ(P.S.QualityText, " 18.1");
    EXPECT_EQ(P.M.Values().ExcitationPeriod, 2);
    EXPECT_DOUBLE_EQ(P.M.Values().InvQ, 1 / 18.1);
    EXPECT_TRUE(T().Turn().Pending);
    Press("Command_Go");
    RunUntil([&] { return !T().Turn().Pending && P.M.Motion().Angle > 0.3; });
    Press("Command_Exit");
    EXPECT_EQ(P.M.Values().RodAmplitude, 0);
    EXPECT_EQ(P.S.RodAmplitudeText, " 0.0");
    EXPECT_FALSE(T().Turn().Pending);
}

TEST_F(SquareTutorTest, TheCurvesPageChecksItsBoxAndComesBackFromAViewButNotFromTheTitle) {
    OpenTutor();
    EXPECT_TRUE(Title->isVisible()) << "the tutorial opens over the start window";
    EXPECT_FALSE(Title->Animating());
    EXPECT_EQ(Tutor->Action("Mnu_Help")->text().toStdString(), "Expl&anation");
    Press("Command_Curves");
    QLabel* list = Tutor->Find("Label_Q");
    QLineEdit* box = Tutor->findChild<QLineEdit*>("Text_Q");
    // Each value keeps the blank in front of it: two blanks follow "Q =", three the comma.
    EXPECT_EQ(list->text().toStdString(), "Q =  10.0");
    for (const char* bad : {"0", ".", ""}) {
        SCOPED_TRACE(bad);
        box->setFocus();
        box->setText(bad);
        Tutor->Action("Mnu_Context_Go")->trigger();
        EXPECT_EQ(list->text().toStdString(), "Q =  10.0");
    }
    box->setFocus();
    box->setText("2.0");
    Press("Command_Go");
    EXPECT_EQ(list->text().toStdString(), "Q =  10.0,   2.0");
    // The peak line of Q 2 is red, at 0.935 of the natural frequency.
    Lab::ResonanceCurves& c = T().Curves();
    EXPECT_EQ(c.Amplitude().PixelAt(int(std::lround(c.Width() / 3.0 * 0.9354)), c.AmplitudeHeight() - 5),
              QColor(255, 0, 0));

    // Exit leaves for the start window on the contents page; the start window's Tutorial shows the contents.
    Press("Command_Exit");
    EXPECT_FALSE(Tutor->isVisible());
    EXPECT_TRUE(Title->isVisible());
    OpenTutor();
    EXPECT_TRUE(Shown("Frame_Contents"));
    // From a view the tutorial comes back to the curves page, which draws its curves anew.
    Press("Command_Exit");
    OpenSyst();
    Syst->findChild<QAction*>("Mnu_Tutorial")->trigger();
    Settle();
    ASSERT_TRUE(Tutor->isVisible());
    EXPECT_EQ(Tutor->Page(), Square::CurvesPage);
    EXPECT_EQ(list->text().toStdString(), "Q =  10.0");
    box->setFocus();
    box->setText("2.0");
    Press("Command_Go");
    EXPECT_EQ(list->text().toStdString(), "Q =  10.0,   2.0");
}

// The Q box on leaving it: a text that is no number offers the least Q and lets the focus go, a zero is warned
// about and keeps the focus, a number is written in the box's pattern and the bar follows it.
TEST_F(SquareTutorTest, TheQBoxOnLeaving) {
    OpenTutor();
    Press("Command_Curves");
    auto* bar = Tutor->findChild<QScrollBar*>("Scroll_Q");
    struct Case {
        const char* Typed;
        const char* Shown;
        bool FocusBack;
        int Bar;
        bool Warned;
    };
    for (const Case& c : {Case{"", "0.1", false, 450, false},
                          {".", "0.1", false, 450, false},
                          {"0", "0.0", true, 450, true},
                          {"2.5", "2.5", false, 250, false},
                          {"250", "100.0", false, 10000, false}}) {
        SCOPED_TRACE(c.Typed);
        bar->setValue(450);
        Boxes.Shown.clear();
        const LeftBox left = TypeIntoQBoxAndLeave(c.Typed);
        EXPECT_EQ(left.Shown, c.Shown);
        EXPECT_EQ(left.FocusBack, c.FocusBack);
        EXPECT_EQ(bar->value(), c.Bar);
        ASSERT_EQ(Boxes.Shown.size(), c.Warned ? 1U : 0U);
        if (c.Warned) {
            EXPECT_EQ(Boxes.Shown[0].Text, "Zero value of Quality factor does not make sense:\n"
                                           "it corresponds to an infinitely strong viscous friction.");
        }
    }
}

} // namespace
