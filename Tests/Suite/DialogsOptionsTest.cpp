// The Options dialog, in depth on the torsion pendulum; the parts of the other simulators by their own cases.
#include "Common/Lab/Parametric/ParametricControl.h"
#include "Tests/Lab/DialogsFixture.h"

#include "Common/Lab/FreeRotor/FreeRotorControl.h"
#include "Force/Options.h"
#include "Force/Session.h"
#include "Gorvel/Options.h"
#include "Lintum/Options.h"
#include "Pendulum/Options.h"
#include "Square/Options.h"
#include "Square/Session.h"
#include "Torsion/Options.h"
#include "Torsion/ZADAZOV1.h"

#include <QCheckBox>
#include <QRadioButton>

namespace {

using namespace DialogsTest;

template <class M>
M Defaults() {
    M model;
    model.InitDefaults();
    model.RecomputeModel();
    return model;
}

void Choose(QWidget& dialog, const char* option) {
    Find<QRadioButton>(dialog, option)->click();
}

TEST(DialogsOptions, SomeChoicesActAtOnceAndSurviveCancelOthersWaitForOk) {
    SimulatorAtDefaults<Torsion::Session, Torsion::Model> at;
    Torsion::Session& session = at.S;
    Toolkit::BoxSeam boxes;
    Torsion::Control control(session, at.M);
    Torsion::Options dialog(control, nullptr);
    Show(dialog);
    EXPECT_EQ(Reported(dialog), Core::FormCode::Op);
    Find<QCheckBox>(dialog, "Check_Dark")->click();
    Choose(dialog, "Option_Go");
    Choose(dialog, "Option_Two");
    Choose(dialog, "Option_Custom");
    EXPECT_FALSE(dialog.Edited().AutoScale);
    Click(dialog, "Command_Cancel");
    EXPECT_FALSE(session.Options.DarkBackground);
    EXPECT_EQ(session.Options.AfterFullMode, Core::AfterFull::DrawOver);
    EXPECT_TRUE(session.Options.OneSidedNeedle);
    EXPECT_TRUE(session.Options.AutoScale);

    Torsion::Options again(control, nullptr);
    Show(again);
    Choose(again, "Option_Two");
    Click(again, "Command_OK");
    EXPECT_FALSE(session.Options.OneSidedNeedle);
}

// The dialog edits a copy: the session is as it was while the dialog is open, and takes the copy as it closes.
TEST(DialogsOptions, TheSessionTakesTheEditedCopyAsTheDialogCloses) {
    SimulatorAtDefaults<Torsion::Session, Torsion::Model> at;
    const Core::DisplayOptions before = at.S.Options;
    Torsion::Control control(at.S, at.M);
    Toolkit::BoxSeam boxes;
    for (const char* close : {"Command_Cancel", "Command_OK"}) {
        SCOPED_TRACE(close);
        Torsion::Options dialog(control, nullptr);
        Show(dialog);
        const Core::DisplayOptions shown = at.S.Options;
        Find<QCheckBox>(dialog, "Check_Thin")->click();
        Choose(dialog, "Option_Erase");
        Choose(dialog, "Option_Custom");
        Choose(dialog, "Option_Two");
        EXPECT_EQ(at.S.Options.ThinLines, shown.ThinLines);
        EXPECT_EQ(at.S.Options.AfterFullMode, shown.AfterFullMode);
        EXPECT_EQ(at.S.Options.AutoScale, shown.AutoScale);
        EXPECT_EQ(at.S.Options.OneSidedNeedle, shown.OneSidedNeedle);
        Click(dialog, close);
        EXPECT_NE(at.S.Options.ThinLines, shown.ThinLines);
        EXPECT_EQ(at.S.Options.AfterFullMode, Core::AfterFull::EraseAndGoOn);
    }
    EXPECT_EQ(at.S.Options.ThinLines, before.ThinLines); // clicked twice
    EXPECT_FALSE(at.S.Options.AutoScale);
    EXPECT_FALSE(at.S.Options.OneSidedNeedle);
}

TEST(DialogsOptions, DisabledCustomMaximaFollowTheAutomaticOnes) {
    SimulatorAtDefaults<Torsion::Session, Torsion::Model> at;
    Torsion::Session& session = at.S;
    session.Scales.Angle = -0.5F;
    session.Scales.AngVelocity = 0.05F;
    Toolkit::BoxSeam boxes;
    Torsion::Control control(session, at.M);
    Torsion::Options dialog(control, nullptr);
    Show(dialog);
    EXPECT_EQ(TextOf(dialog, "Max_Angle"), " 28.6");
    EXPECT_EQ(TextOf(dialog, "Max_Velocity"), " 0.05");
    EXPECT_FALSE(Find(dialog, "Max_Angle")->isEnabled());
    Choose(dialog, "Option_Custom");
    Click(dialog, "Command_OK");
    EXPECT_FLOAT_EQ(session.Options.CustomMaxAngle, float(28.6 * Core::RadPerDeg));
    // Below the least maximum a view can use, the committed one is that least maximum.
    EXPECT_FLOAT_EQ(session.Options.CustomMaxAngVelocity, 0.1F);
}

TEST(DialogsOptions, AMaximumOfZeroIsNeverCommitted) {
    SimulatorAtDefaults<Torsion::Session, Torsion::Model> at;
    Torsion::Session& session = at.S;
    session.Scales.Angle = session.Scales.AngVelocity = 0; // the oscillator at rest
    Toolkit::BoxSeam boxes;
    Torsion::Control control(session, at.M);
    Torsion::Options dialog(control, nullptr);
    Show(dialog);
    Choose(dialog, "Option_Custom");
    Type(dialog, "Max_Angle", "0");
    Leave(dialog, "Max_Velocity");
    EXPECT_EQ(TextOf(dialog, "Max_Angle"), " 0.5");
    Type(dialog, "Max_Angle", "0");
    Click(dialog, "Command_OK");
    EXPECT_EQ(boxes.Shown.size(), 2U);
    EXPECT_FLOAT_EQ(session.Options.CustomMaxAngle, float(0.5 * Core::RadPerDeg));
    EXPECT_FLOAT_EQ(session.Options.CustomMaxAngVelocity, 0.1F);
}

TEST(DialogsOptions, AResonanceWithoutFrictionRefusesTheSteadyStart) {
    DialogsTest::SimulatorAtDefaults<Force::Session, Force::Model> d;
    d.M.Apply(d.S);
    Force::Model& model = d.M;
    d.S.FrictionOn = false;
    d.S.ExcitationFrequencyText = " 1.0";
    model.Apply(d.S);
    ASSERT_TRUE(model.Values().UnboundedResonance);
    Toolkit::BoxSeam boxes;
    Force::Control control(d.S, model);
    Force::Options dialog(control, nullptr);
    Show(dialog);
    Choose(dialog, "Option_Steady");
    ASSERT_EQ(boxes.Shown.size(), 1U);
    EXPECT_EQ(boxes.Shown[0].Icon, Core::BoxIcon::Critical);
    EXPECT_TRUE(Find<QRadioButton>(dialog, "Option_Transient")->isChecked());
    EXPECT_FALSE(model.Values().StartSteady);
    EXPECT_FALSE(Find(dialog, "Check_Decomp")->isEnabled());
}

TEST(DialogsOptions, BackToTheTransientResumesItsCheckpointWithItsCounters) {
    DialogsTest::SimulatorAtDefaults<Square::Session, Square::Model> d;
    d.M.Apply(d.S);
    Square::Model& model = d.M;
    ASSERT_TRUE(model.SkipPeriods(7)); // the transient's checkpoint, with its counters
    const Core::MotionState transient = model.Motion();
    ASSERT_EQ(transient.SavedPeriodCount, 7);
    ASSERT_GT(transient.SavedOscCount, 0);
    Toolkit::BoxSeam boxes;
    Square::Control control(d.S, model);
    {
        Square::Options dialog(control, nullptr);
        Show(dialog);
        Choose(dialog, "Option_Steady");
        EXPECT_FALSE(Find(dialog, "Check_Decomp")->isEnabled());
        Click(dialog, "Command_OK");
    }
    ASSERT_TRUE(model.Values().StartSteady);
    ASSERT_TRUE(model.SkipPeriods(33)); // the steady run moved on
    ASSERT_NE(model.Motion().SavedAngle, transient.SavedAngle);
    Square::Options dialog(control, nullptr);
    Show(dialog);
    Choose(dialog, "Option_Transient");
    Click(dialog, "Command_OK");
    EXPECT_FALSE(model.Values().StartSteady);
    EXPECT_EQ(model.Motion().SavedAngle, transient.SavedAngle);
    EXPECT_EQ(model.Motion().SavedPeriodCount, 7);
    EXPECT_EQ(model.Motion().SavedOscCount, transient.SavedOscCount);
}

TEST(DialogsOptions, CancelTakesBackTheSectionsAndTheModulationButNotTheHistory) {
    SimulatorAtDefaults<Gorvel::Session, Gorvel::Model> at;
    Gorvel::Session& session = at.S;
    session.Options.AutoScale = false;
    Toolkit::BoxSeam boxes;
    Gorvel::Control control(session, at.M);
    Gorvel::Options dialog(control, nullptr);
    Show(dialog); // before any look-ahead: the custom boxes keep their texts
    EXPECT_EQ(TextOf(dialog, "Max_Angle"), " 155.0");
    Choose(dialog, "Option_Manual");
    Find<QCheckBox>(dialog, "Check_Poincare")->click();
    Find<QCheckBox>(dialog, "Check_History")->click();
    Click(dialog, "Command_Cancel");
    EXPECT_FALSE(session.ManualMode);
    EXPECT_FALSE(session.Options.ShowPoincare);
    EXPECT_TRUE(session.Options.ShowHistory);

    // The same choices on OK are taken, all of them.
    Gorvel::Options again(control, nullptr);
    Show(again);
    Choose(again, "Option_Manual");
    Find<QCheckBox>(again, "Check_Poincare")->click();
    Click(again, "Command_OK");
    EXPECT_TRUE(session.ManualMode);
    EXPECT_TRUE(session.Options.ShowPoincare);
    EXPECT_TRUE(session.Options.ShowHistory);
}

// The parametric pair's colour and line boxes go by their own names and captions, and act as everywhere.
template <class Session, class Model, class Dialog>
void ExpectPlottingBoxes() {
    SimulatorAtDefaults<Session, Model> at;
    Session& session = at.S;
    Toolkit::BoxSeam boxes;
    Lab::ParametricControl<Model> control(session, at.M);
    Dialog dialog(control, nullptr);
    Show(dialog);
    QCheckBox* dark = Find<QCheckBox>(dialog, "Check3D1");
    QCheckBox* thin = Find<QCheckBox>(dialog, "Check3D2");
    EXPECT_EQ(dark->text(), "Dark / White");
    EXPECT_EQ(thin->text(), "Thin / Thick");
    const bool wasDark = session.Options.DarkBackground, wasThin = session.Options.ThinLines;
    dark->click();
    thin->click();
    EXPECT_NE(dialog.Edited().DarkBackground, wasDark);
    EXPECT_NE(dialog.Edited().ThinLines, wasThin);
    Click(dialog, "Command_Cancel");
    EXPECT_NE(session.Options.DarkBackground, wasDark);
    EXPECT_NE(session.Options.ThinLines, wasThin);
}

TEST(DialogsOptions, TheParametricPairNamesItsPlottingBoxesItsOwnWay) {
    ExpectPlottingBoxes<Gorvel::Session, Gorvel::Model, Gorvel::Options>();
    ExpectPlottingBoxes<Lintum::Session, Lintum::Model, Lintum::Options>();
}

// A pendulum's custom angle stays within half a turn; an angle admitted below the bar's least degree and a refused
// velocity brought to the bar's least tenth are committed as the boxes show them.
TEST(DialogsOptions, PendulumMaximaStayWithinHalfATurn) {
    SimulatorAtDefaults<Pendulum::Session, Pendulum::Model> at;
    Pendulum::Session& session = at.S;
    const Pendulum::Model& model = at.M;
    Pendulum::Controller control(session, at.M);
    Toolkit::BoxSeam boxes;
    Pendulum::Options dialog(control, model, nullptr);
    Show(dialog);
    Choose(dialog, "Option_Custom");
    Type(dialog, "Max_Angle", "200");
    Leave(dialog, "Max_Velocity");
    EXPECT_EQ(TextOf(dialog, "Max_Angle"), " 180.0");
    Type(dialog, "Max_Angle", "0.7");
    Leave(dialog, "Max_Velocity");
    EXPECT_EQ(TextOf(dialog, "Max_Angle"), " 0.7");
    EXPECT_EQ(boxes.Shown.size(), 1U);
    Type(dialog, "Max_Velocity", "0.1");
    Click(dialog, "Command_OK");
    EXPECT_EQ(boxes.Shown.size(), 2U);
    EXPECT_FLOAT_EQ(session.Options.CustomMaxAngle, float(0.7 * Core::RadPerDeg));
    EXPECT_FLOAT_EQ(session.Options.CustomMaxAngVelocity, 0.1F);
    // What the dialog shows when it opens again.
    EXPECT_EQ(dialog.MaxAngleText(), " 0.7");
    EXPECT_EQ(dialog.MaxVelocityText(), " 0.1");
}

} // namespace
