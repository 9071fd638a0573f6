// The energy view of the torsion simulator: its scales at rest and with custom maxima, the time scale it takes from
// the quality factor, its examples and its window's size.
#include "Tests/Lab/EnergyHarness.h"
#include "Torsion/Energy.h"
#include "Torsion/Program.h"

#include <cmath>

namespace {

struct EnergyViewTest : LabTest::EnergyHarness<Torsion::Program> {
    void Start(bool friction, const char* angle, const char* velocity) {
        P.S.FrictionOn = friction;
        P.S.InitAngleText = angle;
        P.S.InitVelocityText = velocity;
        Lab::ApplySession(P.S, P.M);
        OpenEnergy();
    }
};

TEST_F(EnergyViewTest, AMotionAtRestAndZeroCustomMaximaKeepFiniteScales) {
    Start(true, " 0.0", " 0.0");
    EXPECT_EQ(Text("Label_Max_Ang"), ".1");
    EXPECT_EQ(Text("Label_Neg"), "0.0");
    const double floor = 0.1 * Core::RadPerDeg;
    EXPECT_NEAR(Energy->PxPerEnergy() * floor * floor, Energy->EnergyPlot().HalfHeight(), 1e-4);
    PauseEnergy();
    P.S.Options.AutoScale = false;
    P.S.Options.CustomMaxAngle = 0;
    P.S.Options.CustomMaxAngVelocity = 0;
    Click("Command_Erase");
    // Both maxima at least 0.001: the angle and velocity scales h / 0.001, the energy H / 0.001^2.
    const int h = Energy->TimePlot().HalfHeight(), H = Energy->EnergyPlot().HalfHeight();
    EXPECT_DOUBLE_EQ(Energy->PxPerRad(), h / 0.001);
    EXPECT_DOUBLE_EQ(Energy->PxPerVel(), h / 0.001);
    EXPECT_NEAR(Energy->PxPerEnergy(), H / 1e-6, 1e-3 * H / 1e-6);
}

TEST_F(EnergyViewTest, ANewModelGetsItsTimeScaleFromTheQualityFactor) {
    struct Case {
        const char* Quality;
        bool Friction;
        int Periods;
    };
    for (const Case& c : {Case{" 0.1", true, 2}, Case{" 18.12", true, 7}, Case{" 22", true, 8}, Case{" 24", true, 6},
                          Case{" 30", true, 8}, Case{" 300", true, 8}, Case{" 18.12", false, 2}}) {
        P.S.QualityText = c.Quality;
        P.S.FrictionOn = c.Friction;
        Lab::ApplySession(P.S, P.M);
        EXPECT_EQ(Torsion::Energy::TimeScaleFor(P.S, P.M), c.Periods) << c.Quality;
    }
    OpenEnergy();
    EXPECT_EQ(Energy->PeriodsShown(), 4);
    Click("Command_Exit");
    Settle();
    ComeBackChangedTo(Lab::Win::Energy);  // still without friction
    EXPECT_EQ(Energy->PeriodsShown(), 2); // no friction
    EXPECT_EQ(Caption("Command_Go"), "Start");
}

TEST_F(EnergyViewTest, EveryExampleStartsPausedAtTimeZeroWithItsTimeScale) {
    OpenEnergy();
    const char* items[] = {"Mnu_Ex_Free", "Mnu_Ex_Damping", "Mnu_Ex_Critical"};
    const int periods[] = {3, 4, 2};
    for (int i = 0; i < 3; ++i) {
        Click("Command_Go");
        Clock.Advance(30);
        Boxes.Answer(Core::BoxAnswer::Ok);
        Energy->Action(items[i])->trigger();
        FinishGlide();
        EXPECT_FALSE(Energy->SystRunning()) << items[i];
        EXPECT_EQ(Energy->PeriodsShown(), periods[i]) << items[i];
        EXPECT_EQ(Text("Label_Time"), "0") << items[i];
        EXPECT_EQ(P.S.Options.AfterFullMode, Core::AfterFull::Pause);
        EXPECT_EQ(Energy->EnergyPlot().At(), 0);
    }
    EXPECT_EQ(P.S.InitVelocityText, " 6.0");
    EXPECT_EQ(P.S.QualityText, " 0.5");
}

TEST_F(EnergyViewTest, TheWindowFitsASmallScreen) {
    ExpectFitsSmallScreen();
}

} // namespace
