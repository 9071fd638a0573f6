// The tutorial of the pendulum with jumping weights: what each page claims (decaying, steady, growing) is what its
// preset does, the first pages stay unmodulated whatever brings the window back, and the Draw sequence of the
// instability charts with its list of Q.
#include "Gorvel/Tutor.h"
#include "Gorvel/Program.h"
#include "Tests/Lab/TutorHarness.h"

#include <QLineEdit>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

struct GorvelTutor : LabTest::TutorHarness<Gorvel::Program> {
    Gorvel::Tutor& Window() { return *dynamic_cast<Gorvel::Tutor*>(Tutor); }

    // The largest deflection (degrees) in each of `periods` modulation periods after Go; fewer when the run breaks.
    std::vector<double> Swings(int periods) {
        Press("Command_Go");
        std::vector<double> swings;
        double most = 0;
        std::int64_t period = P.M.Motion().PeriodCount;
        RunUntil([&] {
            most = std::max(most, std::fabs(P.M.Motion().Angle) * Core::DegPerRad);
            if (P.M.Motion().PeriodCount != period) {
                period = P.M.Motion().PeriodCount;
                swings.push_back(most);
                most = 0;
            }
            return int(swings.size()) == periods || !Tutor->TutorRunning();
        });
        if (Tutor->TutorRunning()) Press("Command_Go");
        return swings;
    }
    void DrawCharts() {
        Press("Command_Go");
        ASSERT_TRUE(RunUntil([&] { return !Window().Charts().Drawing(); }));
        EXPECT_TRUE(Enabled("Command_Go"));
    }
};

enum class Claim { Decays, Steady, Grows };

TEST_F(GorvelTutor, EveryPageDoesWhatItsTextSays) {
    P.S.Options.SpeedValue = 2;
    OpenTutor();
    Press("Command_Ph_Syst");
    struct Case {
        const char* Title;
        Claim Does;
    };
    const Case cases[] = {
        {" 1. About the Physical System (1 of 3)", Claim::Decays},
        {" 1. About the Physical System (2 of 3)", Claim::Decays},
        {" 1. About the Physical System (3 of 3)", Claim::Grows},
        {" 2. Parametric Resonance (1 of 2)", Claim::Grows},
        {" 2. Parametric Resonance (2 of 2)", Claim::Grows},
        {" 3. Intervals of Parametric Resonance", Claim::Steady},
        {" 4. Parametric Regeneration (1 of 2)", Claim::Steady},
        {" 4. Steady Oscillations without Friction (2 of 2)", Claim::Steady},
        {" 5. Electromagnetic Analogy", Claim::Grows},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Title);
        ASSERT_EQ(PageTitle(), c.Title);
        if (Tutor->PageData().Animated) {
            const std::vector<double> s = Swings(12);
            ASSERT_GE(s.size(), 4u);
            const double ratio = s.back() / s[1];
            switch (c.Does) {
            case Claim::Decays:
                EXPECT_LT(ratio, 0.7);
                break;
            case Claim::Steady:
                EXPECT_NEAR(ratio, 1, 0.01);
                break;
            case Claim::Grows:
                EXPECT_GT(ratio, 1.5);
                break;
            }
        }
        if (c.Title != cases[8].Title) Press("Command_More");
    }
    EXPECT_FALSE(Enabled("Command_More"));
    for (int i = 8; i > 0; --i) Press("Command_Back");
    EXPECT_EQ(PageTitle(), cases[0].Title);
    EXPECT_FALSE(Enabled("Command_Back"));
}

TEST_F(GorvelTutor, TheFirstPagesStayUnmodulatedAfterTheWindowComesBack) {
    P.S.Options.SpeedValue = 2;
    OpenTutor();
    Press("Command_Ph_Syst");
    Press("Command_More");
    EXPECT_EQ(Text("Label_Frequency"), "  None");
    Press("Command_Go"); // the weights move in first
    EXPECT_EQ(P.M.InertiaState(), Gorvel::Inertia::Small);
    Press("Command_Exit");
    OpenTutor();
    EXPECT_EQ(PageTitle(), " 1. About the Physical System (2 of 3)");
    EXPECT_TRUE(P.S.ManualMode);
    EXPECT_EQ(Text("Label_Amplitude"), "  None");
    // No jump for ten periods: the weights stay in once Go has moved them, and the period is that of J0 (1 - m).
    Press("Command_Go");
    ASSERT_TRUE(RunUntil([&] { return P.M.Motion().PeriodCount == 10; }));
    EXPECT_EQ(P.M.InertiaState(), Gorvel::Inertia::Small);
    EXPECT_EQ(P.M.Records().Top, 0);
    Press("Command_More");
    EXPECT_FALSE(P.S.ManualMode);
}

