// The shared physical-system view, over the fake oscillator: Go and Pause, the Skip box and Skip, leaving and
// coming back, the glide, the speed bar, the colour scheme and the menus.
#include "Tests/Lab/FakeProgram.h"
#include "Tests/Lab/ViewHarness.h"

#include "Common/Toolkit/Controls.h"
#include "Common/Toolkit/Picture.h"
#include "Common/Toolkit/Wiring.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest-spi.h>

namespace {

using SystViewTest = LabTest::ViewHarness<LabTest::FakeProgram>;
using SystWithoutEnergyTest = LabTest::ViewHarness<LabTest::FakeProgramWithoutEnergy>;

// A view with parts of its own that the layout places: a second row of buttons and the skip row in its own frame.
class OwnPartsSyst : public LabTest::FakeSyst {
public:
    OwnPartsSyst(Lab::WindowSet& windows, LabTest::FakeModel& model, LabTest::FakeSession& session)
        : FakeSyst(windows, model, session) {
        AddSecondRowButton(Lab::SystCommand::ResetTimer, "Command_Timer", "Reset Timer");
        AddSecondRowButton(Lab::SystCommand::Explain, "Command_Explain", "Explain");
        SkipRowInFrame("Frame_Skip", "Skip Animation");
    }
};

// A view that asks the layout for the places that one simulator's arrangement needs.
class OwnPlacesSyst : public LabTest::FakeSyst {
public:
    enum class Exit { UnderDial, BesideDial, UnderResults };
    OwnPlacesSyst(Lab::WindowSet& windows, LabTest::FakeModel& model, LabTest::FakeSession& session,
                  const Lab::SystSpec& spec, Exit exit, bool places)
        : FakeSyst(windows, model, session, spec) {
        // A part that a shared view adds to the panel before the simulator's view asks for its places.
        auto* part = new QLabel("Part", this);
        part->setObjectName("Label_Part");
        AddPanelWidget(part);
        if (!places) return;
        if (exit == Exit::BesideDial) {
            Places().AnimationBesideDial();
            Places().ExitBesideDial();
        }
        if (exit == Exit::UnderResults) Places().ExitUnderResults();
        Places().SkipUnitUnderRow();
        Places().ColouredSpeedLabels();
    }
};

std::vector<std::string> FocusOrder(QWidget* window) {
    std::vector<std::string> names;
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus) names.push_back(w->objectName().toStdString());
    return names;
}

std::vector<std::string> WidgetChildren(const QWidget* parent) {
    std::vector<std::string> names;
    for (const QObject* child : parent->children())
        if (child->isWidgetType()) names.push_back(child->objectName().toStdString());
    return names;
}

TEST_F(SystViewTest, GoRunsWholePeriodsAndPauseStopsTheClock) {
    OpenSyst();
    EXPECT_EQ(Caption("Command_Go"), "Go");
    Click("Command_Go");
    EXPECT_EQ(Caption("Command_Go"), "Pause");
    ASSERT_TRUE(RunUntil([&] { return Text("Label_Time") == "2"; }));
    EXPECT_EQ(P.M.State().FrameCount, 0);
    Clock.Advance(100);
    Click("Command_Go");
    EXPECT_EQ(Caption("Command_Go"), "Go");
    const std::string time = Text("Label_Time");
    const double angle = P.M.State().Angle;
    Clock.Advance(5000);
    EXPECT_EQ(Text("Label_Time"), time);
    EXPECT_EQ(P.M.State().Angle, angle);
    EXPECT_FALSE(Syst->AnimationTimer().Enabled());
}

