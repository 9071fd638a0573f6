// The rigid pendulum's own part of the physical-system view: times and turning angles against the elliptic period,
// revolutions and oscillations against an independent integration, Reset Timer and Reset Counter, resuming from the
// last whole period, the examples and the marks on the dial.
#include "Pendulum/Program.h"
#include "Pendulum/WindowCodes.h"
#include "Tests/Lab/ViewHarness.h"

#include "Common/Core/ManualRecord.h"
#include "Common/Core/ModelBasics.h"
#include "Common/Toolkit/Picture.h"
#include "Tests/LocaleScope.h"

#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// The counts of phi'' = -sin phi - phi'/Q over whole natural periods, by a plain fourth-order integration of the
// first-order pair with a step of its own: reversals of the velocity in halves and passages over the top.
struct Counts {
    double Oscillations = 0;
    long Revolutions = 0;
};
Counts Integrate(double phi, double v, double invQ, int periods) {
    constexpr int Steps = 6000;
    const double h = Core::TwoPi / Steps;
    auto f = [invQ](double x, double y) { return -std::sin(x) - invQ * y; };
    Counts c;
    int sign = v != 0 ? (v > 0 ? 1 : -1) : (phi > 0 ? -1 : 1);
    for (long i = 0; i < long(periods) * Steps; ++i) {
        const double k1x = v, k1v = f(phi, v);
        const double k2x = v + h / 2 * k1v, k2v = f(phi + h / 2 * k1x, v + h / 2 * k1v);
        const double k3x = v + h / 2 * k2v, k3v = f(phi + h / 2 * k2x, v + h / 2 * k2v);
        const double k4x = v + h * k3v, k4v = f(phi + h * k3x, v + h * k3v);
        phi += h / 6 * (k1x + 2 * k2x + 2 * k3x + k4x);
        v += h / 6 * (k1v + 2 * k2v + 2 * k3v + k4v);
        if (phi > Core::Pi) phi -= Core::TwoPi, ++c.Revolutions;
        if (phi < -Core::Pi) phi += Core::TwoPi, ++c.Revolutions;
        if (v != 0 && (v > 0 ? 1 : -1) != sign) sign = -sign, c.Oscillations += 0.5;
    }
    return c;
}

std::string Tenths(double x) {
    return Core::FixedText(x, 1);
}

struct PendulumSyst : LabTest::ViewHarness<Pendulum::Program> {
    // New parameters as Settings would leave them, shown by coming back to the view.
    void SetModel(const char* quality, bool friction, const char* angle, const char* velocity) {
        P.S.QualityText = quality;
        P.S.FrictionOn = friction;
        P.S.InitAngleText = angle;
        P.S.InitVelocityText = velocity;
        P.M.Apply(P.S);
        Click("Command_Exit");
        Settle();
        P.Windows.Tell(Core::FormCode::St);
        QTest::mouseClick(Title->findChild<QPushButton*>("Command_System"), Qt::LeftButton);
        Settle();
        FinishGlide();
    }
    void Revisit() {
        Click("Command_Exit");
        Settle();
        QTest::mouseClick(Title->findChild<QPushButton*>("Command_System"), Qt::LeftButton);
        Settle();
    }
    bool Shown(const char* label) const { return !Syst->Find(label)->isHidden(); }
    static double Number(const std::string& text) { return PointNumber(text); }

    // Whether the dial shows a mark of `colour` at deflection `angle` (0 straight down, positive to the right).
    bool MarkAt(double angle, QColor colour) {
        const Toolkit::Picture& pic = Syst->Picture().Picture();
        const Lab::DeviceRadii& r = Syst->Picture().Radii();
        const double radius = (r.Rotor + r.DialOuter) / 2.0;
        const QPointF at =
            const_cast<Toolkit::Picture&>(pic).Image().ToPixel(radius * std::sin(angle), -radius * std::cos(angle));
        const qreal ratio = pic.devicePixelRatioF();
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy) {
                const QColor c = pic.PixelAt(int(at.x() / ratio) + dx, int(at.y() / ratio) + dy);
                if (std::abs(c.red() - colour.red()) < 60 && std::abs(c.green() - colour.green()) < 60 &&
                    std::abs(c.blue() - colour.blue()) < 60)
                    return true;
            }
        return false;
    }
};

const QColor Magenta(255, 0, 255);

