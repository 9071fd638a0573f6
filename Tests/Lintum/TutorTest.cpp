// The tutorial of the pendulum with sliding weights: what each page claims (decaying, steady, growing, breaking) is
// what its preset does, and the zones without friction behind a typed Q come from the frictionless formula.
#include "Lintum/Tutor.h"
#include "Lintum/Program.h"
#include "Tests/Lab/TutorHarness.h"

#include "Common/Toolkit/Look.h"
#include "Common/Toolkit/Picture.h"
#include "Lintum/HLP_LTM.h"

#include <QLineEdit>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

struct LintumTutor : LabTest::TutorHarness<Lintum::Program> {
    Lintum::Tutor& Window() { return *dynamic_cast<Lintum::Tutor*>(Tutor); }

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
    void WaitForCharts() {
        ASSERT_TRUE(RunUntil([&] { return !Window().Charts().Drawing(); }));
    }
};

enum class Claim { Decays, Steady, Grows, Breaks };

TEST_F(LintumTutor, EveryPageDoesWhatItsTextSays) {
    OpenTutor();
    P.S.Options.SpeedValue = 2;
    Press("Command_Ph_Syst");
    EXPECT_EQ(Text("Label_Pos"), " 130");
    EXPECT_EQ(Text("Label_Frequency"), "   None");
    struct Case {
        const char* Title;
        Claim Does;
        int Periods;
    };
    const Case cases[] = {
        {" 1. About the Physical System (1 of 2)", Claim::Decays, 8},
        {" 1. About the Physical System (2 of 2)", Claim::Decays, 8},
        {" 2. Parametric Resonance (1 of 2)", Claim::Breaks, 400},
        {" 2. Parametric Resonance (2 of 2)", Claim::Grows, 12},
        {" 3. Intervals of Parametric Resonance", Claim::Steady, 0},
        {" 4. Parametric Regeneration (1 of 2)", Claim::Steady, 12},
        {" 4. Steady Oscillations without Friction (2 of 2)", Claim::Steady, 12},
        {" 5. Electromagnetic Analogy", Claim::Grows, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Title);
        ASSERT_EQ(PageTitle(), c.Title);
        if (Tutor->PageData().Animated) {
            P.S.Options.SpeedValue = 2;
            Tutor->SpeedScroll()->SetSpeed(2);
            const std::vector<double> s = Swings(c.Periods);
            ASSERT_GE(s.size(), 4u);
            const double ratio = s.back() / s[1];
            switch (c.Does) {
            case Claim::Decays:
                EXPECT_LT(ratio, 0.8);
                break;
            case Claim::Steady:
                EXPECT_NEAR(ratio, 1, 0.02);
                break;
            case Claim::Grows:
                EXPECT_GT(ratio, 1.3);
                break;
            case Claim::Breaks:
                EXPECT_FALSE(Enabled("Command_Go"));
                ASSERT_FALSE(Boxes.Shown.empty());
                EXPECT_EQ(Boxes.Shown.back().Text, Lintum::WarnBroken().Text);
                EXPECT_LE(std::fabs(P.M.Motion().Angle), Lintum::BreakLimit);
                break;
            }
        } else {
            WaitForCharts();
        }
        if (c.Title != cases[7].Title) Press("Command_More");
    }
    EXPECT_FALSE(Enabled("Command_More"));
    for (int i = 7; i > 0; --i) Press("Command_Back");
    EXPECT_EQ(PageTitle(), cases[0].Title);
    EXPECT_FALSE(Enabled("Command_Back"));
}

TEST_F(LintumTutor, TheFrictionlessZoneBehindATypedQIsTheFrictionlessOne) {
    OpenTutor();
    Press("Command_Curves");
    WaitForCharts();
    EXPECT_EQ(Text("Label_Q"), "Resonant regions without friction");
    Press("Command_Go");
    WaitForCharts();
    EXPECT_EQ(Text("Label_Q"), "Resonant intervals for  Q = 55,  15,  8,  5");
    QLineEdit* box = Window().QualityBox().Box().Box();
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, "5");
    Tutor->Action("Mnu_Context_Go")->trigger();
    WaitForCharts();
    EXPECT_EQ(Text("Label_Q"), "Resonant regions for  Q =  5.0");
    // Near the top of the enlarged chart (m about 29 %) the first zone without friction runs from 1/(2 + 11/8 m^2 + m)
    // to 1/(2 + 11/8 m^2 - m); the friction term -3/(4 Q^2) would move its left end two pixels to the right.
    Toolkit::Picture& zoom = Window().Charts().Chart(1);
    const int row = zoom.sizeHint().height() - 4;
    const double m = 0.01 * Window().Charts().DepthOfRow(row), h = 2 + 11.0 / 8 * m * m;
    const QPointF left = zoom.Image().ToPixel(1 / (h + m), row) / zoom.devicePixelRatioF();
    const QPointF shifted = zoom.Image().ToPixel(1 / (h - 3 / (4.0 * 25) + m), row) / zoom.devicePixelRatioF();
    const int y = std::clamp(int(left.y()), 0, zoom.sizeHint().height() - 1);
    ASSERT_GE(shifted.x() - left.x(), 2);
    const QColor back = Toolkit::Bgr(P.S.Colors.DialBackColor);
    EXPECT_NE(zoom.PixelAt(int(std::lround(left.x())) + 1, y), back);
}

// The dial carries 0 above it, 90 right of it and 180 below it.
TEST_F(LintumTutor, TheDialCarriesThreeFigures) {
    OpenTutor();
    const QWidget* dial = Tutor->findChild<QWidget*>("Pic_Osc1");
    const auto at = [this](const char* name) {
        const QWidget* w = Tutor->findChild<QWidget*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w ? w->mapTo(Tutor, QPoint(0, 0)) : QPoint();
    };
    const QPoint pic = dial->mapTo(Tutor, QPoint(0, 0));
    EXPECT_LT(at("Label_0").y(), pic.y());
    EXPECT_GE(at("Label_90").x(), pic.x() + dial->width());
    EXPECT_GE(at("Label_180").y(), pic.y() + dial->height());
    EXPECT_EQ(Tutor->findChild<QWidget*>("Label_270"), nullptr);
}

} // namespace