TEST_F(SystViewTest, SkipBoxRefusesOtherKeysAndClampsOutOfRangeCounts) {
    OpenSyst();
    QLineEdit* box = Syst->Skipping().Box();
    box->setFocus();
    Settle();
    EXPECT_EQ(box->text().toStdString(), "10");
    QTest::keyClicks(box, "x");
    ASSERT_EQ(Boxes.Shown.size(), 1U);
    EXPECT_EQ(Boxes.Shown[0].Text, "You ought to input a digit !");
    EXPECT_EQ(Boxes.Shown[0].Title, "WARNING !");
    EXPECT_EQ(box->text().toStdString(), "10");
    // Tab is no character: it moves on to the next control without a word.
    Boxes.Shown.clear();
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_TRUE(Boxes.Shown.empty());
    EXPECT_FALSE(box->hasFocus());

    struct Case {
        const char* Typed;
        const char* Shown;
        int Periods;
        bool Reported;
    };
    for (const Case& c : {Case{"250", " 200", 200, true}, Case{"1", " 2", 2, true}, Case{"37", " 37", 37, false},
                          Case{"", " 2", 2, true}}) {
        Boxes.Shown.clear();
        box->setFocus();
        box->clear();
        QTest::keyClicks(box, c.Typed);
        QTest::keyClick(box, Qt::Key_Return); // Enter moves on to Skip over, which checks the box
        Settle();
        EXPECT_EQ(box->text().toStdString(), c.Shown) << c.Typed;
        EXPECT_EQ(P.S.Options.SkipPeriods, c.Periods) << c.Typed;
        EXPECT_EQ(P.S.Options.SkipText, c.Shown) << c.Typed;
        ASSERT_EQ(Boxes.Shown.size(), c.Reported ? 1U : 0U) << c.Typed;
        if (c.Reported) {
            EXPECT_EQ(Boxes.Shown[0].Text, "Admissible values lay within the interval from 2 to 200");
            EXPECT_EQ(Boxes.Shown[0].Title, "Skip animation");
        }
    }
}

// The view writes no option itself: the speed bar and the skip box ask the program's control, which the session
// then shows.
TEST_F(SystViewTest, TheSpeedAndTheSkipAreChosenThroughTheControl) {
    OpenSyst();
    P.Control.Speeds.clear();
    P.Control.Skips.clear();
    auto* bar = Syst->findChild<QScrollBar*>("Speed_Scroll");
    const int speed = P.S.Options.SpeedValue;
    bar->setValue(bar->value() == bar->minimum() ? bar->maximum() : bar->minimum());
    ASSERT_EQ(P.Control.Speeds.size(), 1U);
    EXPECT_NE(P.Control.Speeds[0], speed);
    EXPECT_EQ(P.S.Options.SpeedValue, P.Control.Speeds[0]);

    QLineEdit* box = Syst->Skipping().Box();
    box->setFocus();
    box->clear();
    QTest::keyClicks(box, "250");
    QTest::keyClick(box, Qt::Key_Return);
    Settle();
    EXPECT_EQ(P.Control.Skips, std::vector<int>{200});
    EXPECT_EQ(P.S.Options.SkipText, " 200");
    EXPECT_EQ(box->text().toStdString(), " 200");
}

TEST_F(SystViewTest, SpinButtonsStopAtTheLimits) {
    OpenSyst();
    QLineEdit* box = Syst->Skipping().Box();
    auto spin = [&](bool up) {
        QTest::mouseClick(Syst->findChild<QWidget*>(up ? "Skip_Spin_Up" : "Skip_Spin_Down"), Qt::LeftButton);
        Settle();
    };
    box->setText(" 2");
    spin(false);
    EXPECT_EQ(box->text().toStdString(), " 2");
    spin(true);
    EXPECT_EQ(box->text().toStdString(), " 3");
    box->setText(" 200");
    spin(true);
    EXPECT_EQ(box->text().toStdString(), " 200");
}

TEST_F(SystViewTest, SkipWhileRunningGoesOnRunningFromTheLastWholePeriodPlusTheSkip) {
    OpenSyst();
    Click("Command_Go");
    ASSERT_TRUE(RunUntil([&] { return Text("Label_Time") == "3"; }));
    Clock.Advance(200); // into the fourth period
    Click("Command_Skip");
    EXPECT_EQ(Text("Label_Time"), "13");
    EXPECT_TRUE(Syst->SystRunning());
    EXPECT_EQ(Caption("Command_Go"), "Pause");
    EXPECT_DOUBLE_EQ(P.M.State().Angle, P.M.InitAngle() * std::pow(0.5, 13)); // halved each period
    EXPECT_EQ(P.M.State().SavedPeriodCount, 13);
    EXPECT_EQ(Syst->Progress().Segments(), 0); // the bar is cleared
}

