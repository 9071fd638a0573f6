// The dry-friction oscillator's phase trajectory: turning angles from the restored checkpoint, the dead zone's two
// points on the plane and the swing centres dotted in the angle strip, and Erase running on by the after-full mode.
#include "Dry/Phase.h"
#include "Common/Toolkit/Look.h"
#include "Dry/Program.h"
#include "Tests/Lab/PlotsHarness.h"
#include "Tests/LocaleScope.h"

#include <cmath>
#include <string>

namespace {

struct DryPhase : LabTest::ViewHarness<Dry::Program> {
    Dry::Phase* Phase = nullptr;

    void OpenPhase() {
        OpenView("Command_Phase", Lab::Win::Phase);
        Phase = dynamic_cast<Dry::Phase*>(Syst);
        ASSERT_NE(Phase, nullptr);
    }
    QColor Slot(Core::Color Core::Palette::*slot) const { return Toolkit::Bgr(P.S.Colors.*slot); }
    static bool Shows(Lab::StripChart& chart, int x, double y, QColor color, int tolerance = 1) {
        return LabTest::PlotsHarness<Dry::Program>::Shows(chart, x, y, color, tolerance);
    }
    // Whether the plane shows the colour within a pixel of a state.
    bool PlaneShows(double angle, double velocity, QColor color) {
        const QPointF p = Phase->Plane().PixelOf(angle, velocity);
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (Phase->Plane().ColorAt(int(p.x()) + dx, int(p.y()) + dy) == color) return true;
        return false;
    }
};

TEST_F(DryPhase, TheFirstTurningPointIsTheOneTheMotionReaches) {
    // From -20 degrees to the right at 0.5: a half-ellipse about -15 degrees, the dead zone's left end, to
    // -15 + sqrt(5 degrees^2 + 0.5^2) = 14.08 degrees. The look-ahead of the scales ends moving the other way;
    // the direction is taken from the restored checkpoint, so no turning point is reported at the start.
    P.S.DeadZoneText = " 15.0";
    P.S.InitAngleText = " -20.0";
    P.S.InitVelocityText = " 0.5";
    P.S.FrictionOn = false;
    Lab::ApplySession(P.S, P.M);
    OpenPhase();
    Click("Command_Step");
    EXPECT_EQ(Text("Label_Neg"), "");
    EXPECT_EQ(Text("Label_Pos"), "");
    const double deadZone = 15 * Core::RadPerDeg, offset = 5 * Core::RadPerDeg;
    const double turning = (std::sqrt(offset * offset + 0.25) - deadZone) * Core::DegPerRad;
    Click("Command_Go");
    const std::string shown = NextText("Label_Pos");
    Click("Command_Go");
    ASSERT_FALSE(shown.empty());
    EXPECT_NEAR(PointNumber(shown), turning, 0.1) << shown;
    EXPECT_EQ(Text("Label_Neg"), "");
}

TEST_F(DryPhase, TheDeadZoneEndsAreMarkedAndEachHalfSwingIsDottedAboutOne) {
    OpenPhase();
    const double deadZone = P.M.DeadZone();
    ASSERT_NEAR(deadZone, 15 * Core::RadPerDeg, 1e-9);
    const QColor angle = Slot(&Core::Palette::AngleColor);
    EXPECT_TRUE(PlaneShows(deadZone, 0, angle));
    EXPECT_TRUE(PlaneShows(-deadZone, 0, angle));
    // From 155 degrees at rest the first half swing goes down about +15, the next one up about -15.
    const int rows = Phase->RowsPerPeriod();
    Click("Command_Go");
    RunUntil([&] { return P.M.Motion().PeriodCount >= 1; });
    Click("Command_Go");
    const double px = Phase->Plane().PxPerRad();
    const QColor hub = Slot(&Core::Palette::HubColor);
    EXPECT_TRUE(Shows(Phase->AngleStrip(), rows / 8, deadZone * px, hub, 0));
    EXPECT_TRUE(Shows(Phase->AngleStrip(), 5 * rows / 8, -deadZone * px, hub, 0));
    EXPECT_FALSE(Shows(Phase->AngleStrip(), rows / 8, -deadZone * px, hub, 0));
    // The trajectory of the first half swing: an ellipse about (+15, 0) through (155, 0), drawn point by point.
    const QColor phase = Slot(&Core::Palette::PhaseColor);
    const double a = 140 * Core::RadPerDeg;
    for (double t : {0.4, 1.2, 2.0, 2.8})
        EXPECT_TRUE(PlaneShows(deadZone + a * std::cos(t), -a * std::sin(t), phase)) << t;
}

TEST_F(DryPhase, EraseRunsOnInTheModesThatGoOnAndStaysPausedInThePauseMode) {
    OpenPhase();
    for (auto [mode, runs] :
         {std::pair{Core::AfterFull::DrawOver, true}, std::pair{Core::AfterFull::EraseAndGoOn, true},
          std::pair{Core::AfterFull::Pause, false}}) {
        P.S.Options.AfterFullMode = mode;
        Click("Command_Step");
        Click("Command_Erase");
        FinishGlide();
        EXPECT_EQ(Phase->SystRunning(), runs) << int(mode);
        EXPECT_EQ(Phase->AngleStrip().At(), 0) << int(mode);
        EXPECT_EQ(Caption("Command_Go"), runs ? "Pause" : "Go") << int(mode);
        if (Phase->SystRunning()) Click("Command_Go");
    }
}

TEST_F(DryPhase, TheWindowFitsASmallScreen) {
    OpenPhase();
    EXPECT_LE(Phase->width(), 1010);
    EXPECT_LE(Phase->height(), 730);
}

// The phase view names each control once, and its dial is marked with 0 above and 180 below only.
TEST_F(DryPhase, EveryControlHasANameOfItsOwnAndTheDialTwoMarks) {
    OpenPhase();
    EXPECT_TRUE(RepeatedNames().empty()) << *RepeatedNames().begin();
    EXPECT_EQ(Text("Label_0"), "0");
    EXPECT_EQ(Text("Label_180"), "180");
    EXPECT_FALSE(Syst->Find("Label_90")->isVisible());
    EXPECT_FALSE(Syst->Find("Label_270")->isVisible());
}

} // namespace