TEST_F(PendulumSyst, TwoSwingsFromRestTakeTwiceTheEllipticPeriod) {
    OpenSyst();
    SetModel(" 18.12", false, " 120.0", " 0.0");
    EXPECT_EQ(Text("Label_Pos"), "120"); // a start from rest begins at an extreme
    Click("Command_Go");
    EXPECT_EQ(NextText("Label_Neg"), "-120");
    ASSERT_TRUE(RunUntil([&] { return Text("Label_Oscl") == "2.0"; }));
    // T = 4 K(sin(phi0 / 2)) in units of 1/omega0; the time label shows natural periods at the end of the tick.
    const double periods = 2 * 4 * std::comp_ellint_1(std::sin(Core::Pi / 3)) / Core::TwoPi;
    EXPECT_NEAR(Number(Text("Label_Time")), periods, 0.011);
    EXPECT_EQ(Text("Label_Pos"), "120");
    EXPECT_EQ(Text("Label_Neg"), "-120");
    EXPECT_FALSE(Shown("Label_Rev"));
}

TEST_F(PendulumSyst, RevolutionsAppearWithTheFirstAndCountLikeTheMotion) {
    OpenSyst(); // defaults: from the bottom at 2.5 natural units with Q = 18.12, over the top and back to swinging
    EXPECT_FALSE(Shown("Label_Rev"));
    EXPECT_FALSE(Shown("Label_RevL"));
    Click("Command_Go");
    ASSERT_TRUE(RunUntil([&] { return P.M.Motion().RevolutionCount == 1; }));
    EXPECT_TRUE(Shown("Label_Rev"));
    EXPECT_EQ(Text("Label_RevL"), "1");
    ASSERT_TRUE(RunUntil([&] { return Text("Label_Time") == "3.00"; }, 200000));
    const Counts c = Integrate(0, 2.5, 1 / 18.12, 3);
    EXPECT_EQ(Text("Label_RevL"), std::to_string(c.Revolutions));
    EXPECT_EQ(Text("Label_Oscl"), Tenths(c.Oscillations));
    Click("Command_Rest");
    EXPECT_FALSE(Shown("Label_Rev"));
    EXPECT_EQ(Text("Label_Oscl"), "0.0");
}

TEST_F(PendulumSyst, SkipStaysPausedAndCountsOnAsOneUninterruptedMotion) {
    OpenSyst();
    Click("Command_Go");
    Click("Command_Skip");
    EXPECT_FALSE(Syst->SystRunning());
    EXPECT_EQ(Caption("Command_Go"), "Go");
    EXPECT_EQ(Text("Label_Time"), "10.00");
    Counts c = Integrate(0, 2.5, 1 / 18.12, 10);
    EXPECT_EQ(Text("Label_Oscl"), Tenths(c.Oscillations));
    EXPECT_EQ(Text("Label_RevL"), std::to_string(c.Revolutions));
    EXPECT_TRUE(Shown("Label_Rev"));
    // Going on from the skip counts no reversal that never happened.
    FinishGlide();
    Click("Command_Go");
    ASSERT_TRUE(RunUntil([&] { return Text("Label_Time") == "11.00"; }, 200000));
    c = Integrate(0, 2.5, 1 / 18.12, 11);
    EXPECT_EQ(Text("Label_Oscl"), Tenths(c.Oscillations));
}

TEST_F(PendulumSyst, ResetTimerStartsTheTimeAgainFromTheStateShown) {
    OpenSyst();
    Click("Command_Go");
    EXPECT_FALSE(Syst->Button("Command_Timer")->isEnabled());
    EXPECT_FALSE(Syst->Button("Command_Counter")->isEnabled());
    ASSERT_TRUE(RunUntil([&] { return Text("Label_Time") == "2.37"; }));
    Click("Command_Go");
    ASSERT_TRUE(Syst->Button("Command_Timer")->isEnabled());
    const double angle = P.M.Motion().Angle;
    Click("Command_Timer");
    EXPECT_EQ(Text("Label_Time"), "0.00");
    // Leaving and coming back resumes from the new start, not from the old period count.
    Revisit();
    EXPECT_EQ(Text("Label_Time"), "0.00");
    EXPECT_EQ(P.M.Motion().Angle, angle);
    Click("Command_Skip");
    EXPECT_EQ(Text("Label_Time"), "10.00");
}