TEST_F(SystViewTest, SkipWhilePausedStaysPausedAndGlidesToTheNewPeriodStart) {
    OpenSyst();
    Click("Command_Skip");
    EXPECT_FALSE(Syst->SystRunning());
    EXPECT_EQ(Caption("Command_Go"), "Go");
    EXPECT_EQ(Text("Label_Time"), "10");
    EXPECT_TRUE(Syst->Gliding());
    FinishGlide();
    EXPECT_NEAR(Syst->Picture().Shown().Angle, P.M.State().Angle, 1e-9);
}

TEST_F(SystViewTest, LeavingDropsThePartialPeriodAndComingBackStartsAgainWithAGlide) {
    OpenSyst();
    Click("Command_Go");
    ASSERT_TRUE(RunUntil([&] { return Text("Label_Time") == "1"; }));
    Clock.Advance(250);
    const double shown = P.M.State().Angle;
    Click("Command_Exit");
    Settle();
    EXPECT_FALSE(Syst->isVisible());
    EXPECT_TRUE(Title->isVisible());
    EXPECT_EQ(P.Windows.LastFormCode(), Core::FormCode::Tl);
    EXPECT_FLOAT_EQ(P.M.State().GlideStartAngle, float(shown));
    EXPECT_EQ(P.M.State().PeriodCount, 1);
    EXPECT_EQ(P.M.State().FrameCount, 0);

    QTest::mouseClick(Title->findChild<QPushButton*>("Command_System"), Qt::LeftButton);
    Settle();
    EXPECT_TRUE(Syst->isVisible());
    EXPECT_EQ(Text("Label_Time"), "0");
    EXPECT_EQ(P.Windows.LastFormCode(), Core::FormCode::Sy);
    EXPECT_DOUBLE_EQ(P.M.State().Angle, P.M.InitAngle());
    // The state is there at once; the picture follows from the start of the period that was left.
    ASSERT_TRUE(Syst->Gliding());
    const double periodStart = Syst->Picture().Shown().Angle;
    EXPECT_LT(periodStart, P.M.InitAngle() - 0.3);
    Clock.Advance(15);
    const double midway = Syst->Picture().Shown().Angle;
    EXPECT_GT(midway, periodStart + 0.1);
    EXPECT_LT(midway, P.M.InitAngle() - 0.1);
    FinishGlide();
    EXPECT_FALSE(Syst->Gliding());
    EXPECT_DOUBLE_EQ(Syst->Picture().Shown().Angle, P.M.InitAngle());
}

TEST_F(SystViewTest, GoDuringAGlideDrawsTheStateAtOnce) {
    OpenSyst();
    Click("Command_Skip");
    ASSERT_TRUE(Syst->Gliding());
    Click("Command_Go");
    EXPECT_FALSE(Syst->Gliding());
    Clock.Advance(30);
    EXPECT_DOUBLE_EQ(Syst->Picture().Shown().Angle, P.M.State().Angle);
}

TEST_F(SystViewTest, TheSpeedBarSetsTheIntervalAndTheStepsPerSubframe) {
    OpenSyst();
    EXPECT_EQ(Syst->AnimationTimer().Interval(), 20); // 5 - SpeedValue after an activation
    Syst->SpeedScroll()->SetSpeed(2);
    EXPECT_EQ(P.S.Options.SpeedValue, 2);
    EXPECT_EQ(Syst->AnimationTimer().Interval(), 1); // 3 - SpeedValue after a move
    EXPECT_EQ(P.M.Timing().StepsPerSubframe, 10);    // 10 (3 - SpeedValue)
    Syst->SpeedScroll()->SetSpeed(-30);
    EXPECT_EQ(Syst->AnimationTimer().Interval(), 33);
    EXPECT_EQ(P.M.Timing().StepsPerSubframe, 330);
    // One period is still 2 pi of model time.
    EXPECT_NEAR(P.M.Timing().Step() * 20 * 4 * 330, Core::TwoPi, 1e-12);
}

TEST_F(SystViewTest, TheColourSchemeChosenElsewhereIsAppliedOnActivation) {
    OpenSyst();
    EXPECT_EQ(Syst->Picture().Picture().PixelAt(2, 2), QColor(0, 0, 0));
    Click("Command_Exit");
    P.S.Options.DarkBackground = false;
    QTest::mouseClick(Title->findChild<QPushButton*>("Command_System"), Qt::LeftButton);
    Settle();
    EXPECT_EQ(P.S.Colors.DialBackColor, LabTest::FakeSession::Scheme.White.DialBackColor);
    EXPECT_EQ(Syst->Picture().Picture().PixelAt(2, 2), QColor(255, 255, 255));
}

