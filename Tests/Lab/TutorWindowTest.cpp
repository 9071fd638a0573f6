// The shared tutorial window, over the fake oscillator: contents, the walk through the pages with More and
// Back, the section the help reads, the return to the tutorial, the timing and the way out to a view.
#include "Tests/Lab/FakeProgram.h"
#include "Tests/Lab/TutorHarness.h"

#include <QMenu>
#include <QScrollBar>

#include <vector>

namespace {

using TutorWindowTest = LabTest::TutorHarness<LabTest::FakeProgram>;

const char* const Titles[] = {" 1. About the Physical System", " 2. Without Friction", " 3. Damping by Friction",
                              " 4. An Analogue"};

TEST_F(TutorWindowTest, TheFirstOpeningShowsTheContentsWithTheNavigationDisabled) {
    OpenTutor();
    EXPECT_TRUE(Shown("Frame_Contents"));
    EXPECT_FALSE(Shown("Frame_Text"));
    EXPECT_TRUE(Shown("Frame_Prop"));
    for (const char* b : {"Command_Go", "Command_More", "Command_Back", "Command_Contents"}) EXPECT_FALSE(Enabled(b));
    EXPECT_FALSE(Tutor->Action("Mnu_Context_Go")->isEnabled());
    EXPECT_TRUE(Tutor->Button("Command_Ph_Syst")->hasFocus());
    EXPECT_FALSE(Tutor->Action("Mnu_Settings")->isEnabled());
    EXPECT_EQ(Text("Label_Hot"), "Choose an item to study");
}

// Every page forward and back: its title, the buttons, the section the help reads and the box it explains with.
TEST_F(TutorWindowTest, MoreAndBackWalkEveryPageWithTheSectionOfThePageShown) {
    OpenTutor();
    Press("Command_Ph_Syst");
    for (int page = 0; page < 4; ++page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(PageTitle(), Titles[page]);
        EXPECT_EQ(P.S.TutorSection, page + 1);
        EXPECT_EQ(Enabled("Command_Back"), page > 0);
        EXPECT_TRUE(Enabled("Command_More"));
        EXPECT_EQ(Shown("Frame_Analog"), page == 3);
        EXPECT_EQ(Shown("Frame_Prop"), page != 3);
        Boxes.Shown.clear();
        Tutor->Action("Mnu_Help")->trigger();
        ASSERT_EQ(Boxes.Shown.size(), 1U);
        const Lab::Explanation expected = LabTest::FakeProgram::Explain(Lab::ViewKind::Tutor, page + 1);
        EXPECT_EQ(Boxes.Shown[0].Text, expected[0].Text);
        if (page < 3) Press("Command_More");
    }
    for (int page = 3; page > 0; --page) {
        Press("Command_Back");
        EXPECT_EQ(PageTitle(), Titles[page - 1]);
        EXPECT_EQ(P.S.TutorSection, page);
    }
    EXPECT_FALSE(Enabled("Command_Back"));
    // More on the last item leads back to the contents.
    Press("Command_Contents");
    Press("Command_Analog");
    Press("Command_More");
    EXPECT_TRUE(Shown("Frame_Contents"));
    EXPECT_EQ(P.S.TutorSection, 0);
}

// The tutorial writes neither its section nor the speed itself: it asks the program's control.
TEST_F(TutorWindowTest, TheSectionAndTheSpeedAreChosenThroughTheControl) {
    OpenTutor();
    P.Control.Sections.clear();
    P.Control.Speeds.clear();
    Press("Command_Damping");
    Press("Command_More");
    Press("Command_Contents");
    EXPECT_EQ(P.Control.Sections, (std::vector<int>{3, 4, 0}));
    EXPECT_EQ(P.S.TutorSection, 0);
    const int speed = P.S.Options.SpeedValue;
    QScrollBar* bar = Tutor->SpeedScroll();
    bar->setValue(bar->value() == bar->minimum() ? bar->maximum() : bar->minimum());
    ASSERT_EQ(P.Control.Speeds.size(), 1U);
    EXPECT_NE(P.Control.Speeds[0], speed);
    EXPECT_EQ(P.S.Options.SpeedValue, P.Control.Speeds[0]);
}

// Coming back to the tutorial keeps the page with its section, so More, Back and Explanation act on what is shown.
TEST_F(TutorWindowTest, ComingBackKeepsThePageAndItsSection) {
    OpenTutor();
    Press("Command_Damping");
    Press("Command_Exit");
    Settle();
    EXPECT_TRUE(Title->isVisible());
    OpenTutor();
    EXPECT_EQ(PageTitle(), Titles[2]);
    EXPECT_EQ(P.S.TutorSection, 3);
    EXPECT_EQ(Caption("Command_Go"), "Go");
    Press("Command_More");
    EXPECT_EQ(PageTitle(), Titles[3]);
}

TEST_F(TutorWindowTest, EveryPageAndSpeedChangeSetTheTimingAndKeepThePeriodStart) {
    P.S.Options.SpeedValue = -9;
    OpenTutor();
    Press("Command_Free");
    EXPECT_EQ(P.M.Timing().FramesPerPeriod, 18 + 54);
    Press("Command_Go");
    RunUntil([&] { return P.M.State().FrameCount == 36; });
    ASSERT_EQ(P.M.State().FrameCount, 36);
    // Halfway through the period at the new speed too.
    Tutor->SpeedScroll()->SetSpeed(0);
    EXPECT_EQ(P.M.Timing().FramesPerPeriod, 18);
    EXPECT_EQ(P.M.State().FrameCount, 9);
    EXPECT_EQ(Tutor->AnimationTimer().Interval(), 5); // 5 - SpeedValue
    const auto periods = P.M.State().PeriodCount;
    RunUntil([&] { return P.M.State().PeriodCount > periods; });
    EXPECT_NEAR(P.M.State().SavedAngle * Core::DegPerRad, -115, 1.0); // a whole period after the start: the start again
}

TEST_F(TutorWindowTest, TheViewMenuShowsTheContentsAndTheViewsGoOnWithThePagesModel) {
    OpenTutor();
    Press("Command_Damping");
    Press("Command_Go");
    RunUntil([&] { return P.M.State().FrameCount > 10; });
    auto* view = Tutor->findChild<QMenu*>("Mnu_View");
    emit view->aboutToShow();
    EXPECT_FALSE(Tutor->TutorRunning());
    EXPECT_TRUE(Shown("Frame_Contents"));
    Tutor->Action("Mnu_Syst")->trigger();
    Settle();
    EXPECT_FALSE(Tutor->isVisible());
    EXPECT_TRUE(P.Windows.Get(Lab::Win::Syst)->isVisible());
    EXPECT_TRUE(P.S.FrictionOn);
    EXPECT_NEAR(P.M.InitAngle() * Core::DegPerRad, 120, 1e-9);
}

// The time plots start from the period start the tutorial restores, without a glide.
TEST_F(TutorWindowTest, TheTimePlotsStartWithoutAGlide) {
    OpenTutor();
    Press("Command_Damping");
    Press("Command_Go");
    RunUntil([&] { return P.M.State().FrameCount > 10; });
    Tutor->Action("Mnu_Plots")->trigger();
    Settle();
    auto* plots = dynamic_cast<Lab::SystView*>(P.Windows.Get(Lab::Win::Plots));
    ASSERT_TRUE(plots != nullptr && plots->isVisible());
    EXPECT_FALSE(plots->Gliding());
    EXPECT_EQ(P.M.State().Angle, P.M.State().SavedAngle);
}

TEST_F(TutorWindowTest, GoTogglesAndTheCloseBoxEndsTheProgram) {
    OpenTutor();
    Press("Command_Ph_Syst");
    EXPECT_EQ(Text("Label_Pos"), "160");
    Press("Command_Go");
    EXPECT_EQ(Caption("Command_Go"), "Pause");
    EXPECT_TRUE(Tutor->TutorRunning());
    Press("Command_Go");
    EXPECT_EQ(Caption("Command_Go"), "Go");
    Tutor->close();
    EXPECT_EQ(Ending.Calls, 1);
}

} // namespace