// The resets stand in a row of their own under Go and Restart, and the panel and the Tab key reach them right after
// Input, before Skip.
TEST_F(PendulumSyst, TheResetButtonsFollowInputInTheirOwnRow) {
    OpenSyst();
    std::vector<std::string> panel;
    for (QObject* child : Syst->findChild<QWidget*>("Panel3D1")->children())
        if (child->isWidgetType()) panel.push_back(child->objectName().toStdString());
    const std::vector<std::string> buttons{"Command_Go",     "Command_Step",  "Command_Rest",
                                           "Command_Change", "Command_Timer", "Command_Counter"};
    const auto go = std::find(panel.begin(), panel.end(), "Command_Go");
    ASSERT_LE(buttons.size() + 1, size_t(panel.end() - go));
    EXPECT_EQ(std::vector<std::string>(go, go + long(buttons.size())), buttons);
    EXPECT_EQ(go[long(buttons.size())], "Frame_Anim");

    std::vector<std::string> tabbed;
    QWidget* w = Syst->Button("Command_Go");
    for (int i = 0; i < 7; ++i) {
        tabbed.push_back(w->objectName().toStdString());
        do w = w->nextInFocusChain();
        while ((w->focusPolicy() & Qt::TabFocus) == 0);
    }
    std::vector<std::string> expected = buttons;
    expected.push_back("Command_Skip");
    EXPECT_EQ(tabbed, expected);

    QPushButton* timer = Syst->Button("Command_Timer");
    QPushButton* counter = Syst->Button("Command_Counter");
    EXPECT_EQ(timer->x(), Syst->Button("Command_Go")->x());
    EXPECT_GE(timer->y(), Syst->Button("Command_Go")->geometry().bottom());
    EXPECT_EQ(counter->y(), timer->y());
    EXPECT_GT(counter->x(), timer->geometry().right());
}

TEST_F(PendulumSyst, ResetCounterZeroesOscillationsAndRevolutionsForGood) {
    OpenSyst();
    Click("Command_Skip");
    ASSERT_NE(Text("Label_Oscl"), "0.0");
    Click("Command_Counter");
    EXPECT_EQ(Text("Label_Oscl"), "0.0");
    EXPECT_EQ(Text("Label_RevL"), "0");
    EXPECT_EQ(Text("Label_Time"), "10.00");
    Revisit();
    EXPECT_EQ(Text("Label_Oscl"), "0.0");
    EXPECT_EQ(Text("Label_Time"), "10.00");
}

TEST_F(PendulumSyst, ComingBackResumesFromTheLastWholePeriodUnlessTheModelChanged) {
    OpenSyst();
    Click("Command_Go");
    ASSERT_TRUE(RunUntil([&] { return Text("Label_Time") == "2.37"; }));
    Revisit();
    EXPECT_EQ(Caption("Command_Go"), "Go");
    EXPECT_EQ(Text("Label_Time"), "2.00");
    EXPECT_EQ(P.M.Motion().Angle, P.M.Motion().SavedAngle);
    EXPECT_FALSE(Syst->Gliding()); // drawn at once
    for (Core::FormCode code : {Core::FormCode::St, Pendulum::TutorCode}) {
        Click("Command_Go");
        ASSERT_TRUE(RunUntil([&] { return Text("Label_Time") == "3.50"; }));
        Click("Command_Exit");
        Settle();
        P.Windows.Tell(code);
        QTest::mouseClick(Title->findChild<QPushButton*>("Command_System"), Qt::LeftButton);
        Settle();
        EXPECT_EQ(Caption("Command_Go"), "Start");
        EXPECT_EQ(Text("Label_Time"), "0.00");
        EXPECT_EQ(P.M.Motion().Angle, P.M.Values().InitAngle);
    }
}

TEST_F(PendulumSyst, StepAdvancesAHundredthOfAPeriodWhilePaused) {
    OpenSyst();
    Click("Command_Step");
    EXPECT_EQ(Text("Label_Time"), "0.01");
    EXPECT_FALSE(Syst->SystRunning());
    Click("Command_Go");
    EXPECT_FALSE(Syst->Button("Command_Step")->isEnabled());
}

TEST_F(PendulumSyst, TheSpeedBarSlowsDownToTheLeft) {
    OpenSyst();
    EXPECT_EQ(Syst->AnimationTimer().Interval(), 41); // 2 SpeedValue + 1 at 20
    QScrollBar* bar = Syst->SpeedScroll();
    bar->setValue(bar->minimum());
    EXPECT_EQ(P.S.Options.SpeedValue, 50);
    EXPECT_EQ(Syst->AnimationTimer().Interval(), 101);
    bar->setValue(bar->maximum());
    EXPECT_EQ(P.S.Options.SpeedValue, 0);
    EXPECT_EQ(Syst->AnimationTimer().Interval(), 1);
    EXPECT_EQ(P.M.Timing().FramesPerPeriod, 100); // the speed changes only the pace
}

