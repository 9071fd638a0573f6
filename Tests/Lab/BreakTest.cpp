// The break of a model with a limit, on a torsion view whose limit is a number of periods: the view stops with a
// warning and keeps Go disabled; a skip that passes the limit stays at the last period start within it.
#include "Common/Lab/FreeRotor/FreeRotorPhysics.h"
#include "Common/Lab/View/LabelTexts.h"
#include "Tests/Lab/ViewHarness.h"
#include "Torsion/Program.h"
#include "Torsion/Syst.h"

namespace {

// The torsion pendulum with a break limit after its third period.
class BreakingRotor : public Lab::FreeRotorPhysics<Torsion::Model> {
public:
    BreakingRotor(const Torsion::Session& session, Torsion::Model& model)
        : FreeRotorPhysics(session, model)
        , M(model) {}
    static constexpr int LastPeriod = 3;

    bool SkipOnePeriod() override {
        M.AdvanceOnePeriod();
        return M.Motion().PeriodCount <= LastPeriod;
    }
    bool PastBreakOnFrame() const override { return M.Motion().PeriodCount > LastPeriod; }
    bool Broken() const override { return IsBroken; }
    void SetBroken(bool broken) override { IsBroken = broken; }

private:
    Torsion::Model& M;
    bool IsBroken = false;
};

// The torsion pendulum's physical-system window over that motion.
class BreakingSyst : public Lab::SystView {
public:
    BreakingSyst(Lab::WindowSet& windows, Torsion::Session& session, Torsion::Model& model)
        : SystView(windows, Torsion::SystSpec(), Rotor)
        , S(session)
        , M(model)
        , Rotor(session, model) {}
    static constexpr int LastPeriod = BreakingRotor::LastPeriod;

protected:
    void SetSystTimeStep() override {
        M.SetViewTiming(
            {.FramesPerPeriod = 30, .SubframesPerFrame = 8, .StepsPerSubframe = 600 - 120 * S.Options.SpeedValue});
    }
    void ShowSystProperties() override {}
    std::string TurningText(double degrees) const override { return Lab::FreeTurningText(degrees); }
    Core::BoxText BrokenWarning() const override { return {"WARNING !", "Broken", Core::BoxIcon::Exclamation}; }

private:
    Torsion::Session& S;
    Torsion::Model& M;
    BreakingRotor Rotor;
};

struct BreakTest : LabTest::ViewHarness<Torsion::Program> {
    void SetUp() override {
        P.Windows.Register("Syst", [this] { return std::make_unique<BreakingSyst>(P.Windows, P.S, P.M); });
    }
    bool GoEnabled() const { return Syst->Button("Command_Go")->isEnabled(); }
};

TEST_F(BreakTest, ASkipPastTheLimitStaysAtTheLastPeriodWithinItWithItsCounters) {
    OpenSyst();
    Torsion::Model expected = P.M;
    expected.SkipPeriods(BreakingSyst::LastPeriod);
    Click("Command_Skip"); // ten periods asked for
    ASSERT_EQ(Boxes.Shown.size(), 1U);
    EXPECT_EQ(Boxes.Shown[0].Text, "Broken");
    EXPECT_EQ(Text("Label_Time"), "3");
    EXPECT_EQ(P.M.Motion().PeriodCount, 3);
    EXPECT_EQ(P.M.Motion().SavedPeriodCount, 3);
    EXPECT_DOUBLE_EQ(P.M.Motion().Angle, expected.Motion().Angle);
    EXPECT_DOUBLE_EQ(P.M.Motion().SavedAngle, expected.Motion().Angle);
    EXPECT_FALSE(GoEnabled());
    EXPECT_EQ(Caption("Command_Go"), "Go");
    // Skip again only repeats the warning; Go does nothing.
    Click("Command_Skip");
    EXPECT_EQ(Boxes.Shown.size(), 2U);
    EXPECT_EQ(P.M.Motion().PeriodCount, 3);
    Syst->GoOrPause();
    EXPECT_FALSE(Syst->SystRunning());
    Click("Command_Rest");
    EXPECT_TRUE(GoEnabled());
    EXPECT_EQ(Text("Label_Time"), "0");
}

TEST_F(BreakTest, ABreakWhileRunningStopsAtTheCheckpoint) {
    OpenSyst();
    Click("Command_Go");
    ASSERT_TRUE(RunUntil([&] { return !Syst->SystRunning(); }));
    ASSERT_EQ(Boxes.Shown.size(), 1U);
    EXPECT_EQ(P.M.Motion().PeriodCount, 4);
    EXPECT_DOUBLE_EQ(P.M.Motion().Angle, P.M.Motion().SavedAngle);
    EXPECT_FALSE(GoEnabled());
    EXPECT_FALSE(Syst->AnimationTimer().Enabled());
    // Coming back keeps the broken state.
    Click("Command_Exit");
    Settle();
    QTest::mouseClick(Title->findChild<QPushButton*>("Command_System"), Qt::LeftButton);
    Settle();
    EXPECT_FALSE(GoEnabled());
}

} // namespace
