// The Options dialog, in depth on the torsion pendulum; the parts of the other simulators by their own cases.
#include "DialogsFixture.h"

#include "Force/Options.h"
#include "Gorvel/Options.h"
#include "Lintum/Options.h"
#include "Pendulum/Options.h"
#include "Square/Options.h"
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

// The torsion pendulum's session at its defaults, the model applied to it, as the program starts.
Torsion::Session TorsionSession() {
    Torsion::Session session;
    session.InitDefaults();
    Torsion::Model model;
    Lab::ApplySession(session, model);
    return session;
}

TEST(DialogsOptions, SomeChoicesActAtOnceAndSurviveCancelOthersWaitForOk) {
    Torsion::Session session = TorsionSession();
    Toolkit::BoxSeam boxes;
    Torsion::Options dialog(session, nullptr);
    Show(dialog);
    EXPECT_EQ(session.LastFormCode, Core::FormCode::Op);
    Find<QCheckBox>(dialog, "Check_Dark")->click();
    Choose(dialog, "Option_Go");
    Choose(dialog, "Option_Two");
    Choose(dialog, "Option_Custom");
    EXPECT_FALSE(session.Options.AutoScale);
    Click(dialog, "Command_Cancel");
    EXPECT_FALSE(session.Options.DarkBackground);
    EXPECT_EQ(session.Options.AfterFullMode, Core::AfterFull::DrawOver);
    EXPECT_TRUE(session.Options.OneSidedNeedle);
    EXPECT_TRUE(session.Options.AutoScale);

    Torsion::Options again(session, nullptr);
    Show(again);
    Choose(again, "Option_Two");
    Click(again, "Command_OK");
    EXPECT_FALSE(session.Options.OneSidedNeedle);
}

TEST(DialogsOptions, DisabledCustomMaximaFollowTheAutomaticOnes) {
    Torsion::Session session = TorsionSession();
    session.Scales.Angle = -0.5F;
    session.Scales.AngVelocity = 0.05F;
    Toolkit::BoxSeam boxes;
    Torsion::Options dialog(session, nullptr);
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
    Torsion::Session session = TorsionSession();
    session.Scales.Angle = session.Scales.AngVelocity = 0; // the oscillator at rest
    Toolkit::BoxSeam boxes;
    Torsion::Options dialog(session, nullptr);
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
    Force::Model model = Defaults<Force::Model>();
    model.FrictionOn = false;
    model.ExcitationFrequencyText = " 1.0";
    model.RecomputeModel();
    ASSERT_TRUE(model.UnboundedResonance);
    Toolkit::BoxSeam boxes;
    Force::Options dialog(model, nullptr);
    Show(dialog);
    Choose(dialog, "Option_Steady");
    ASSERT_EQ(boxes.Shown.size(), 1U);
    EXPECT_EQ(boxes.Shown[0].Icon, Core::BoxIcon::Critical);
    EXPECT_TRUE(Find<QRadioButton>(dialog, "Option_Transient")->isChecked());
    EXPECT_FALSE(model.StartSteady);
    EXPECT_FALSE(Find(dialog, "Check_Decomp")->isEnabled());
}

TEST(DialogsOptions, BackToTheTransientResumesItsCheckpointWithItsCounters) {
    Square::Model model = Defaults<Square::Model>();
    model.SavedAngle = 0.3;
    model.SavedPeriodCount = 7;
    model.SavedOscCount = 13.5;
    Toolkit::BoxSeam boxes;
    {
        Square::Options dialog(model, nullptr);
        Show(dialog);
        Choose(dialog, "Option_Steady");
        EXPECT_FALSE(Find(dialog, "Check_Decomp")->isEnabled());
        Click(dialog, "Command_OK");
    }
    ASSERT_TRUE(model.StartSteady);
    model.SavedAngle = 1.1; // the steady run moved on
    model.SavedPeriodCount = 40;
    model.SavedOscCount = 80;
    Square::Options dialog(model, nullptr);
    Show(dialog);
    Choose(dialog, "Option_Transient");
    Click(dialog, "Command_OK");
    EXPECT_FALSE(model.StartSteady);
    EXPECT_EQ(model.SavedAngle, 0.3);
    EXPECT_EQ(model.SavedPeriodCount, 7);
    EXPECT_EQ(model.SavedOscCount, 13.5);
}

TEST(DialogsOptions, CancelTakesBackTheSectionsAndTheModulationButNotTheHistory) {
    Gorvel::Model model = Defaults<Gorvel::Model>();
    model.Options.AutoScale = false;
    Toolkit::BoxSeam boxes;
    Gorvel::Options dialog(model, nullptr);
    Show(dialog); // before any look-ahead: the custom boxes keep their texts
    EXPECT_EQ(TextOf(dialog, "Max_Angle"), " 155.0");
    Choose(dialog, "Option_Manual");
    Find<QCheckBox>(dialog, "Check_Poincare")->click();
    Find<QCheckBox>(dialog, "Check_History")->click();
    EXPECT_TRUE(model.ManualMode);
    Click(dialog, "Command_Cancel");
    EXPECT_FALSE(model.ManualMode);
    EXPECT_FALSE(model.Options.ShowPoincare);
    EXPECT_TRUE(model.Options.ShowHistory);
}

// The parametric pair's colour and line boxes go by their own names and captions, and act as everywhere.
template <class Model, class Dialog>
void ExpectPlottingBoxes() {
    Model model = Defaults<Model>();
    Toolkit::BoxSeam boxes;
    Dialog dialog(model, nullptr);
    Show(dialog);
    QCheckBox* dark = Find<QCheckBox>(dialog, "Check3D1");
    QCheckBox* thin = Find<QCheckBox>(dialog, "Check3D2");
    EXPECT_EQ(dark->text(), "Dark / White");
    EXPECT_EQ(thin->text(), "Thin / Thick");
    const bool wasDark = model.Options.DarkBackground, wasThin = model.Options.ThinLines;
    dark->click();
    thin->click();
    EXPECT_NE(model.Options.DarkBackground, wasDark);
    EXPECT_NE(model.Options.ThinLines, wasThin);
    Click(dialog, "Command_Cancel");
}

TEST(DialogsOptions, TheParametricPairNamesItsPlottingBoxesItsOwnWay) {
    ExpectPlottingBoxes<Gorvel::Model, Gorvel::Options>();
    ExpectPlottingBoxes<Lintum::Model, Lintum::Options>();
}

// A pendulum's custom angle stays within half a turn; an angle admitted below the bar's least degree and a refused
// velocity brought to the bar's least tenth are committed as the boxes show them.
TEST(DialogsOptions, PendulumMaximaStayWithinHalfATurn) {
    Pendulum::Model model = Defaults<Pendulum::Model>();
    Toolkit::BoxSeam boxes;
    Pendulum::Options dialog(model, nullptr);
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
    EXPECT_FLOAT_EQ(model.Options.CustomMaxAngle, float(0.7 * Core::RadPerDeg));
    EXPECT_FLOAT_EQ(model.Options.CustomMaxAngVelocity, 0.1F);
    // What the dialog shows when it opens again.
    EXPECT_EQ(dialog.MaxAngleText(), " 0.7");
    EXPECT_EQ(dialog.MaxVelocityText(), " 0.1");
}

} // namespace