TEST_F(GorvelTutor, TheChartsDrawTheFrictionlessIntervalsThenTheSeriesThenEachTypedQ) {
    OpenTutor();
    Press("Command_Curves");
    EXPECT_FALSE(Enabled("Command_Go")); // while the first chart grows
    ASSERT_TRUE(RunUntil([&] { return !Window().Charts().Drawing(); }));
    EXPECT_EQ(Text("Label_Q"), "Resonant regions without friction");
    EXPECT_EQ(Caption("Command_Go"), "&Draw");
    EXPECT_EQ(Window().QualityBox().Text(), " 10.0");
    DrawCharts();
    EXPECT_EQ(Text("Label_Q"), "Resonant intervals for  Q = 35,  20,  10,  6");
    DrawCharts();
    EXPECT_EQ(Text("Label_Q"), "Resonant regions for  Q =  10.0");
    EXPECT_EQ(Window().Charts().State(), -1);
    DrawCharts(); // the same Q over the charts draws nothing
    EXPECT_EQ(Text("Label_Q"), "Resonant regions for  Q =  10.0");
    struct Case {
        const char* Typed;
        const char* List;
        size_t Boxes;
    };
    // A smaller Q joins the list, a larger one starts a new one. Draw from the context menu, with the text still in
    // the box, checks it first: no usable Q draws nothing.
    for (const Case& c :
         {Case{"7.5", "Resonant regions for  Q =  10.0,   7.5", 0}, Case{"50", "Resonant regions for  Q =  50.0", 0},
          Case{"0", "Resonant regions for  Q =  50.0", 2}, Case{".", "Resonant regions for  Q =  50.0", 0}}) {
        SCOPED_TRACE(c.Typed);
        const size_t before = Boxes.Shown.size();
        QLineEdit* box = Window().QualityBox().Box().Box();
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, c.Typed);
        Tutor->Action("Mnu_Context_Go")->trigger();
        ASSERT_TRUE(RunUntil([&] { return !Window().Charts().Drawing(); }));
        EXPECT_EQ(Text("Label_Q"), c.List);
        EXPECT_EQ(Boxes.Shown.size() - before, c.Boxes);
    }
    // The zero told after the low limit; a second decimal sign is refused with its own box.
    ASSERT_GE(Boxes.Shown.size(), 2u);
    EXPECT_EQ(Boxes.Shown[Boxes.Shown.size() - 2].Text, "Q value shouldn't be less than 5.0");
    EXPECT_EQ(Boxes.Shown.back().Text,
              "The zero value of the quality factor doesn't make sense:\nit corresponds to infinitely strong viscous "
              "friction.");
    QLineEdit* box = Window().QualityBox().Box().Box();
    box->setFocus();
    box->setText("7.5");
    QTest::keyClick(box, Qt::Key_Period);
    EXPECT_EQ(box->text(), "7.5");
    EXPECT_EQ(Boxes.Shown.back().Text, "The decimal sign already present!");
    EXPECT_EQ(Boxes.Shown.back().Title, "Warning!");
}

// The Q box on leaving it: a text that is no number offers the least Q and lets the focus go; a Q under 5 is warned
// about (a zero twice), becomes 5 and keeps the focus; a number is written in the box's pattern and the bar follows.
TEST_F(GorvelTutor, TheQBoxOnLeaving) {
    OpenTutor();
    Press("Command_Curves");
    ASSERT_TRUE(RunUntil([&] { return !Window().Charts().Drawing(); }));
    auto* bar = Tutor->findChild<QScrollBar*>("Scroll_Q");
    struct Case {
        const char* Typed;
        const char* Shown;
        bool FocusBack;
        int Bar;
        size_t Boxes;
    };
    for (const Case& c : {Case{"", "5.0", false, 1000, 0},
                          {".", "5.0", false, 1000, 0},
                          {"3", "5.0", true, 500, 1},
                          {"0", "5.0", true, 500, 2},
                          {"7.5", "7.5", false, 750, 0},
                          {"250", "100.0", false, 10000, 0}}) {
        SCOPED_TRACE(c.Typed);
        bar->setValue(1000);
        Boxes.Shown.clear();
        const LeftBox left = TypeIntoQBoxAndLeave(c.Typed);
        EXPECT_EQ(left.Shown, c.Shown);
        EXPECT_EQ(left.FocusBack, c.FocusBack);
        EXPECT_EQ(bar->value(), c.Bar);
        ASSERT_EQ(Boxes.Shown.size(), c.Boxes);
        if (c.Boxes > 0) {
            EXPECT_EQ(Boxes.Shown[0].Text, "Q value shouldn't be less than 5.0");
        }
    }
}

} // namespace
