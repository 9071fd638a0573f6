// The torsion pendulum's phase trajectory: the drawn curves against the free oscillation, the drawing cycle after
// Erase, the time scale from Q, and the examples.
#include "Torsion/Phase.h"
#include "Common/Toolkit/Look.h"
#include "Common/Toolkit/Program.h"
#include "Tests/Lab/ViewHarness.h"
#include "Torsion/Program.h"

#include <QAction>
#include <QGroupBox>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

struct TorsionPhase : LabTest::ViewHarness<Torsion::Program> {
    Torsion::Phase* Phase = nullptr;

    void OpenPhase() {
        OpenView("Command_Phase", Lab::Win::Phase);
        Phase = dynamic_cast<Torsion::Phase*>(Syst);
        ASSERT_NE(Phase, nullptr);
        FinishGlide();
    }
    // Steps of three ticks, one angle row each.
    void Rows(int n) {
        for (int i = 0; i < n; ++i) Phase->StepOnce();
    }
    // Runs until the drawing cycle stands between two rows.
    void RunOutOfStep() {
        Click("Command_Go");
        RunUntil([&] { return Phase->PositionInCycle() % 3 != 0; });
        Click("Command_Go");
    }
};

TEST_F(TorsionPhase, TheFrictionlessExampleDrawsItsCircleAndClosesAfterOnePeriod) {
    ShowTitle();
    OpenPhase();
    Boxes.Answer(Core::BoxAnswer::Ok);
    Phase->Action("Mnu_Ex_Free")->trigger();
    FinishGlide();
    EXPECT_EQ(Phase->PeriodsShown(), 4);
    EXPECT_EQ(P.S.InitAngleText, " -135.0");
    const int rows = Phase->RowsPerPeriod();
    ASSERT_GE(rows, 2);
    // One period is 3 R ticks; the state comes back to its start and the period is counted.
    Rows(rows);
    EXPECT_EQ(P.M.Motion().PeriodCount, 1);
    EXPECT_NEAR(P.M.Motion().Angle, P.M.InitAngle(), 1e-9);
    EXPECT_NEAR(P.M.Motion().AngVelocity, 0, 1e-9);
    EXPECT_EQ(Phase->VelocityStrip().At(), Phase->ColumnsPerPeriod());
    EXPECT_EQ(Phase->AngleStrip().At(), rows);
    // The plane shows the circle of radius A in its scales: a quarter period on, the point is at (0, A).
    const Lab::PhasePlane& plane = Phase->Plane();
    const QColor cyan = Toolkit::Bgr(P.S.Colors.PhaseColor);
    const double a = std::fabs(P.M.InitAngle());
    for (double t : {0.3, 1.0, 2.2, 4.0, 5.5}) {
        const QPointF p = plane.PixelOf(-a * std::cos(t), a * std::sin(t));
        bool shown = false;
        for (int dx = -1; dx <= 1 && !shown; ++dx)
            for (int dy = -1; dy <= 1 && !shown; ++dy)
                shown = Phase->Plane().ColorAt(int(p.x()) + dx, int(p.y()) + dy).green() > cyan.green() / 2;
        EXPECT_TRUE(shown) << t;
    }
    // The angle strip's last row shows the angle at the right pixel.
    EXPECT_NEAR(a * plane.PxPerRad(), plane.HalfWidth(), 1.0);
}

TEST_F(TorsionPhase, APeriodIsOnePeriodAfterEraseOrRestartInMidCycle) {
    ShowTitle();
    OpenPhase();
    const int rows = Phase->RowsPerPeriod();
    for (const char* command : {"Command_Erase", "Command_Rest"}) {
        RunOutOfStep();
        ASSERT_NE(Phase->PositionInCycle() % 3, 0);
        Click(command);
        FinishGlide();
        EXPECT_EQ(Phase->PositionInCycle(), 0) << command;
        const std::int64_t start = P.M.Motion().PeriodCount;
        const double angle = P.M.Motion().Angle, velocity = P.M.Motion().AngVelocity;
        Rows(rows - 1);
        EXPECT_EQ(P.M.Motion().PeriodCount, start) << command;
        Rows(1);
        EXPECT_EQ(P.M.Motion().PeriodCount, start + 1) << command;
        // The damped oscillator over one natural period 2 pi, in closed form.
        const double g = P.M.InvQ() / 2, w = std::sqrt(1 - g * g), T = Core::TwoPi, e = std::exp(-g * T);
        const double b = (velocity + g * angle) / w;
        EXPECT_NEAR(P.M.Motion().Angle, e * (angle * std::cos(w * T) + b * std::sin(w * T)), 1e-9) << command;
        const double v = e * ((w * b - g * angle) * std::cos(w * T) - (g * b + w * angle) * std::sin(w * T));
        EXPECT_NEAR(P.M.Motion().AngVelocity, v, 1e-9) << command;
        EXPECT_EQ(P.M.Motion().SavedAngle, P.M.Motion().Angle) << command;
    }
}

