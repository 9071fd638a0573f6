// The shared energy view, over the fake oscillator: the drawn energies against each other and against its closed
// form, the after-full modes, and a jump of the energies within a column.
#include "Tests/Lab/EnergyHarness.h"
#include "Tests/Lab/FakeProgram.h"

#include <cmath>

namespace {

struct EnergyViewTest : LabTest::EnergyHarness<LabTest::FakeProgram> {
    void Start(bool friction, const char* angle, const char* velocity) {
        P.S.FrictionOn = friction;
        P.S.InitAngleText = angle;
        P.S.InitVelocityText = velocity;
        P.M.Apply();
        OpenEnergy();
    }
    // Columns of a Step each; after each, `check` with the column's index.
    template <class Check>
    void Columns(int n, Check check) {
        for (int i = 0; i < n; ++i) {
            Energy->StepOnce();
            check(Energy->EnergyPlot().At());
        }
    }
};

TEST_F(EnergyViewTest, KineticAndPotentialAddUpToTheTotalAndTheFrictionlessTotalIsLevel) {
    Start(false, " 120.0", " 0.5");
    const double e0 = P.M.InitAngle() * P.M.InitAngle() + 0.25;
    const double scale = Energy->PxPerEnergy();
    // The largest energy of the motion reaches the top of the energy plot.
    EXPECT_NEAR(e0 * scale, Energy->EnergyPlot().HalfHeight(), 1.0);
    const QColor total = Slot(&Core::Palette::TotalEnergyColor), kinetic = Slot(&Core::Palette::KineticColor),
                 potential = Slot(&Core::Palette::PotentialColor);
    Columns(Energy->ColumnsPerPeriod() - 1, [&](int x) {
        const auto rows = Energy->LastRows();
        EXPECT_NEAR(rows.Potential + rows.Kinetic, rows.Total, 1.0) << x;
        EXPECT_NEAR(rows.Total, std::round(e0 * scale), 1.0) << x; // level
        EXPECT_EQ(rows.WellTotal, rows.Total) << x;
        EXPECT_EQ(rows.WellKinetic, rows.Kinetic) << x;
        // Where the model puts them: phi^2 and phi'^2 of the closed form at t = 2 pi x / C.
        const double t = Core::TwoPi * x / Energy->ColumnsPerPeriod();
        const double phi = P.M.InitAngle() * std::cos(t) + 0.5 * std::sin(t);
        const double v = 0.5 * std::cos(t) - P.M.InitAngle() * std::sin(t);
        // (The total is drawn last; a curve within two pixels of it lies under it.)
        const auto under = [&](double e) { return std::fabs(e - e0) * scale < 2; };
        if (!under(phi * phi)) {
            EXPECT_TRUE(Shows(Energy->EnergyPlot(), x, phi * phi * scale, potential)) << x;
        }
        if (!under(v * v)) {
            EXPECT_TRUE(Shows(Energy->EnergyPlot(), x, v * v * scale, kinetic)) << x;
        }
        EXPECT_TRUE(Shows(Energy->EnergyPlot(), x, e0 * scale, total)) << x;
        EXPECT_TRUE(WellShows(Energy->Well(), phi, e0, total)) << x;
        if (!under(v * v)) {
            EXPECT_TRUE(WellShows(Energy->Well(), phi, v * v, kinetic)) << x;
        }
    });
    // The well's curve is the potential phi^2, and the kinetic level lies the potential below the total.
    for (double a : {-1.5, -0.7, 0.0, 0.9, 1.8}) EXPECT_TRUE(WellShows(Energy->Well(), a, a * a, potential)) << a;
}

TEST_F(EnergyViewTest, WithFrictionTheTotalFallsAsTheClosedFormSays) {
    Start(true, " 160.0", " 0.0");
    const double scale = Energy->PxPerEnergy();
    double last = Energy->LastRows().Total;
    Columns(2 * Energy->ColumnsPerPeriod(), [&](int x) {
        const auto rows = Energy->LastRows();
        EXPECT_LE(rows.Total, last) << x;
        EXPECT_NEAR(rows.Potential + rows.Kinetic, rows.Total, 1.0) << x;
        last = rows.Total;
    });
    // dE/dt = -4 g phi'^2: the total is the model's own after two periods, (1 + g^2) phi^2 + phi'^2.
    const double g = std::log(2.0) / Core::TwoPi, phi = P.M.State().Angle, v = P.M.State().AngVelocity;
    EXPECT_NEAR(last, std::round(((1 + g * g) * phi * phi + v * v) * scale), 1.0);
    EXPECT_LT(last, 0.8 * Energy->EnergyPlot().HalfHeight());
}

TEST_F(EnergyViewTest, AFullSweepDrawsOverErasesOrPausesAsTheOptionSays) {
    for (Core::AfterFull mode : {Core::AfterFull::DrawOver, Core::AfterFull::EraseAndGoOn, Core::AfterFull::Pause}) {
        P.S.Options.AfterFullMode = mode;
        Start(false, " 90.0", " 0.0");
        TypeTimeScale("1");
        EXPECT_EQ(Energy->PeriodsShown(), 1);
        RunEnergyPeriods(1);
        // A twelfth of a period on, K = E sin^2(pi / 6) = E / 4.
        const int x = Energy->ColumnsPerPeriod() / 12;
        const double t = Core::TwoPi * x / Energy->ColumnsPerPeriod();
        const bool kept = Shows(Energy->EnergyPlot(), x, std::pow(std::sin(t), 2) * Energy->EnergyPlot().HalfHeight(),
                                Slot(&Core::Palette::KineticColor));
        EXPECT_EQ(Energy->SystRunning(), mode == Core::AfterFull::DrawOver) << int(mode);
        EXPECT_EQ(kept, mode != Core::AfterFull::EraseAndGoOn) << int(mode);
        EXPECT_EQ(Text("Label_Time"), "1");
        EXPECT_EQ(Caption("Command_Go"), mode == Core::AfterFull::DrawOver ? "Pause" : "Go") << int(mode);
        PauseEnergy();
        Click("Command_Exit");
        Settle();
    }
}

TEST_F(EnergyViewTest, AJumpOfTheVelocityDrawsTheKineticAndTotalEnergiesStraightUpOrDownAtItsColumn) {
    Start(false, " 60.0", " 1.0");
    auto* view = dynamic_cast<LabTest::FakeEnergy*>(Energy);
    ASSERT_NE(view, nullptr);
    for (int i = 0; i < 40; ++i) view->StepOnce(); // the rotor near its fastest
    const auto before = view->LastRows();
    const int x = view->EnergyPlot().At();
    // The weights move out: the angle stays, the velocity halves, the kinetic energy falls to a quarter.
    P.M.JumpVelocity(0.5);
    view->DrawEnergyJump();
    const auto after = view->LastRows();
    EXPECT_EQ(after.Potential, before.Potential);
    EXPECT_NEAR(after.Kinetic, std::round(P.M.State().AngVelocity * P.M.State().AngVelocity * view->PxPerEnergy()),
                1.0);
    EXPECT_NEAR(after.Potential + after.Kinetic, after.Total, 1.0);
    EXPECT_LT(after.Total, before.Total - 10);
    // A vertical line at the same column, in the energy plot and in the well alike.
    const QColor total = Slot(&Core::Palette::TotalEnergyColor);
    for (double y = after.Total + 2; y < before.Total - 2; y += 3) {
        EXPECT_TRUE(Shows(view->EnergyPlot(), x, y, total, 0)) << y;
        EXPECT_TRUE(Like(view->Well().ColorAt(int(view->Well().PixelOf(P.M.State().Angle, 0).x()), int(y)), total,
                         view->Well().Picture().BackColor()))
            << y;
    }
    // The next column goes on from the new values.
    view->StepOnce();
    EXPECT_NEAR(view->LastRows().Total, after.Total, 1.0);
}

} // namespace