TEST_F(SystWithoutEnergyTest, CommandsOfMissingWindowsAreDisabled) {
    OpenSyst();
    EXPECT_TRUE(Syst->Action("Mnu_Tutorial")->isEnabled());
    EXPECT_FALSE(Syst->Action("Mnu_Energy")->isEnabled());
    EXPECT_TRUE(Syst->Action("Mnu_Print")->isEnabled()); // the print window exists
    EXPECT_TRUE(Syst->Action("Mnu_Exit")->isEnabled());
}

// What a view's own code calls to write and show its labels.
struct ViewCode : Lab::SystView {
    static auto SetTextCall() { return &ViewCode::SetText; }
    static auto ShowLabelsCall() { return &ViewCode::ShowLabels; }
};

// A label, button, menu item or window that the code names and the program lacks fails the test that meets it; asking
// whether one is there does not.
TEST_F(SystWithoutEnergyTest, ANameTheProgramLacksIsAWiringFault) {
    OpenSyst();
    Lab::SystView& view = *Syst;
    EXPECT_NONFATAL_FAILURE(std::invoke(ViewCode::SetTextCall(), view, "Label_Tme", "3"),
                            "no label 'Label_Tme' in window 'Syst'");
    EXPECT_NONFATAL_FAILURE(std::invoke(ViewCode::ShowLabelsCall(), view,
                                        std::initializer_list<const char*>{"Label_Time", "Label_Tme"}, true),
                            "no label 'Label_Tme'");
    EXPECT_NONFATAL_FAILURE(Syst->Button("Command_Goo"), "no button 'Command_Goo' in window 'Syst'");
    EXPECT_NONFATAL_FAILURE(Syst->Action("Mnu_Spectr"), "no menu item 'Mnu_Spectr' in window 'Syst'");
    EXPECT_EQ(Toolkit::NamedIfThere<QLabel>(*Syst, "Label_Tme"), nullptr);
    EXPECT_EQ(Toolkit::NamedIfThere<QLabel>(*Syst, "Label_Time"), Syst->Find("Label_Time"));
    EXPECT_FALSE(P.Windows.Exists(Lab::Win::Energy));
    EXPECT_NONFATAL_FAILURE(P.Windows.Show(Lab::Win::Energy), "no window 'Energy' in the program");
    EXPECT_NONFATAL_FAILURE(P.Windows.SwitchTo(Syst, Lab::Win::Energy), "no window 'Energy' in the program");
    EXPECT_TRUE(Syst->isVisible());
}

// A View menu naming a window the program neither registers nor states it lacks is a wiring fault as the view is
// built, not only when the item is chosen; a window the program states it lacks leaves its item there but disabled.
TEST_F(SystViewTest, AViewMenuNamingAWindowTheProgramLacksIsAWiringFault) {
    Lab::SystSpec spec = LabTest::FakeSyst::Spec();
    static constexpr Lab::WindowId Plotz{"Plotz"};
    spec.Menus.ViewMenu.push_back({"Mnu_Plotz", "Plot&z", Plotz});
    std::unique_ptr<LabTest::FakeSyst> misnamed;
    EXPECT_NONFATAL_FAILURE(misnamed = std::make_unique<LabTest::FakeSyst>(P.Windows, P.M, P.S, spec),
                            "no window 'Plotz' in the program");
    EXPECT_FALSE(misnamed->Action("Mnu_Plotz")->isEnabled());
    P.Windows.NotBuilt({Plotz});
    LabTest::FakeSyst lacking(P.Windows, P.M, P.S, spec);
    EXPECT_FALSE(lacking.Action("Mnu_Plotz")->isEnabled());
    EXPECT_TRUE(lacking.Action("Mnu_Plots")->isEnabled());
}

TEST_F(SystViewTest, HelpAndExplanationShowTheHelpModulesBoxes) {
    OpenSyst();
    Syst->Action("Mnu_General")->trigger();
    Syst->Action("Mnu_Explanation")->trigger();
    ASSERT_EQ(Boxes.Shown.size(), 2U);
    EXPECT_EQ(Boxes.Shown[0].Text, P.Windows.Shared().Help.GeneralInstructions.Text);
    EXPECT_EQ(Boxes.Shown[1].Title, "Context Explanation");
    Syst->Action("Mnu_Quit")->trigger();
    EXPECT_EQ(Ending.Calls, 1);
}