TEST_F(TorsionPhase, TheWindowFitsASmallScreenWithTheStripsBesideThePlane) {
    ShowTitle();
    OpenPhase();
    // 1024 x 768 less the title bar and the window frame.
    EXPECT_LE(Phase->width(), 1010);
    EXPECT_LE(Phase->height(), 730);
    auto place = [&](QWidget& w) { return QRect(w.mapTo(Phase, QPoint(0, 0)), w.size()); };
    const QRect plane = place(Phase->Plane().Picture());
    const QRect velocity = place(Phase->VelocityStrip().Picture());
    const QRect angle = place(Phase->AngleStrip().Picture());
    EXPECT_EQ(velocity.top(), plane.top());
    EXPECT_EQ(velocity.height(), plane.height());
    EXPECT_GT(velocity.left(), plane.right());
    EXPECT_EQ(angle.left(), plane.left());
    EXPECT_EQ(angle.width(), plane.width());
    EXPECT_GT(angle.top(), plane.bottom());
    for (const char* control : {"Frame3D7", "Frame3D8", "Command_Skip", "Label_MaxVelocity", "Command_Exit_Ph"}) {
        QWidget* w = Phase->findChild<QWidget*>(control);
        ASSERT_NE(w, nullptr) << control;
        const QRect r(w->mapTo(Phase, QPoint(0, 0)), w->size());
        EXPECT_TRUE(Phase->rect().contains(r)) << control;
    }
    // The skip row has a frame of its own under the speed bar's, and its progress bar shows only while skipping.
    auto* skip = Phase->findChild<QGroupBox*>("Frame3D8");
    ASSERT_NE(skip, nullptr);
    EXPECT_EQ(skip->title(), "Skip Animation");
    for (const char* control : {"Command_Skip", "Skip", "Spin_Skip", "Label20", "Pic_Wait"})
        EXPECT_NE(skip->findChild<QWidget*>(control), nullptr) << control;
    EXPECT_EQ(Phase->findChild<QGroupBox*>("Frame3D6")->findChild<QWidget*>("Skip"), nullptr);
    // The Animation frame stands in the panel under its buttons, beside the high dial, and the skip frame in the row
    // under the panel.
    QWidget* animation = Phase->findChild<QGroupBox*>("Frame3D6");
    EXPECT_EQ(animation->parentWidget(), Phase->Button("Command_Go")->parentWidget());
    EXPECT_GT(place(*animation).top(), place(*Phase->Button("Command_Erase")).bottom());
    EXPECT_GT(place(*skip).top(), place(*Phase->findChild<QWidget*>("Panel3D1")).bottom());
    // The row's controls come in the order the window finds them and Tab visits them.
    std::vector<std::string> order;
    for (const QObject* child : skip->children())
        if (child->isWidgetType()) order.push_back(child->objectName().toStdString());
    EXPECT_EQ(order, (std::vector<std::string>{"Command_Skip", "Skip", "Spin_Skip", "Label20", "Pic_Wait"}));
    EXPECT_EQ(Phase->Button("Command_Skip")->nextInFocusChain()->objectName(), "Skip");
    EXPECT_GT(place(*skip).top(), place(*Phase->findChild<QWidget*>("Frame3D6")).bottom());
    EXPECT_FALSE(Phase->Progress().isVisible());
    Click("Command_Skip");
    Settle();
    EXPECT_FALSE(Phase->Progress().isVisible());
    EXPECT_EQ(P.M.Motion().PeriodCount, P.S.Options.SkipPeriods);
}

TEST_F(TorsionPhase, ZoomGivesTheStripsTheScreensRoomAndTheSecondZoomTakesItBack) {
    ShowTitle();
    OpenPhase();
    const int width = Phase->StripAreaWidth(), height = Phase->StripAreaHeight(), rows = Phase->RowsPerPeriod();
    const QSize design = Phase->size();
    Click("Command_Go");
    Clock.Advance(50);
    Phase->ZoomWindow();
    EXPECT_TRUE(Phase->Zoomed());
    EXPECT_FALSE(Phase->SystRunning());
    EXPECT_EQ(Phase->AngleStrip().At(), 0);
    // The screen of the tests may be narrower than the window; the strips then grow only downward.
    const QSize screen = Toolkit::ScreenSize();
    if (screen.width() > design.width() + 40) {
        EXPECT_GT(Phase->StripAreaWidth(), width);
    }
    if (screen.height() > design.height() + 40) {
        EXPECT_GT(Phase->StripAreaHeight(), height);
    }
    EXPECT_LE(Phase->width(), std::max(screen.width(), design.width()));
    EXPECT_LE(Phase->height(), std::max(screen.height(), design.height()));
    EXPECT_EQ(Phase->AngleStrip().Length(), Phase->PeriodsShown() * Phase->RowsPerPeriod());
    Phase->ZoomWindow();
    EXPECT_FALSE(Phase->Zoomed());
    EXPECT_EQ(Phase->StripAreaWidth(), width);
    EXPECT_EQ(Phase->StripAreaHeight(), height);
    EXPECT_EQ(Phase->RowsPerPeriod(), rows);
}

TEST_F(TorsionPhase, ANewModelGetsItsTimeScaleFromTheQualityFactor) {
    ShowTitle();
    OpenPhase();
    struct Case {
        const char* Quality;
        bool Friction;
        int Periods;
    };
    for (const Case& c : {Case{" 18.12", true, 10}, Case{" 23", true, 12}, Case{" 25", true, 10}, Case{" 30", true, 11},
                          Case{" 0.5", true, 2}, Case{" 300", true, 12}, Case{" 18.12", false, 6}}) {
        P.S.QualityText = c.Quality;
        P.S.FrictionOn = c.Friction;
        Lab::ApplySession(P.S, P.M);
        EXPECT_EQ(Torsion::Phase::TimeScaleFor(P.S, P.M), c.Periods) << c.Quality;
    }
}

// The phase view names each control once, and its dial is marked with 0 above and 180 below only.
TEST_F(TorsionPhase, EveryControlHasANameOfItsOwnAndTheDialTwoMarks) {
    OpenPhase();
    EXPECT_TRUE(RepeatedNames().empty()) << *RepeatedNames().begin();
    EXPECT_EQ(Text("Label_0"), "0");
    EXPECT_EQ(Text("Label_180"), "180");
    EXPECT_FALSE(Syst->Find("Label_90")->isVisible());
    EXPECT_FALSE(Syst->Find("Label_270")->isVisible());
}

} // namespace
