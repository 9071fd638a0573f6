// The sinusoidally modulated pendulum's own part of the time plots: the curves and the weights' traces read back
// against an independent integration, the time scale at load and after a change, the spin limit, the floor at rest,
// the turning angle of a new sweep, and the speed and scales the view starts from.
#include "Lintum/Plots.h"
#include "Common/Lab/Parametric/ParametricControl.h"
#include "Lintum/Program.h"
#include "Tests/Lab/PlotsHarness.h"
#include "Tests/LocaleScope.h"

#include <QLabel>
#include <QLineEdit>

#include <cmath>

namespace {

struct LintumPlots : LabTest::PlotsHarness<Lintum::Program> {
    void Steps(int n) {
        for (int i = 0; i < n; ++i) Click("Command_Step");
    }
};

// dphi/dtau = L/u^2, dL/dtau = -T^2 phi - (T/Q) L/u^2, u = 1 + m sin tau: classical RK4 with a fine step.
struct Reference {
    double Phi, L, Tau = 0;
    double T, Q, Depth;
    double U2(double tau) const { return std::pow(1 + Depth * std::sin(tau), 2); }
    void Run(double span) {
        const int n = 4000;
        const double h = span / n;
        auto f = [&](double tau, double phi, double l, double& dphi, double& dl) {
            const double v = l / U2(tau);
            dphi = v;
            dl = -T * T * phi - T / Q * v;
        };
        for (int i = 0; i < n; ++i) {
            double a1, b1, a2, b2, a3, b3, a4, b4;
            f(Tau, Phi, L, a1, b1);
            f(Tau + h / 2, Phi + h / 2 * a1, L + h / 2 * b1, a2, b2);
            f(Tau + h / 2, Phi + h / 2 * a2, L + h / 2 * b2, a3, b3);
            f(Tau + h, Phi + h * a3, L + h * b3, a4, b4);
            Phi += h / 6 * (a1 + 2 * a2 + 2 * a3 + a4);
            L += h / 6 * (b1 + 2 * b2 + 2 * b3 + b4);
            Tau += h;
        }
    }
    double Velocity() const { return L / U2(Tau); }
};

TEST_F(LintumPlots, TheCurvesAndTheWeightsTracesFollowTheMotion) {
    OpenPlots();
    const Lintum::Model& m = P.M;
    ASSERT_EQ(Plots->PeriodsShown(), 12); // T = 0.5 at load
    const int c = Plots->ColumnsPerPeriod();
    EXPECT_EQ(c, 62); // (737 + 8) / 12 = 62
    const double half = Plots->AngleChart().HalfHeight();
    Reference r{.Phi = m.InitAngle(), .L = m.InitAngVelocity(), .T = 0.5, .Q = 15, .Depth = 0.25};
    // To a pixel: a curve that crosses another may be drawn over just where it is read.
    for (int x = 1; x <= c; ++x) {
        Steps(1);
        r.Run(2 * Core::Pi / c);
        const double tau = 2 * Core::Pi * x / c;
        EXPECT_TRUE(Shows(Plots->AngleChart(), x, r.Phi * Plots->PxPerRad(), Slot(&Core::Palette::AngleColor), 1)) << x;
        EXPECT_TRUE(
            Shows(Plots->VelocityChart(), x, r.Velocity() * Plots->PxPerVel(), Slot(&Core::Palette::VelocityColor), 1))
            << x;
        // The weights' traces, but where the red cursor on the zero line covers them.
        const double position = 0.25 * std::sin(tau) * half, speed = 0.25 * std::cos(tau) * half;
        if (std::fabs(position) > 1.5) {
            EXPECT_TRUE(Shows(Plots->AngleChart(), x, position, Slot(&Core::Palette::HubColor), 1)) << x;
        }
        if (std::fabs(speed) > 1.5) {
            EXPECT_TRUE(Shows(Plots->VelocityChart(), x, speed, Slot(&Core::Palette::TotalEnergyColor), 1)) << x;
        }
    }
    EXPECT_EQ(Text("Label_Time"), "1");
    EXPECT_EQ(m.Poincare().Index, 1);
}

// The legend's two pairs of texts stand beside their pairs of lines (at 10 and 30, 65 and 85 % of its height).
TEST_F(LintumPlots, TheLegendTextsStandBesideTheirLines) {
    OpenPlots();
    QWidget* picture = Plots->findChild<QWidget*>("Pic_Legend");
    ASSERT_NE(picture, nullptr);
    const int top = picture->mapToGlobal(QPoint(0, 0)).y(), high = picture->height();
    for (const auto& [name, middle] : {std::pair{"Label18", 0.20}, std::pair{"Label19", 0.75}}) {
        QLabel* text = Plots->findChild<QLabel*>(name);
        ASSERT_NE(text, nullptr) << name;
        const int centre = text->mapToGlobal(QPoint(0, text->height() / 2)).y() - top;
        EXPECT_NEAR(centre, middle * high, 2) << name;
    }
}

TEST_F(LintumPlots, TheTimeScaleFollowsThePeriodAtLoadAndAfterAChange) {
    struct Row {
        double Period;
        int AtLoad, AfterChange;
    };
    Lintum::Session& s = P.S;
    Lintum::Model& m = P.M;
    for (const Row& r : {Row{0.5, 12, 16}, Row{0.59, 12, 16}, Row{0.6, 12, 22}, Row{1, 12, 14}, Row{2, 7, 8},
                         Row{2.4, 6, 6}, Row{10, 2, 4}}) {
        Lintum::Session at = s;
        at.ExcitationPeriodText = " " + PointText(r.Period);
        Lintum::Model model;
        model.InitDefaults(at);
        EXPECT_EQ(Lintum::Plots::FirstTimeScale(model), r.AtLoad) << r.Period;
        EXPECT_EQ(Lintum::Plots::TimeScaleFor(model), r.AfterChange) << r.Period;
    }
    s.ExcitationPeriodText = " 1";
    Lab::ParametricControl(s, m).ApplySettings();
    s.Options.SpeedValue = -8;
    OpenPlots();
    EXPECT_EQ(s.Options.SpeedValue, -2); // every view's speed starts again from its default here
    EXPECT_EQ(m.Timing().StepsPerSubframe, 12 * 4 * (9 + 8));
    ComeBackChanged();
    EXPECT_EQ(Plots->PeriodsShown(), 14);
    QLineEdit* box = Plots->TimeScale().Box();
    box->setText(" 11");
    Plots->TimeScale().Apply();
    EXPECT_EQ(Plots->ColumnsPerPeriod(), 66); // 745 \ 11 = 67, even
    EXPECT_EQ(Plots->PlotWidth(), 726);
    box->setText(" 25");
    Plots->TimeScale().Apply();
    for (int i = 0; i < 3; ++i) QTest::mouseClick(Plots->findChild<QWidget*>("Spin_N1_Up"), Qt::LeftButton);
    EXPECT_EQ(box->text().toStdString(), " 26"); // the up button stops at 26, though 30 may be typed
}

TEST_F(LintumPlots, AtRestTheScalesHaveTheirFloorAndANewSweepShowsATurningAngleOnlyFromRest) {
    Lintum::Model& m = P.M;
    OpenPlots();
    EXPECT_EQ(Text("Label_Pos"), "20.0"); // from rest at the initial angle
    Steps(Plots->ColumnsPerPeriod() + 3);
    Click("Command_Erase"); // the new sweep starts at the checkpoint, where the rotor moves
    Click("Command_Go");
    Click("Command_Go");
    EXPECT_NE(m.Motion().SavedAngVelocity, 0);
    P.C.Physics().ClearTurning();
    Click("Command_Erase");
    Click("Command_Go");
    EXPECT_EQ(Text("Label_Pos"), "");
    EXPECT_EQ(Text("Label_Neg"), "");

    m.LookAheadFrom(0, 0, 1); // the checkpoint at rest
    Click("Command_Erase");
    Click("Command_Go");
    EXPECT_EQ(Text("Label_Ang"), "0.1");
    EXPECT_EQ(Text("Label_AngN"), "-0.1");
    EXPECT_EQ(Plots->PxPerRad(), Plots->PxPerVel());
    EXPECT_TRUE(std::isfinite(Plots->PxPerRad()));
}

} // namespace
