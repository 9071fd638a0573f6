// The Settings dialog, in depth on the torsion pendulum; what the other simulators add, by their own rows.
#include "Common/Lab/Parametric/ParametricControl.h"
#include "Tests/Lab/DialogsFixture.h"

#include "Common/Core/NumberLocale.h"
#include "Dry/HLP_DRY.h"
#include "Dry/Settings.h"
#include "Force/Settings.h"
#include "Gorvel/Settings.h"
#include "Lintum/Settings.h"
#include "Pendulum/Settings.h"
#include "Square/Settings.h"
#include "Tests/LocaleScope.h"
#include "Torsion/HLP_TRS.h"
#include "Torsion/Settings.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QTextLayout>

#include <algorithm>
#include <vector>

namespace {

using namespace DialogsTest;

template <class M>
M Defaults() {
    M model;
    model.InitDefaults();
    model.RecomputeModel();
    return model;
}

// A free rotor at its defaults, with the control its Settings dialog applies them through.
template <class Session, class Model>
struct FreeRotorStarted : SimulatorAtDefaults<Session, Model> {
    Lab::FreeRotorControl<Model> Control{this->S, this->M};
};
using TorsionStarted = FreeRotorStarted<Torsion::Session, Torsion::Model>;
using DryStarted = FreeRotorStarted<Dry::Session, Dry::Model>;

struct TorsionSettings : ::testing::Test {
    TorsionStarted Sim;
    Toolkit::BoxSeam Boxes;
    Torsion::Settings Dialog{Sim.Control, nullptr};
    void SetUp() override { Show(Dialog); }
};

TEST_F(TorsionSettings, BoxAndBarStayInStepWhileTheTypedDigitsSurvive) {
    Type(Dialog, "Init_Angle", "12.345");
    Leave(Dialog);
    EXPECT_EQ(TextOf(Dialog, "Init_Angle"), " 12.345");
    EXPECT_EQ(BarOf(Dialog, "Angle_Scroll"), 617);
    Find<QScrollBar>(Dialog, "Angle_Scroll")->setValue(1000);
    EXPECT_EQ(TextOf(Dialog, "Init_Angle"), " 20.0");
    Type(Dialog, "Quality", "500");
    Leave(Dialog);
    EXPECT_EQ(TextOf(Dialog, "Quality"), " 500.0");
    EXPECT_EQ(BarOf(Dialog, "Q_Scroll"), 30000);
    EXPECT_TRUE(Boxes.Shown.empty());
    Click(Dialog, "Command_OK");
    EXPECT_EQ(Sim.S.QualityText, " 500.0");
    EXPECT_EQ(Sim.S.InitAngleText, " 20.0");
    EXPECT_EQ(Reported(Dialog), Core::FormCode::St);
    EXPECT_FALSE(Dialog.isVisible());
}

TEST_F(TorsionSettings, ANumberConfirmedByTheMenuWithoutLeavingTheBoxCounts) {
    Type(Dialog, "Init_Angle", "10");
    Type(Dialog, "Init_Vel", "7");
    Menu(Dialog, "Mnu_Return");
    ASSERT_EQ(Boxes.Shown.size(), 1U) << Boxes.Shown.back().Text; // the range warning of leaving the box
    EXPECT_EQ(Sim.S.InitVelocityText, " 6.0");
}

TEST_F(TorsionSettings, CancelAndOkWithoutAChangeLeaveTheModel) {
    const Torsion::Session before = Sim.S;
    Type(Dialog, "Init_Angle", "45");
    Find<QCheckBox>(Dialog, "Check3D1")->click();
    Click(Dialog, "Command_Cancel");
    EXPECT_EQ(Sim.S.InitAngleText, before.InitAngleText);
    EXPECT_EQ(Sim.S.FrictionOn, before.FrictionOn);
    EXPECT_EQ(Reported(Dialog), std::nullopt);
    Dialog.show(); // the next showing starts from the model again
    EXPECT_EQ(TextOf(Dialog, "Init_Angle"), before.InitAngleText);
    EXPECT_TRUE(Find<QCheckBox>(Dialog, "Check3D1")->isChecked());
    Click(Dialog, "Command_OK");
    EXPECT_EQ(Reported(Dialog), std::nullopt);
    EXPECT_FALSE(Dialog.isVisible());
}

TEST_F(TorsionSettings, TabLeavesTheBox) {
    Type(Dialog, "Init_Angle", "400");
    QTest::keyClick(Find(Dialog, "Init_Angle"), Qt::Key_Tab);
    EXPECT_EQ(TextOf(Dialog, "Init_Angle"), " 360.0");
    EXPECT_EQ(Boxes.Shown.size(), 1U);
}

TEST_F(TorsionSettings, ABoxLeftAsItWasCountsAsNoChange) {
    Type(Dialog, "Init_Angle", "155.0");
    Leave(Dialog);
    Click(Dialog, "Command_OK");
    EXPECT_EQ(Reported(Dialog), std::nullopt);
}

TEST_F(TorsionSettings, HelpFollowsTheFieldLastFocused) {
    Type(Dialog, "Init_Vel", "1");
    Click(Dialog, "Command_Help");
    ASSERT_EQ(Boxes.Shown.size(), 1U);
    EXPECT_EQ(Boxes.Shown.back().Text, Torsion::ShowInitVelocityFieldHelp().Text);
    EXPECT_TRUE(Find(Dialog, "Init_Vel")->hasFocus());
    Find(Dialog, "Check3D1")->setFocus(Qt::TabFocusReason);
    Click(Dialog, "Command_Help");
    EXPECT_EQ(Boxes.Shown.back().Text, Torsion::ShowFrictionCheckHelp().Text);
    Find(Dialog, "Command_OK")->setFocus(Qt::TabFocusReason);
    Click(Dialog, "Command_Help");
    EXPECT_EQ(Boxes.Shown.back().Text, Torsion::ShowSettingsPanelHelp().Text);
}

TEST_F(TorsionSettings, TooHardConditionsAreCommittedAndKeepTheDialogOpen) {
    Type(Dialog, "Init_Angle", "300");
    Type(Dialog, "Init_Vel", "6");
    Click(Dialog, "Command_OK");
    ASSERT_FALSE(Boxes.Shown.empty());
    EXPECT_EQ(Boxes.Shown.back().Text, Torsion::WarnTooHard().Text);
    EXPECT_TRUE(Dialog.isVisible());
    EXPECT_EQ(Sim.S.InitAngleText, " 300.0");
}

TEST_F(TorsionSettings, WithoutFrictionTheQualityIsNeitherEditedNorChecked) {
    Find<QCheckBox>(Dialog, "Check3D1")->click();
    EXPECT_FALSE(Find(Dialog, "Quality")->isEnabled());
    EXPECT_EQ(Find<QLabel>(Dialog, "Label_Quality")->text(), "  No friction ");
    Click(Dialog, "Command_OK");
    EXPECT_FALSE(Sim.S.FrictionOn);
    EXPECT_EQ(Reported(Dialog), Core::FormCode::St);
}

// On a desktop that writes decimals with a comma the dialog shows, takes and keeps them with it, a typed point
// enters the comma, and the model computes with what was typed.
TEST(DialogsSettings, UnderACommaLocaleTheBoxesKeepWhatWasTyped) {
    for (const char* name : {LocaleScope::German, LocaleScope::Russian}) {
        SCOPED_TRACE(name);
        const LocaleScope comma(name);
        TorsionStarted sim;
        Toolkit::BoxSeam boxes;
        Torsion::Settings dialog(sim.Control, nullptr);
        Show(dialog);
        EXPECT_EQ(TextOf(dialog, "Quality"), " 18,12");
        Type(dialog, "Quality", "7,5");
        Leave(dialog);
        EXPECT_EQ(TextOf(dialog, "Quality"), " 7,5");
        Type(dialog, "Init_Angle", "-12.5,.x");
        EXPECT_EQ(TextOf(dialog, "Init_Angle"), "-12,5");
        Leave(dialog);
        EXPECT_EQ(BarOf(dialog, "Angle_Scroll"), -625);
        EXPECT_TRUE(boxes.Shown.empty());
        Click(dialog, "Command_OK");
        EXPECT_EQ(sim.S.QualityText, " 7,5");
        EXPECT_EQ(sim.M.InvQ(), 1 / 7.5);
        EXPECT_EQ(sim.M.InitAngle(), -12.5 * Core::RadPerDeg);
    }
}

// What the simulators add to the dialog.
TEST(DialogsSettings, DryKeepsAVelocityBeyondTheRecommendedRangeUpToTheBarsEnd) {
    DryStarted sim;
    Toolkit::BoxSeam boxes;
    Dry::Settings dialog(sim.Control, nullptr);
    Show(dialog);
    Type(dialog, "Init_Vel", "6.5");
    Leave(dialog);
    EXPECT_EQ(TextOf(dialog, "Init_Vel"), " 6.5");
    EXPECT_EQ(boxes.Shown.size(), 1U);
    Type(dialog, "Dead_Zone", "50");
    Leave(dialog);
    EXPECT_EQ(TextOf(dialog, "Dead_Zone"), " 40.0");
    Click(dialog, "Command_OK");
    EXPECT_EQ(sim.S.InitVelocityText, " 6.5");
    EXPECT_EQ(sim.S.DeadZoneText, " 40.0");
}

// When a box has covered the dialog and it comes to the front again, dry's dialog forgets the field that had the
// focus, so Help gives the panel help; the torsion pendulum's remembers it.
TEST(DialogsSettings, DryForgetsTheFocusedFieldOnceABoxHasCoveredTheDialog) {
    const auto helpAfterCover = [](auto& dialog, Toolkit::BoxSeam& boxes) {
        Type(dialog, "Init_Vel", "1");
        Click(dialog, "Command_Help"); // no box in between: the field's help
        const std::string before = boxes.Shown.back().Text;
        QEvent cover(QEvent::WindowActivate); // what the window system sends when the help box goes
        QApplication::sendEvent(&dialog, &cover);
        QApplication::processEvents();
        Click(dialog, "Command_Help");
        return std::pair{before, boxes.Shown.back().Text};
    };
    {
        DryStarted sim;
        Toolkit::BoxSeam boxes;
        Dry::Settings dialog(sim.Control, nullptr);
        Show(dialog);
        const auto [before, after] = helpAfterCover(dialog, boxes);
        EXPECT_EQ(before, Dry::ShowInitVelocityFieldHelp().Text);
        EXPECT_EQ(after, Dry::ShowSettingsPanelHelp().Text);
    }
    {
        TorsionStarted sim;
        Toolkit::BoxSeam boxes;
        Torsion::Settings dialog(sim.Control, nullptr);
        Show(dialog);
        const auto [before, after] = helpAfterCover(dialog, boxes);
        EXPECT_EQ(before, Torsion::ShowInitVelocityFieldHelp().Text);
        EXPECT_EQ(after, before);
    }
}

// Dry friction words the label of the quality box one way when the dialog opens without viscous friction, and another
// when the box is unticked.
TEST(DialogsSettings, DryWordsTheQualityLabelByWhatSetIt) {
    DryStarted sim;
    ASSERT_FALSE(sim.S.FrictionOn);
    Toolkit::BoxSeam boxes;
    Dry::Settings dialog(sim.Control, nullptr);
    Show(dialog);
    EXPECT_EQ(Find<QLabel>(dialog, "Label_Quality")->text(), "  No Viscous Friction");
    Find<QCheckBox>(dialog, "Check3D1")->click();
    EXPECT_EQ(Find<QLabel>(dialog, "Label_Quality")->text(), "  Quality Factor: ");
    Find<QCheckBox>(dialog, "Check3D1")->click();
    EXPECT_EQ(Find<QLabel>(dialog, "Label_Quality")->text(), " No viscous friction ");
}

TEST(DialogsSettings, ForceRefusesTooHardConditionsBeforeCommitting) {
    DialogsTest::SimulatorAtDefaults<Force::Session, Force::Model> d;
    d.M.Apply(d.S);
    Force::Session& session = d.S;
    const Force::Session before = session;
    Toolkit::BoxSeam boxes;
    Force::Control control(session, d.M);
    Force::Settings dialog(control, nullptr);
    Show(dialog);
    Type(dialog, "Init_Angle", "230");
    Click(dialog, "Command_OK");
    ASSERT_EQ(boxes.Shown.size(), 1U);
    EXPECT_NE(boxes.Shown[0].Text.find("too hard"), std::string::npos);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(session.InitAngleText, before.InitAngleText);
    Find<QCheckBox>(dialog, "Check3D1")->click();
    EXPECT_EQ(TextOf(dialog, "Quality"), "");
    Click(dialog, "Command_Cancel");
    EXPECT_EQ(session.InitAngleText, before.InitAngleText);
    EXPECT_TRUE(session.FrictionOn);
}

TEST(DialogsSettings, SquareRefusesARestWithoutDrive) {
    DialogsTest::SimulatorAtDefaults<Square::Session, Square::Model> d;
    d.M.Apply(d.S);
    Toolkit::BoxSeam boxes;
    Square::Control control(d.S, d.M);
    Square::Settings dialog(control, nullptr);
    Show(dialog);
    Type(dialog, "Amplitude", "0");
    Type(dialog, "Init_Angle", "0");
    Type(dialog, "Init_Vel", "0");
    Click(dialog, "Command_OK");
    ASSERT_EQ(boxes.Shown.size(), 1U);
    EXPECT_NE(boxes.Shown[0].Text.find("nothing to study"), std::string::npos);
    EXPECT_TRUE(Find(dialog, "Amplitude")->hasFocus());
}

TEST(DialogsSettings, TheParametricPanelsComputeFromTheEditedTextsAlone) {
    SimulatorAtDefaults<Lintum::Session, Lintum::Model> at;
    const Lintum::Model& model = at.M;
    const Lintum::Model before = model;
    const Lintum::Session beforeSession = at.S;
    Toolkit::BoxSeam boxes;
    Lintum::Control control(at.S, at.M);
    Lintum::Settings dialog(control, nullptr);
    Show(dialog);
    const QString shown = Find<QLabel>(dialog, "Label_Info2")->text();
    EXPECT_FALSE(shown.isEmpty());
    Type(dialog, "Init_Angle", "90");
    Type(dialog, "Amplitude", "30");
    Click(dialog, "Command_Refresh");
    EXPECT_NE(Find<QLabel>(dialog, "Label_Info2")->text(), shown);
    Click(dialog, "Command_Cancel");
    EXPECT_EQ(model.InitAngle(), before.InitAngle());
    EXPECT_EQ(model.InitAngVelocity(), before.InitAngVelocity());
    EXPECT_EQ(at.S.DepthText, beforeSession.DepthText);

    SimulatorAtDefaults<Gorvel::Session, Gorvel::Model> gorvel;
    Gorvel::Control gorvelControl(gorvel.S, gorvel.M);
    Gorvel::Settings refusing(gorvelControl, nullptr);
    Show(refusing);
    Type(refusing, "Init_Angle", "0");
    Type(refusing, "Init_Vel", "0");
    Click(refusing, "Command_OK");
    ASSERT_FALSE(boxes.Shown.empty());
    EXPECT_NE(boxes.Shown.back().Text.find("nothing to study"), std::string::npos);
    EXPECT_NE(boxes.Shown.back().Text.find("impossible and \nthe pendulum"), std::string::npos);
    EXPECT_TRUE(refusing.isVisible());
}

// The lines of an information label as the label wraps them at its width.
std::vector<QString> ShownLines(const QLabel& label) {
    std::vector<QString> lines;
    const int width = label.contentsRect().width() - 2 * label.margin();
    for (const QString& paragraph : label.text().split('\n')) {
        QTextLayout layout(paragraph, label.font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            lines.push_back(paragraph.mid(line.textStart(), line.textLength()));
        }
        layout.endLayout();
    }
    return lines;
}

// The information panel of the parametric simulators wraps its lines at the panel's width between expressions: no
// line begins or ends at a sign of relation, and an interval of the period stands whole on one line.
TEST(DialogsSettings, TheInformationPanelKeepsItsExpressionsWhole) {
    const QRegularExpression interval("[0-9.]+ < T < [0-9.]+");
    int intervals = 0;
    auto look = [&](Lab::SettingsDialog& dialog) {
        Show(dialog);
        for (const char* depth : {"", "30", "60"}) {
            if (*depth) {
                Type(dialog, "Amplitude", depth);
                Click(dialog, "Command_Refresh");
            }
            for (const char* name : {"Label_Info1", "Label_Info2", "Label_Info3"}) {
                const QLabel* label = Find<QLabel>(dialog, name);
                std::vector<QString> lines;
                for (const QString& shown : ShownLines(*label))
                    lines.push_back(QString(shown).replace(QChar::Nbsp, ' ').simplified());
                for (const QString& line : lines) {
                    if (line.isEmpty()) continue;
                    EXPECT_FALSE(QString("<>=").contains(line.front()) || QString("<>=").contains(line.back()))
                        << depth << " " << name << " \"" << line.toStdString() << "\"";
                }
                const QString whole = QString(label->text()).replace(QChar::Nbsp, ' ').simplified();
                for (QRegularExpressionMatchIterator m = interval.globalMatch(whole); m.hasNext();) {
                    const QString expression = m.next().captured();
                    ++intervals;
                    EXPECT_TRUE(std::ranges::any_of(lines, [&](const QString& l) { return l.contains(expression); }))
                        << depth << " " << name << " \"" << expression.toStdString() << "\"";
                }
            }
        }
        Click(dialog, "Command_Cancel");
    };
    Toolkit::BoxSeam boxes;
    {
        SimulatorAtDefaults<Lintum::Session, Lintum::Model> at;
        Lintum::Control control(at.S, at.M);
        Lintum::Settings dialog(control, nullptr);
        look(dialog);
    }
    {
        SimulatorAtDefaults<Gorvel::Session, Gorvel::Model> at;
        Gorvel::Control control(at.S, at.M);
        Gorvel::Settings dialog(control, nullptr);
        look(dialog);
    }
    EXPECT_GT(intervals, 0);
}

TEST(DialogsSettings, PendulumWrapsTheAngleAndOkWithoutAChangeRestartsNothing) {
    SimulatorAtDefaults<Pendulum::Session, Pendulum::Model> at;
    Pendulum::Session& session = at.S;
    Pendulum::Model& model = at.M;
    Pendulum::Controller control(session, model);
    Toolkit::BoxSeam boxes;
    Pendulum::Settings dialog(control, nullptr);
    Show(dialog);
    Click(dialog, "Command_OK");
    EXPECT_EQ(Reported(dialog), std::nullopt);
    Pendulum::Settings again(control, nullptr);
    Show(again);
    Type(again, "Init_Angle", "190");
    Type(again, "Init_Vel", "7");
    Leave(again);
    EXPECT_EQ(boxes.Shown.size(), 1U);
    Click(again, "Command_OK");
    EXPECT_EQ(session.InitAngleText, " -170.0");
    EXPECT_EQ(session.InitVelocityText, " 7.0");
}

} // namespace
