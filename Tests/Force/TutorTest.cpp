// The forced-oscillation tutorial driven as a student uses it: every page walked forward and back and run, with what
// its text claims (steady, growing, decaying, swinging about the turned rod) checked against the model's closed-form
// steady state; and the mends of the rod demonstration, the curves page and the page model.
#include "Force/Tutor.h"
#include "Force/Program.h"
#include "Tests/Lab/TutorHarness.h"

#include "Common/Core/NumberReader.h"
#include "Common/Lab/Tutor/QualityDialog.h"
#include "Common/Lab/Tutor/ResonanceCurves.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using ForceTutor = LabTest::TutorHarness<Force::Program>;

enum class Claim { Decays, Rod, Grows, Steady, Transient, Curves };

struct PageCase {
    const char* Title;
    Claim Does;
};

const std::vector<PageCase> Pages{
    {" 1. About the Physical System (1 of 3)", Claim::Decays},
    {" 1. About the Physical System (2 of 3)", Claim::Rod},
    {" 1. About the Physical System (3 of 3)", Claim::Transient},
    {" 2. Steady-state Oscillations (1 of 5)", Claim::Steady},
    {" 2. Steady-state Oscillations (2 of 5)", Claim::Steady},
    {" 2. Steady-state Oscillations (3 of 5)", Claim::Steady},
    {" 2. Steady-state Oscillations (4 of 5)", Claim::Steady},
    {" 2. Steady-state Oscillations (5 of 5)", Claim::Steady},
    {" 3. Resonance Curves", Claim::Curves},
    {" 4. Transient Processes (1 of 4)", Claim::Grows},
    {" 4. Transient Processes (2 of 4)", Claim::Transient},
    {" 4. Transient Processes (3 of 4)", Claim::Transient},
    {" 4. Transient Processes (4 of 4)", Claim::Transient},
    {" 5. Electromagneric Analogue", Claim::Steady},
};

struct Swings {
    std::vector<double> PeriodMax; // the largest |angle| of each drive period (from the frames shown)
    double Low = 1e9, High = -1e9;
};

class ForceTutorTest : public ForceTutor {
protected:
    Force::Tutor& T() { return *dynamic_cast<Force::Tutor*>(Tutor); }
    // Runs `periods` drive periods frame by frame, noting the extremes of the angle.
    Swings RunPeriods(int periods) {
        Swings r;
        const int frames = P.M.Values().Timing.FramesPerPeriod;
        std::int64_t seen = 0, last = P.M.Motion().FrameCount;
        double periodMax = 0;
        RunUntil([&] {
            if (P.M.Motion().FrameCount != last) {
                last = P.M.Motion().FrameCount;
                ++seen;
                periodMax = std::max(periodMax, std::fabs(P.M.Motion().Angle));
                r.Low = std::min(r.Low, P.M.Motion().Angle);
                r.High = std::max(r.High, P.M.Motion().Angle);
                if (seen % frames == 0) {
                    r.PeriodMax.push_back(periodMax);
                    periodMax = 0;
                }
            }
            return seen >= std::int64_t(periods) * frames || !Tutor->TutorRunning();
        });
        return r;
    }
};

TEST_F(ForceTutorTest, EveryPageWalkedForwardAndBackDoesWhatItsTextSays) {
    P.S.Options.SpeedValue = 2;
    OpenTutor();
    Press("Command_Ph_Syst");
    for (size_t i = 0; i < Pages.size(); ++i) {
        const PageCase& c = Pages[i];
        SCOPED_TRACE(c.Title);
        ASSERT_EQ(Tutor->Page(), int(i));
        EXPECT_EQ(PageTitle(), c.Title);
        EXPECT_EQ(P.S.TutorSection, Tutor->PageData().Section);
        if (c.Does == Claim::Curves) {
            EXPECT_EQ(Caption("Command_Go"), "Draw");
            Press("Command_More");
            continue;
        }
        const double steady = P.M.Values().SteadyAmplitude;
        Press("Command_Go");
        switch (c.Does) {
        case Claim::Steady: {
            const Swings r = RunPeriods(2);
            ASSERT_EQ(r.PeriodMax.size(), 2U);
            for (double m : r.PeriodMax) EXPECT_NEAR(m, steady, 0.01 * steady + 0.002);
            EXPECT_EQ(P.M.Motion().PeriodCount, 0); // a steady start counts no periods
            break;
        }
        case Claim::Decays: {
            const Swings r = RunPeriods(4);
            ASSERT_EQ(r.PeriodMax.size(), 4U);
            for (size_t k = 1; k < r.PeriodMax.size(); ++k) EXPECT_LT(r.PeriodMax[k], r.PeriodMax[k - 1]);
            EXPECT_EQ(P.M.Motion().PeriodCount, 4);
            break;
        }
        case Claim::Grows: {
            const Swings r = RunPeriods(12);
            ASSERT_EQ(r.PeriodMax.size(), 12U);
            for (size_t k = 1; k < r.PeriodMax.size(); ++k) EXPECT_GT(r.PeriodMax[k], r.PeriodMax[k - 1]);
            EXPECT_LT(r.PeriodMax.back(), steady); // towards 150 degrees, never past it
            break;
        }
        case Claim::Rod: {
            // Nothing is counted here: the rotor is watched for a few natural periods of time.
            Swings r;
            RunUntil(
                [&] {
                    r.Low = std::min(r.Low, P.M.Motion().Angle);
                    r.High = std::max(r.High, P.M.Motion().Angle);
                    return false;
                },
                1500);
            EXPECT_DOUBLE_EQ(P.M.Values().RodAngle, Core::Pi / 4);
            // The rotor swings from rest at 0 to nearly twice the turn and back: about the displaced equilibrium.
            EXPECT_GT(r.High, 1.5 * Core::Pi / 4);
            EXPECT_LT(r.High, 2 * Core::Pi / 4);
            EXPECT_GE(r.Low, -1e-9);
            break;
        }
        case Claim::Transient: {
            RunPeriods(3);
            EXPECT_EQ(P.M.Motion().PeriodCount, 3);
            EXPECT_EQ(P.M.Motion().SavedAngle, P.M.Motion().Angle); // the checkpoint is the period start just reached
            break;
        }
        case Claim::Curves:
            break;
        }
        EXPECT_TRUE(Enabled("Command_Go")) << "no page of the tutorial passes the break limit";
        Press("Command_Go");
        Press("Command_More");
    }
    EXPECT_TRUE(Shown("Frame_Contents"));
    // And back from the analogue to the first page, through the torque page from the steady ones.
    Press("Command_Analog");
    std::vector<int> back;
    while (Enabled("Command_Back")) {
        back.push_back(Tutor->Page());
        Press("Command_Back");
    }
    back.push_back(Tutor->Page());
    EXPECT_EQ(back, (std::vector<int>{13, 12, 11, 10, 9, 8, 6, 5, 4, 3, 1, 0}));
}