TEST_F(PendulumSyst, TheLargestDeflectionIsMarkedAtItsSignedAngleUnlessThePendulumGoesOverTheTop) {
    OpenSyst();
    EXPECT_TRUE(P.M.Values().MaxAngle >= float(Core::Pi)); // the defaults revolve
    EXPECT_FALSE(MarkAt(Core::Pi / 2, Magenta) || MarkAt(-Core::Pi / 2, Magenta));
    SetModel(" 18.12", true, " 30.0", " -1.5");
    ASSERT_LT(P.M.Values().MaxAngle, -1.5);
    EXPECT_TRUE(MarkAt(P.M.Values().MaxAngle, Magenta));
    EXPECT_FALSE(MarkAt(-P.M.Values().MaxAngle, Magenta));
    EXPECT_TRUE(MarkAt(30 * Core::RadPerDeg, QColor(255, 0, 0)));
    EXPECT_EQ(Text("Label_MaxAng"), Core::Format(P.M.Values().MaxAngleDeg, "#0.0"));
}

// The label shows how far the pendulum really swings, also where the motion counts as near the separatrix (the
// scales are then fixed at half a turn), and the first swing where a longer trial would meet its mirror image.
TEST_F(PendulumSyst, TheMaximalDeflectionIsTheTrialsEvenNearTheSeparatrix) {
    OpenSyst();
    struct Case {
        const char* Quality;
        bool Friction;
        const char* Angle;
        const char* Velocity;
        double Deflection, Tolerance;
    };
    for (const Case& c : {Case{" 40.0", true, " 0.0", " 2.0", 155, 2}, Case{" 18.12", false, " 171.0", " 0.0", 171, 0},
                          Case{" 18.12", false, " 0.0", " 1.5", 97.2, 0}}) {
        SetModel(c.Quality, c.Friction, c.Angle, c.Velocity);
        EXPECT_NEAR(Number(Text("Label_MaxAng")), c.Deflection, c.Tolerance + 1e-9) << c.Angle << c.Velocity;
    }
}

TEST_F(PendulumSyst, ExamplesSetTheirModelAndStartFromTheirInitialConditions) {
    OpenSyst();
    struct Case {
        const char* Item;
        const char* Prompt;
        const char* Friction;
        const char* Quality;
        const char* Angle;
        const char* Velocity;
        const char* MaxAngle;
        const char* Turning; // Label_Neg
    };
    for (const Case& c : {
             Case{"Mnu_Ex_Large", "This example shows natural free oscillations without friction.", " No friction", "",
                  " -165.0", " 0.0", "-165", "-165"},
             Case{"Mnu_Ex_Limiting", "This example shows the limiting motion", " No friction", "", " 0.0", " 2.0",
                  "180", ""},
             Case{"Mnu_Ex_Rotations", "This example shows rotation of the pendulum", " Quality Factor:", " 18.12",
                  " 0.0", " 2.8", "180", ""},
         }) {
        Click("Command_Go");
        Clock.Advance(500);
        Boxes.Shown.clear();
        Syst->Action(c.Item)->trigger(); // answered OK
        ASSERT_EQ(Boxes.Shown.size(), 1U) << c.Item;
        EXPECT_EQ(Boxes.Shown[0].Title, "Example");
        EXPECT_TRUE(Boxes.Shown[0].Text.starts_with(c.Prompt)) << c.Item;
        EXPECT_EQ(Text("Label1"), c.Friction) << c.Item;
        EXPECT_EQ(Text("Label_Quality"), c.Quality) << c.Item;
        EXPECT_EQ(Text("Label_angle"), c.Angle) << c.Item;
        EXPECT_EQ(Text("Label_velocity"), c.Velocity) << c.Item;
        EXPECT_EQ(Text("Label_MaxAng"), c.MaxAngle) << c.Item;
        EXPECT_EQ(Text("Label_Neg"), c.Turning) << c.Item;
        EXPECT_EQ(Text("Label_Time"), "0.00") << c.Item;
        EXPECT_EQ(Caption("Command_Go"), "Go") << c.Item;
        EXPECT_FALSE(Syst->SystRunning()) << c.Item;
        EXPECT_EQ(P.Windows.LastFormCode(), Core::FormCode::Sy) << c.Item;
        FinishGlide();
    }
    EXPECT_EQ(Text("Label_MaxVel"), "2.8");
}

} // namespace