TEST_F(SystViewTest, TheHintLineFollowsTheMouse) {
    OpenSyst();
    QTest::mouseMove(Syst->Button("Command_Go"));
    Settle();
    EXPECT_EQ(Text("Label_Hot"), "Click to start or to resume the simulation");
    Click("Command_Go");
    QTest::mouseMove(Syst->Button("Command_Rest"));
    QTest::mouseMove(Syst->Button("Command_Go"));
    Settle();
    EXPECT_EQ(Text("Label_Hot"), "Click to make a pause in the simulation");
    QTest::mouseMove(Syst->Button("Command_Rest"));
    Settle();
    EXPECT_EQ(Text("Label_Hot"), "Click to reproduce the initial conditions");
}

TEST_F(SystViewTest, TheContextMenuRunsTheViewsCommands) {
    OpenSyst();
    QMenu* context = Syst->ContextMenu();
    QStringList captions;
    for (QAction* a : context->actions())
        if (!a->isSeparator()) captions << a->text();
    EXPECT_EQ(captions, (QStringList{"Start / Pause", "Restart", "Explain", "Input", "Options", "Exit"}));
    context->actions().front()->trigger();
    EXPECT_TRUE(Syst->SystRunning());
    context->actions().back()->trigger();
    Settle();
    EXPECT_FALSE(Syst->SystRunning());
    EXPECT_TRUE(Title->isVisible());
}

TEST_F(SystViewTest, CancellingAnExampleChangesNothing) {
    OpenSyst();
    const std::string angle = P.S.InitAngleText;
    Boxes.Answer(Core::BoxAnswer::Cancel);
    Syst->Action("Mnu_Ex_Free")->trigger();
    ASSERT_EQ(Boxes.Shown.size(), 1U);
    EXPECT_EQ(Boxes.Shown[0].Title, "Example");
    EXPECT_EQ(P.S.InitAngleText, angle);
}

// What a view adds after the layout stands where the layout would have built it: in the order of the window's
// controls, in the focus order and on the screen.
TEST_F(SystViewTest, AViewsOwnRowAndSkipFrameStandWhereTheLayoutPutsThem) {
    OwnPartsSyst view(P.Windows, P.M, P.S);
    view.show();
    Settle();
    QWidget* panel = view.findChild<QWidget*>("Panel3D1");
    std::vector<std::string> order = WidgetChildren(panel);
    const auto change = std::find(order.begin(), order.end(), "Command_Change");
    ASSERT_LE(4, order.end() - change);
    EXPECT_EQ(std::vector<std::string>(change + 1, change + 4),
              (std::vector<std::string>{"Command_Timer", "Command_Explain", "Frame_Anim"}));
    EXPECT_EQ(change[4], "Frame_Skip");
    auto* skip = view.findChild<QGroupBox*>("Frame_Skip");
    ASSERT_NE(skip, nullptr);
    EXPECT_EQ(skip->title(), "Skip Animation");
    EXPECT_EQ(WidgetChildren(skip),
              (std::vector<std::string>{"Command_Skip", "Skip", "Skip_Spin", "Label21", "Pic_Wait"}));
    EXPECT_EQ(WidgetChildren(view.AnimationFrame()), (std::vector<std::string>{"Label6", "Label7", "Speed_Scroll"}));

    EXPECT_EQ(view.Button("Command_Change")->nextInFocusChain(), view.Button("Command_Timer"));
    EXPECT_EQ(view.Button("Command_Timer")->nextInFocusChain(), view.Button("Command_Explain"));

    auto at = [&](const char* name) {
        QWidget* w = view.findChild<QWidget*>(name);
        return QRect(w->mapTo(&view, QPoint(0, 0)), w->size());
    };
    EXPECT_EQ(at("Command_Timer").left(), at("Command_Go").left());
    EXPECT_GT(at("Command_Timer").top(), at("Command_Go").bottom());
    EXPECT_EQ(at("Command_Explain").top(), at("Command_Timer").top());
    EXPECT_GT(at("Frame_Anim").top(), at("Command_Timer").bottom());
    EXPECT_GT(at("Frame_Skip").top(), at("Frame_Anim").bottom());
    EXPECT_EQ(at("Pic_Wait").top() / 10, at("Command_Skip").top() / 10); // one line

    // The reset is offered only while paused; the other command runs as the context menu's would.
    EXPECT_TRUE(view.Button("Command_Timer")->isEnabled());
    QTest::mouseClick(view.Button("Command_Go"), Qt::LeftButton);
    EXPECT_FALSE(view.Button("Command_Timer")->isEnabled());
    EXPECT_TRUE(view.Button("Command_Explain")->isEnabled());
    view.hide();
}