TEST_F(ForceTutorTest, PageModelsAreRecomputedInFullWithTheirOwnTiming) {
    OpenTutor();
    Press("Command_Steady");
    for (int i = 0; i < 4; ++i) Press("Command_More"); // 2/5: resonance, rod 15, Q 10
    EXPECT_NEAR(P.M.Values().SteadyAmplitudeDeg, 150, 0.01);
    EXPECT_GE(P.M.Values().MaxAngleDeg, 150); // the largest deflection follows the page's model
    EXPECT_EQ(P.M.Values().Timing.FramesPerPeriod, 80);
    EXPECT_FLOAT_EQ(P.M.Sections().At(0, 0), float(P.M.Values().InitAngle));

    // The torque page reached by Back swings with page 1/1's drive and Q, whatever the page before.
    Press("Command_Contents");
    Press("Command_Ph_Syst");
    Press("Command_More");
    Press("Command_More");
    EXPECT_EQ(P.S.QualityText, " 10.0");
    Press("Command_Back");
    EXPECT_EQ(Text("Label_Quality"), "   18.1");
    EXPECT_DOUBLE_EQ(P.M.Values().InvQ, 1 / 18.1);
    EXPECT_EQ(P.M.Values().ExcitationFrequency, 1);
    EXPECT_EQ(P.M.Values().RodAmplitude, 0);
    EXPECT_EQ(P.M.Values().Timing.FramesPerPeriod, 80);

    // Page 2/1 slows the animation by two steps each time it opens, down to -11.
    P.S.Options.SpeedValue = -5;
    std::vector<int> speeds;
    for (int i = 0; i < 4; ++i) {
        Press("Command_Contents");
        Press("Command_Steady");
        speeds.push_back(P.S.Options.SpeedValue);
        EXPECT_EQ(Tutor->SpeedScroll()->value(), P.S.Options.SpeedValue);
    }
    EXPECT_EQ(speeds, (std::vector<int>{-7, -9, -11, -11}));
    EXPECT_EQ(P.M.Values().Timing.FramesPerPeriod, 250);
    EXPECT_EQ(P.M.Values().Timing.StepsPerSubframe, 270 + 90 * 11);
}

TEST_F(ForceTutorTest, APendingRodTurnDoesNotOutliveItsPage) {
    P.S.Options.SpeedValue = 2;
    OpenTutor();
    Press("Command_Ph_Syst");
    Press("Command_More");
    EXPECT_TRUE(T().Turn().Pending);
    Press("Command_Back"); // page 1/1 starts at 125 degrees
    EXPECT_FALSE(T().Turn().Pending);
    Press("Command_Go");
    RunPeriods(0);
    RunUntil([&] { return P.M.Motion().FrameCount == 2; });
    EXPECT_NEAR(P.M.Motion().Angle * Core::DegPerRad, 125, 10);
    EXPECT_EQ(P.M.Values().RodAngle, 0);

    // On its own page the rod turns once: a pause and Go again go on swinging about 45 degrees.
    Press("Command_Go");
    Press("Command_More");
    Press("Command_Go");
    RunUntil([&] { return !T().Turn().Pending; });
    EXPECT_EQ(P.M.Motion().Angle, 0); // the rotor rested while the rod turned
    RunUntil([&] { return P.M.Motion().Angle > 0.5; });
    Press("Command_Go");
    Press("Command_Go");
    EXPECT_FALSE(T().Turn().Pending);
    EXPECT_DOUBLE_EQ(P.M.Values().RodAngle, Core::Pi / 4);
}

