#include "Common/Lab/Help/ShowHelp.h"
#include "Common/Lab/View/ViewMenus.h"
#include "Common/Toolkit/Boxes.h"
#include "Common/Toolkit/Desktop.h"
#include "Common/Toolkit/Program.h"
#include "Tests/Lab/FakeProgram.h"

#include <QAction>
#include <QFile>
#include <QMenu>

#include <gtest/gtest.h>

namespace {

struct RecordingDesktop : Toolkit::Desktop {
    QStringList Opened;
    bool OpenDocument(const QString& path) override {
        Opened << path;
        return true;
    }
};

TEST(ShowHelp, AnExplanationShowsAllItsBoxesInTurnWhateverTheAnswers) {
    Toolkit::BoxSeam boxes;
    boxes.Answer(Core::BoxAnswer::Cancel);
    const Lab::Explanation explanation = {
        Lab::MakeBox("Context Explanation", "first", Core::BoxIcon::None, Core::BoxButtons::OkCancel),
        Lab::MakeBox("Context Explanation", "second", Core::BoxIcon::None, Core::BoxButtons::OkCancel)};
    Lab::ShowExplanation(nullptr, explanation);
    ASSERT_EQ(boxes.Shown.size(), 2u);
    EXPECT_EQ(boxes.Shown[0].Text, "first");
    EXPECT_EQ(boxes.Shown[1].Text, "second");
    Lab::ShowExplanation(nullptr, {});
    EXPECT_EQ(boxes.Shown.size(), 2u) << "a page that explains nothing shows no box";
}

TEST(ShowHelp, TheManualOpensByFullPathOnYesOnly) {
    const Lab::HelpTexts& texts = LabTest::FakeProgram::Help();
    const QString path = Toolkit::InProgramFolder(QString::fromStdString(texts.Manual.File));
    const bool existed = QFile::exists(path);
    if (!existed) {
        QFile manual(path);
        ASSERT_TRUE(manual.open(QIODevice::WriteOnly));
    }
    RecordingDesktop desktop;
    Toolkit::DesktopScope scope(desktop);
    Toolkit::BoxSeam boxes;
    boxes.Answer(Core::BoxAnswer::No);
    Lab::OfferManual(nullptr, texts);
    EXPECT_TRUE(desktop.Opened.isEmpty());
    boxes.Answer(Core::BoxAnswer::Yes);
    Lab::OfferManual(nullptr, texts);
    if (!existed) QFile::remove(path);
    EXPECT_EQ(desktop.Opened, QStringList{path});
    ASSERT_EQ(boxes.Shown.size(), 2u);
    EXPECT_EQ(boxes.Shown[0].Title, "Theoretical background");
    EXPECT_EQ(boxes.Shown[0].Buttons, Core::BoxButtons::YesNo);
}

TEST(ShowHelp, AMissingManualIsReportedByItsName) {
    Lab::HelpTexts texts;
    texts.Manual = {"Nowhere", "No_Such_Manual.pdf", 1};
    RecordingDesktop desktop;
    Toolkit::DesktopScope scope(desktop);
    Toolkit::BoxSeam boxes;
    boxes.Answer(Core::BoxAnswer::Yes);
    Lab::OfferManual(nullptr, texts);
    ASSERT_EQ(boxes.Shown.size(), 2u);
    EXPECT_NE(boxes.Shown[1].Text.find("No_Such_Manual.pdf"), std::string::npos);
    EXPECT_TRUE(desktop.Opened.isEmpty());
}

TEST(ShowHelp, AboutShowsTheSimulatorsOwnBox) {
    Toolkit::BoxSeam boxes;
    Lab::ShowAbout(nullptr, LabTest::FakeProgram::Help());
    ASSERT_EQ(boxes.Shown.size(), 1u);
    EXPECT_EQ(boxes.Shown[0].Text, LabTest::FakeProgram::Help().About.Text);
    EXPECT_EQ(boxes.Shown[0].Icon, Core::BoxIcon::Information);
}

// A window that only one simulator has shows a box of that simulator's own beside the shared ones.
TEST(ShowHelp, AHelpItemShowsTheSharedBoxOrOneOfTheSimulatorsOwn) {
    const Core::BoxText own = Lab::MakeBox(Lab::InstructionsTitle, "The meter's own controls.");
    QMenu menu;
    Lab::AddHelpItems(&menu,
                      {{"Mnu_General", "&General Instructions", &Lab::HelpTexts::GeneralInstructions},
                       {"Mnu_Controls", "&On-Screen Controls", nullptr, &own}},
                      LabTest::FakeProgram::Help(), nullptr);
    Toolkit::BoxSeam boxes;
    for (QAction* item : menu.actions()) item->trigger();
    ASSERT_EQ(boxes.Shown.size(), 2u);
    EXPECT_EQ(boxes.Shown[0].Text, LabTest::FakeProgram::Help().GeneralInstructions.Text);
    EXPECT_EQ(boxes.Shown[1].Text, own.Text);
}

} // namespace