// The places a simulator's own arrangement asks for move the controls there and leave the window's order of controls
// (the children the walk finds and the Tab order) as it is without them.
TEST_F(SystViewTest, AViewsOwnPlacesMoveTheirControlsAndKeepTheOrderOfControls) {
    using Exit = OwnPlacesSyst::Exit;
    Lab::SystSpec twoColumns = LabTest::FakeSyst::Spec();
    twoColumns.Layout.Panel = Lab::PanelLayout::TwoColumns;
    struct Case {
        const Lab::SystSpec* Spec;
        Exit Place;
    };
    for (const Case& c : {Case{&LabTest::FakeSyst::Spec(), Exit::BesideDial}, Case{&twoColumns, Exit::UnderResults}}) {
        SCOPED_TRACE(int(c.Place));
        OwnPlacesSyst plain(P.Windows, P.M, P.S, *c.Spec, c.Place, false);
        OwnPlacesSyst view(P.Windows, P.M, P.S, *c.Spec, c.Place, true);
        view.show();
        Settle();
        EXPECT_EQ(FocusOrder(&view), FocusOrder(&plain));
        auto at = [&](const char* name) {
            QWidget* w = view.findChild<QWidget*>(name);
            return QRect(w->mapTo(&view, QPoint(0, 0)), w->size());
        };
        const QRect dial = at("Pic_Osc1");
        const QRect exit = at("Command_Exit");
        if (c.Place == Exit::BesideDial) {
            // The Animation frame left of the dial, made after the turning angles as the layout would have made it.
            QWidget* column = view.findChild<QWidget*>("Pic_Osc1")->parentWidget();
            std::vector<std::string> order = WidgetChildren(column);
            const auto pos = std::find(order.begin(), order.end(), "Label_Pos");
            ASSERT_NE(pos, order.end());
            ASSERT_NE(pos + 1, order.end());
            EXPECT_EQ(pos[1], "Frame_Anim");
            EXPECT_LE(at("Frame_Anim").right(), dial.left());
            EXPECT_GT(at("Frame_Anim").bottom(), dial.top());
            EXPECT_GT(exit.left(), dial.center().x());
            EXPECT_GT(exit.top(), dial.center().y());
            EXPECT_LE(exit.bottom(), dial.bottom());
        } else {
            // Exit at the foot of the second column, under the results and made right after them.
            EXPECT_GT(exit.top(), at("Label_T").bottom());
            EXPECT_LT(exit.left(), dial.left());
            const std::vector<std::string> order = WidgetChildren(view.findChild<QWidget*>("Panel3D1"));
            const auto time = std::find(order.begin(), order.end(), "Label_Time");
            ASSERT_NE(time, order.end());
            ASSERT_NE(time + 1, order.end());
            EXPECT_EQ(time[1], "Command_Exit");
        }
        // The skip unit on a line of its own, the progress bar beside the skip box.
        EXPECT_GT(at("Label21").top(), at("Command_Skip").bottom());
        EXPECT_EQ(at("Pic_Wait").center().y() / 10, at("Command_Skip").center().y() / 10);
        EXPECT_FALSE(view.Find("Label21")->wordWrap());
        EXPECT_EQ(view.Find("Label6")->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        EXPECT_EQ(view.Find("Label7")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        view.hide();
    }
}

} // namespace

// Each value row of a layout is filled by its rule. A row laid out by a name alone, or by a rule that reads other
// values, is a wiring fault, as is an own row that the view's code fills where its layout does not list it; the
// other rows are filled all the same.
TEST_F(SystViewTest, PanelRowsWithoutTheirRuleAreWiringFaults) {
    static constexpr Lab::ValueRule<int> OtherValues{"Label_angle", [](const int&) { return std::string("?"); }};
    static constexpr Lab::RowRule Unlisted = Lab::OwnRow("Label_Time");
    struct Case {
        const char* What;
        std::function<void(Lab::SystSpec&)> Lay;
        std::function<void(LabTest::FakeSyst&)> Fill;
        std::string Fault; // none: the rows are filled without one
    };
    const LabTest::FakeReads reads{P.S, P.M};
    const Case cases[] = {
        {"the layout's rules", [](Lab::SystSpec&) {},
         [&](LabTest::FakeSyst& v) { v.ShowRows(reads, LabTest::FakeRows::All); }, ""},
        {"a row by its name alone", [](Lab::SystSpec& s) { s.Layout.Initial[0].ValueLabel = "Label_angle"; },
         [&](LabTest::FakeSyst& v) { v.ShowRows(reads, LabTest::FakeRows::All); }, "no row rule 'Label_angle'"},
        {"a rule over other values", [](Lab::SystSpec& s) { s.Layout.Initial[0].ValueLabel = OtherValues; },
         [&](LabTest::FakeSyst& v) { v.ShowRows(reads, LabTest::FakeRows::All); },
         "no row rule reading these values 'Label_angle'"},
        {"an own row the layout lists", [](Lab::SystSpec&) {},
         [&](LabTest::FakeSyst& v) {
             v.ShowRows(reads, LabTest::FakeRows::All);
             v.SetRow(Lab::TimeRow, "7");
         },
         ""},
        {"an own row the layout does not list", [](Lab::SystSpec&) {},
         [&](LabTest::FakeSyst& v) {
             v.ShowRows(reads, LabTest::FakeRows::All);
             v.SetRow(Unlisted, "7");
         },
         "no row 'Label_Time'"},
    };
    P.S.InitVelocityText = " 1.25";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Lab::SystSpec spec = LabTest::FakeSyst::Spec();
        c.Lay(spec);
        Toolkit::WiringSeam seam;
        LabTest::FakeSyst view(P.Windows, P.M, P.S, spec);
        c.Fill(view);
        if (c.Fault.empty()) {
            EXPECT_TRUE(seam.Faults().empty());
        } else {
            ASSERT_EQ(seam.Faults().size(), 1u);
            EXPECT_EQ(seam.Faults()[0].rfind(c.Fault, 0), 0u) << seam.Faults()[0];
        }
        EXPECT_EQ(view.Find("Label_velocity")->text().toStdString(), " 1.25");
        EXPECT_EQ(view.Find("Label_Friction")->text().toStdString(), P.S.FrictionOn ? " halves each swing" : " none");
        EXPECT_EQ(view.Find("Label_Time")->text().toStdString() == "7",
                  std::string(c.What) == "an own row the layout lists");
    }
}