TEST_F(ForceTutorTest, DrawChecksTheQBoxAndTheCurvesPageForgetsItsLastQ) {
    OpenTutor();
    Press("Command_Curves");
    QLabel* list = Tutor->Find("Label_Q");
    EXPECT_EQ(list->text().toStdString(), "Q = 10.0");
    QLineEdit* box = Tutor->findChild<QLineEdit*>("Text_Q");
    EXPECT_EQ(box->text().toStdString(), " 4.5");
    EXPECT_EQ(Tutor->findChild<QScrollBar*>("Scroll_Q")->value(), 450);
    // Draw from the context menu while the box still holds an unusable text draws nothing.
    for (const char* bad : {"0", ".", ""}) {
        SCOPED_TRACE(bad);
        box->setFocus();
        box->setText(bad);
        Tutor->Action("Mnu_Context_Go")->trigger();
        EXPECT_EQ(list->text().toStdString(), "Q = 10.0");
    }
    // A click on Draw leaves the box first: a text that is no number becomes 0, a zero is warned about, and either
    // way the focus comes back to the box, the bar stays and nothing is drawn.
    struct Left {
        const char* Typed;
        const char* Shown;
        bool Warned;
    };
    for (const Left& c : {Left{"0", "0.0", true}, {"", "0", false}, {".", "0", false}}) {
        SCOPED_TRACE(c.Typed);
        Tutor->findChild<QScrollBar*>("Scroll_Q")->setValue(300); // the box holds 3.0 again
        box->setFocus();
        box->setText(c.Typed);
        Boxes.Shown.clear();
        Press("Command_Go");
        EXPECT_EQ(list->text().toStdString(), "Q = 10.0");
        EXPECT_EQ(box->text().trimmed().toStdString(), c.Shown);
        EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_EQ(Tutor->findChild<QScrollBar*>("Scroll_Q")->value(), 300); // the bar stays where it was
        ASSERT_EQ(Boxes.Shown.size(), c.Warned ? 1U : 0U);
        if (c.Warned) {
            EXPECT_EQ(Boxes.Shown[0].Text, "Zero value of Quality factor doesn't make sense:\n"
                                           "it corresponds to infinitely strong viscous friction.");
        }
    }
    box->setFocus();
    box->setText("4.5");
    Press("Command_Go");
    EXPECT_EQ(list->text().toStdString(), "Q = 10.0,  4.5");
    Press("Command_Go");
    EXPECT_EQ(list->text().toStdString(), "Q = 10.0,  4.5"); // the same curves are not drawn twice over

    // Back from the start window the curves were erased and the page opens again: Draw 4.5 draws anew.
    Press("Command_Exit");
    ASSERT_TRUE(Title->isVisible());
    OpenTutor();
    EXPECT_EQ(Tutor->Page(), Force::CurvesPage);
    EXPECT_EQ(list->text().toStdString(), "Q = 10.0");
    Press("Command_Go");
    EXPECT_EQ(list->text().toStdString(), "Q = 10.0,  4.5");
    EXPECT_FALSE(Tutor->findChild<QMenu*>("Mnu_View")->menuAction()->isEnabled());
}

// Over Draw the status line names the Q that Draw would take; a box that leaving resets to 0 under the mouse changes
// the line with it.
// The curves page's "frequency" caption is in the simulator's own colour for the background in force.
TEST_F(ForceTutorTest, TheFrequencyCaptionTakesItsOwnColour) {
    P.S.Options.DarkBackground = false;
    P.S.SetColorScheme();
    OpenTutor();
    Press("Command_Curves");
    QLabel* caption = Tutor->Find("Label_Fr");
    EXPECT_EQ(caption->palette().color(QPalette::WindowText), QColor(128, 128, 128));
}

TEST_F(ForceTutorTest, TheHintOverDrawShowsTheQInForce) {
    OpenTutor();
    Press("Command_Curves");
    QLineEdit* box = Tutor->findChild<QLineEdit*>("Text_Q");
    Tutor->findChild<QScrollBar*>("Scroll_Q")->setValue(300);
    QPushButton* draw = Tutor->Button("Command_Go");
    QMouseEvent over(QEvent::MouseMove, QPointF(5, 5), draw->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(draw, &over);
    const std::string hint = "Click this button to draw the curves for Q = ";
    EXPECT_EQ(Text("Label_Hot"), hint + box->text().toStdString());
    EXPECT_EQ(Core::ReadNumber(box->text().trimmed().toStdString()), 3.0);
    box->setFocus();
    box->setText("");
    Press("Command_Go");
    EXPECT_EQ(box->text().trimmed().toStdString(), "0");
    EXPECT_EQ(Text("Label_Hot"), hint + box->text().toStdString());
}

} // namespace