// A view fills its rows only from rules over what it reads: a set of rules over other values does not compile.
template <class Rules>
concept FillsRowsBy = requires(LabTest::FakeSyst& view, const LabTest::FakeReads& reads, const Rules& rules) {
    view.ShowRows(reads, rules);
};
static_assert(FillsRowsBy<decltype(LabTest::FakeRows::All)>);
static_assert(!FillsRowsBy<std::array<const Lab::ValueRule<int>*, 1>>);

// A layout that shows another's rows by rules of its own names each row it replaces.
TEST(PanelRows, ReplacingARuleTheRowsLackIsAWiringFault) {
    std::vector<Lab::ValueRow> rows = LabTest::FakeSyst::Spec().Layout.Initial;
    static constexpr Lab::ValueRule<LabTest::FakeReads> Shorter{
        "Label_angle", [](const LabTest::FakeReads& r) { return r.S.InitAngleText.substr(0, 3); }};
    Toolkit::WiringSeam seam;
    Lab::ReplaceRule(rows, LabTest::FakeRows::Angle, Shorter);
    EXPECT_EQ(rows[0].ValueLabel.Rule, &Shorter);
    EXPECT_STREQ(rows[0].ValueLabel.Name, "Label_angle");
    EXPECT_TRUE(seam.Faults().empty());
    Lab::ReplaceRule(rows, LabTest::FakeRows::Angle, Shorter);
    ASSERT_EQ(seam.Faults().size(), 1u);
    EXPECT_EQ(seam.Faults()[0], "no row 'Label_angle' in the program");
}
