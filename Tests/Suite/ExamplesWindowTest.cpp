// The Examples window of the parametric pair, driven in the real programs with the sets in a folder of the test's
// own: choosing and applying examples, editing and saving sets, and nothing lost when a file or a save fails.
#include "Common/Lab/Examples/ExamplesWindow.h"
#include "Common/Core/ModelBasics.h"
#include "Common/Core/NumberLocale.h"
#include "Common/Core/NumberPattern.h"
#include "Common/Lab/Windows/WindowSet.h"
#include "Common/Toolkit/Boxes.h"
#include "Common/Toolkit/FileDialogs.h"
#include "Common/Toolkit/Program.h"
#include "Gorvel/ExampleSet.h"
#include "Gorvel/Program.h"
#include "Lintum/ExampleSet.h"
#include "Lintum/Program.h"
#include "Tests/LocaleScope.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using Kind = Lab::ExamplesWindow::SetKind;
using Core::BoxAnswer;

Core::ExampleRecord Example(const char* name, const char* period, const char* depth, const char* quality,
                            const char* angle, const char* velocity) {
    return {.Name = name,
            .Comment = std::string("About") + name,
            .PeriodText = period,
            .DepthText = depth,
            .QualityText = quality,
            .AngleText = angle,
            .VelocityText = velocity};
}

Core::ExampleSet ThreeExamples() {
    return {.Title = "Test set",
            .Records = {Example(" First", "0.5", "25", "15", "20", "0"),
                        Example(" Second", "1", "20", "10", "-20", "0.5"),
                        Example(" Third", "1.5", "30", "30", "5", "0")}};
}

std::vector<std::string> Names(const Core::ExampleSet& set) {
    std::vector<std::string> names;
    for (const auto& record : set.Records) names.push_back(record.Name);
    return names;
}

// The program with its examples window, in a folder of its own that is the current folder.
template <class Program, const Core::ExampleSetFormat& Format>
struct ExamplesTest : ::testing::Test {
    fs::path Folder = fs::temp_directory_path() / ("vib_examples_" + std::to_string(::getpid()));
    QString Previous = QDir::currentPath();
    Toolkit::BoxSeam Boxes;
    Toolkit::FileDialogSeam Dialogs;
    Toolkit::EndSeam Ending;
    std::unique_ptr<Program> P;
    Lab::ExamplesWindow* W = nullptr;

    ExamplesTest() {
        fs::remove_all(Folder);
        fs::create_directories(Folder);
        QDir::setCurrent(QString::fromStdString(Folder.string()));
        P = std::make_unique<Program>();
    }
    ~ExamplesTest() override {
        P.reset();
        QDir::setCurrent(Previous);
        fs::remove_all(Folder);
        Core::SetDecimalSign('.');
    }

    void Write(const char* file, const Core::ExampleSet& set) {
        ASSERT_FALSE(Core::WriteExampleSetFile(file, set, Format, '.'));
    }
    Core::ExampleSet Read(const std::string& file) const {
        auto reading = Core::ReadExampleSetFile(file, Format, '.');
        EXPECT_TRUE(reading.Set) << reading.Error.Text;
        return reading.Set.value_or(Core::ExampleSet{});
    }
    void Show() {
        P->Windows.Show(Lab::Win::Examples);
        QApplication::processEvents();
        W = dynamic_cast<Lab::ExamplesWindow*>(P->Windows.Get(Lab::Win::Examples));
        ASSERT_NE(W, nullptr);
    }
    std::string LastBox() const { return Boxes.Shown.empty() ? "" : Boxes.Shown.back().Text; }
    // The custom set made from the basic one, with the edit menu enabled.
    void ShowEditable() {
        Write(Gorvel::BasicSetFile, ThreeExamples());
        Show();
        W->ChooseSet(Kind::Custom);
    }
};

constexpr const Core::ExampleSetFormat& GorvelFormat = Gorvel::ExampleFormat;
constexpr const Core::ExampleSetFormat& LintumFormat = Lintum::ExampleFormat;
using GorvelExamples = ExamplesTest<Gorvel::Program, GorvelFormat>;
using LintumExamples = ExamplesTest<Lintum::Program, LintumFormat>;

TEST_F(GorvelExamples, TheFirstSetFoundIsShownAndOkAppliesTheChosenExample) {
    Write(Gorvel::ExtendedSetFile, ThreeExamples());
    Show();
    EXPECT_TRUE(W->isVisible());
    EXPECT_EQ(W->SetLabel()->text(), "Extended Set of Examples");
    EXPECT_TRUE(W->Option(Kind::Extended)->isChecked());
    EXPECT_FALSE(W->EditMenu()->menuAction()->isEnabled());
    EXPECT_EQ(W->List()->count(), 3);
    EXPECT_EQ(W->Comment()->text(), "About First");

    W->Select(1);
    EXPECT_EQ(W->Comment()->text(), "About Second");
    W->Ok();
    EXPECT_FALSE(W->isVisible());
    const Gorvel::Session& s = P->S;
    const Gorvel::Model& m = P->M;
    EXPECT_EQ(s.ExcitationPeriodText, " 1.0");
    EXPECT_EQ(s.DepthText, " 20.0");
    EXPECT_EQ(s.QualityText, " 10.0");
    EXPECT_EQ(s.InitAngleText, " -20.0");
    EXPECT_EQ(s.InitVelocityText, " 0.5");
    EXPECT_DOUBLE_EQ(m.InitAngVelocity(), 0.5 * 1.0);
    EXPECT_EQ(P->Windows.LastFormCode(), Core::FormCode::St);
    EXPECT_EQ(W->ChosenExampleName(), " Second");
}

// Every name shows whole: the list is as wide as the longest names of the shipped sets, and a name wider than a list
// may grow to wraps onto more lines, without a horizontal scroll bar.
TEST_F(GorvelExamples, TheListShowsEachNameWhole) {
    const std::string longest = " Right boundary of the second interval";
    const std::string endless(" A name typed at length" + std::string(12, ' ') +
                              "that goes on and on past any list the screen has room for, word after word");
    Core::ExampleSet set = ThreeExamples();
    set.Records[0].Name = longest;
    set.Records[2].Name = endless;
    Write(Gorvel::BasicSetFile, set);
    Show();
    QListWidget* list = W->List();
    ASSERT_EQ(list->count(), 3);
    const QFontMetrics metrics(list->font());
    const int viewport = list->viewport()->width();
    for (int row = 0; row < 3; ++row) {
        const QRect at = list->visualRect(list->model()->index(row, 0));
        EXPECT_LE(at.right(), viewport) << row;
        const QString name = list->item(row)->text();
        if (row == 2) {
            EXPECT_GT(metrics.horizontalAdvance(name), viewport);
            EXPECT_GE(at.height(), 2 * metrics.lineSpacing()); // wrapped, not cut
        } else {
            EXPECT_LE(metrics.horizontalAdvance(name), at.width()) << name.toStdString();
            EXPECT_LT(at.height(), 2 * metrics.lineSpacing()) << name.toStdString();
        }
    }
    EXPECT_LE(W->width(), 1024);
}

TEST_F(GorvelExamples, AnExampleOutsideTheLimitsChangesNothing) {
    Core::ExampleSet set = ThreeExamples();
    set.Records[0].PeriodText = "0";     // below 0.01
    set.Records[1].DepthText = "100";    // above 80 %
    set.Records[2].QualityText = "oops"; // no number
    Write(Gorvel::BasicSetFile, set);
    Show();
    const std::string period = P->S.ExcitationPeriodText;
    for (int i = 0; i < 3; ++i) {
        W->Select(i);
        W->Ok();
        EXPECT_EQ(LastBox(), "This example data is corrupted!");
        EXPECT_TRUE(W->isVisible());
    }
    EXPECT_EQ(P->S.ExcitationPeriodText, period);
    EXPECT_NE(P->Windows.LastFormCode(), Core::FormCode::St);
}

TEST_F(GorvelExamples, ASetSurvivesCreateEditMoveRemoveSaveAndOpen) {
    ShowEditable();
    EXPECT_EQ(W->SetPath(), Gorvel::CustomSetFile);
    EXPECT_TRUE(W->EditMenu()->menuAction()->isEnabled());

    Boxes.AnswerInput("  My \"own\" example");
    W->CreateExample();
    ASSERT_TRUE(W->EditingComment());
    EXPECT_EQ(W->CommentBox()->textCursor().selectedText(), "Type your Comment to the new Example here:");
    W->CommentBox()->setPlainText("Two lines\nof comment");
    W->Ok();
    EXPECT_FALSE(W->EditingComment());
    ASSERT_EQ(W->Set().Records.size(), 4U);
    const Core::ExampleRecord& made = W->Set().Records[3];
    EXPECT_EQ(made.Name, " My 'own' example");
    EXPECT_EQ(made.Comment, "Two lines\nof comment");
    EXPECT_EQ(" " + made.PeriodText, P->S.ExcitationPeriodText);
    EXPECT_EQ(" " + made.AngleText, P->S.InitAngleText);

    W->Select(0);
    Boxes.AnswerInput("Renamed");
    W->EditNameAndComment();
    W->CommentBox()->setPlainText("New comment");
    W->Ok();
    W->MoveDown(); // Renamed is second now
    W->Select(3);
    W->MoveUp(); // the new example third
    W->Select(0);
    Boxes.Answer(BoxAnswer::Ok);
    W->Remove(); // Second
    EXPECT_EQ(Names(W->Set()), (std::vector<std::string>{" Renamed", " My 'own' example", " Third"}));
    EXPECT_EQ(W->Selected(), 0);
    EXPECT_TRUE(W->Changed());

    Boxes.Answer(BoxAnswer::Yes);     // overwrite
    Boxes.AnswerInput("My \"best\""); // the title
    W->Save();
    EXPECT_FALSE(W->Changed());
    const Core::ExampleSet saved = Read(Gorvel::CustomSetFile);
    EXPECT_EQ(saved.Title, "My 'best'");
    EXPECT_EQ(saved, W->Set());
    EXPECT_EQ(Read(Gorvel::BasicSetFile), ThreeExamples()); // the shipped file untouched

    W->ChooseSet(Kind::Basic);
    EXPECT_EQ(W->List()->count(), 3);
    Dialogs.Answer(std::string(Gorvel::CustomSetFile));
    W->OpenSet();
    EXPECT_EQ(W->Set(), saved);
    EXPECT_TRUE(W->Editable());
}

TEST_F(GorvelExamples, TheCommentGoesToTheExampleWhoseEditBegan) {
    ShowEditable();
    W->Select(1);
    Boxes.AnswerInput(std::nullopt); // the name stays
    W->EditNameAndComment();
    W->CommentBox()->setPlainText("For the second");
    QTest::keyClick(W->CommentBox(), Qt::Key_Tab); // moves on, as from every other box, and types nothing
    W->List()->setCurrentRow(2);                   // a click in the list meanwhile
    W->Ok();
    EXPECT_EQ(W->Set().Records[1].Comment, "For the second");
    EXPECT_EQ(W->Set().Records[2].Comment, "About Third");
    EXPECT_EQ(W->Set().Records[1].Name, " Second");
}

TEST_F(GorvelExamples, CancelOfANewExampleRemovesItWhole) {
    ShowEditable();
    Boxes.AnswerInput("New one");
    W->CreateExample();
    W->Cancel();
    EXPECT_FALSE(W->EditingComment());
    EXPECT_EQ(W->Set().Records.size(), 3U);
    EXPECT_EQ(W->List()->count(), 3);
    EXPECT_EQ(W->Selected(), 2);
    W->Ok();
    EXPECT_EQ(P->S.ExcitationPeriodText, " 1.5");
}

TEST_F(GorvelExamples, RemovingTheLastExampleLeavesAnEmptySetThatSavesAndReadsBack) {
    Write(Gorvel::BasicSetFile, {.Title = "One", .Records = {Example(" Only", "0.5", "20", "10", "10", "0")}});
    Show();
    W->ChooseSet(Kind::Custom);
    Boxes.Answer(BoxAnswer::Ok);
    W->Remove();
    EXPECT_EQ(W->List()->count(), 0);
    EXPECT_EQ(W->Selected(), -1);
    W->MoveUp();
    W->EditNameAndComment();
    W->Ok();
    EXPECT_EQ(LastBox(), "This example data is corrupted!");
    Boxes.Answer(BoxAnswer::Yes);
    W->Save();
    EXPECT_TRUE(Read(Gorvel::CustomSetFile).Records.empty());
    Dialogs.Answer(std::string(Gorvel::CustomSetFile));
    W->OpenSet();
    EXPECT_EQ(W->Selected(), -1);
}

TEST_F(GorvelExamples, AFailedOrRefusedReadKeepsTheSetAndItsPath) {
    ShowEditable();
    Boxes.AnswerInput("Mine");
    W->CreateExample();
    W->Ok();
    const Core::ExampleSet before = W->Set();

    std::ofstream(Folder / "short.dat") << "\"$p\"\r\n\"Short\"\r\n 5 \r\n\" a\"\r\n";
    std::ofstream(Folder / "other.dat") << "\"$s\"\r\n\"Other\"\r\n 0 \r\n";
    Boxes.Answer(BoxAnswer::No); // no save
    Dialogs.Answer(std::string("short.dat"));
    W->OpenSet();
    EXPECT_NE(LastBox().find("short.dat"), std::string::npos);
    Boxes.Answer(BoxAnswer::No);
    Dialogs.Answer(std::string("other.dat")); // refused, then the dialog again, cancelled
    W->OpenSet();
    EXPECT_EQ(LastBox(), "The file <other.dat> is either corrupted or irrelevant.  Choose another file.");
    EXPECT_EQ(Dialogs.Shown.size(), 3U);
    EXPECT_EQ(W->Set(), before);
    EXPECT_EQ(W->SetPath(), Gorvel::CustomSetFile);
    EXPECT_TRUE(W->Changed());
    EXPECT_TRUE(W->isVisible());
}

TEST_F(GorvelExamples, ACancelledOpenLeavesTheBasicSetReadOnly) {
    Write(Gorvel::BasicSetFile, ThreeExamples());
    Show();
    W->OpenSet();
    EXPECT_FALSE(W->Editable());
    EXPECT_FALSE(W->EditMenu()->menuAction()->isEnabled());
    EXPECT_EQ(W->SetPath(), Gorvel::BasicSetFile);
}

TEST_F(GorvelExamples, ASaveThatDidNotHappenKeepsTheEditedSet) {
    ShowEditable();
    Boxes.Answer(BoxAnswer::Ok);
    W->Remove();
    // Save before changing sets: in another file, whose dialog is cancelled, then one that cannot be written.
    Boxes.Answer(BoxAnswer::Yes);
    Boxes.Answer(BoxAnswer::Yes);
    W->ChooseSet(Kind::Basic);
    EXPECT_EQ(W->Set().Records.size(), 2U);
    EXPECT_TRUE(W->Option(Kind::Custom)->isChecked());
    Boxes.Answer(BoxAnswer::Yes);
    Boxes.Answer(BoxAnswer::Yes);
    Dialogs.Answer((Folder / "missing" / "x.dat").string());
    W->ChooseSet(Kind::Extended);
    EXPECT_EQ(W->Set().Records.size(), 2U);
    EXPECT_TRUE(W->Changed());
    EXPECT_EQ(W->SetPath(), Gorvel::CustomSetFile);
    EXPECT_NE(LastBox().find("(Error"), std::string::npos);
}

TEST_F(GorvelExamples, TheEndOfTheProgramOffersToSaveTheEdits) {
    ShowEditable();
    Boxes.Answer(BoxAnswer::Ok);
    W->Remove();
    Boxes.Answer(BoxAnswer::Yes);
    Boxes.Answer(BoxAnswer::No); // overwrite
    Toolkit::EndProgram();
    EXPECT_EQ(Ending.Calls, 1);
    EXPECT_EQ(Read(Gorvel::CustomSetFile).Records.size(), 2U);
}

TEST_F(GorvelExamples, TheCloseBoxAsksAboutUnsavedEditsAndKeepsTheWindow) {
    ShowEditable();
    Boxes.Answer(BoxAnswer::Ok);
    W->Remove();
    Boxes.Answer(BoxAnswer::No);
    W->close();
    EXPECT_TRUE(W->isVisible());
    EXPECT_NE(LastBox().find("Do you want to save the updated set"), std::string::npos);
    W->Cancel();
    EXPECT_FALSE(W->isVisible());
}

TEST_F(GorvelExamples, ASteadyPeriodStartGoesIntoTheNewExampleOnly) {
    ShowEditable();
    Gorvel::Session& s = P->S;
    Gorvel::Model& m = P->M;
    m.MarkSteady();
    m.LookAheadFrom(0.5, 0.25, 0); // the checkpoint of the steady regime
    const std::string angle = s.InitAngleText;
    const double initAngle = m.InitAngle();
    Boxes.Answer(BoxAnswer::Yes);
    Boxes.AnswerInput(std::nullopt); // and the name box cancelled
    W->CreateExample();
    EXPECT_EQ(s.InitAngleText, angle);
    EXPECT_EQ(W->Set().Records.size(), 3U);
    Boxes.Answer(BoxAnswer::Yes);
    Boxes.AnswerInput("Steady");
    W->CreateExample();
    W->Ok();
    EXPECT_EQ(s.InitAngleText, angle);
    EXPECT_EQ(m.InitAngle(), initAngle);
    EXPECT_EQ(W->Set().Records.back().AngleText, Core::Format(0.5 * Core::DegPerRad, "##0.0####"));
    EXPECT_EQ(W->Set().Records.back().VelocityText, Core::Format(0.25 * m.ExcitationFrequency(), "##0.0#####"));
}

TEST_F(LintumExamples, ASteadyPeriodStartBecomesTheModelsInitialConditions) {
    Write(Lintum::CustomSetFile, ThreeExamples());
    Show();
    EXPECT_TRUE(W->Editable());
    Lintum::Session& s = P->S;
    Lintum::Model& m = P->M;
    m.MarkSteady();
    m.LookAheadFrom(0.5, 0.25, 0); // the checkpoint of the steady regime
    const double angle = m.Motion().Angle;
    Boxes.Answer(BoxAnswer::Yes);
    Boxes.AnswerInput("Steady");
    W->CreateExample();
    W->Ok();
    EXPECT_EQ(s.InitAngleText, Core::Format(0.5 * Core::DegPerRad, "##0.0####"));
    EXPECT_NEAR(m.InitAngle(), 0.5, 1e-8);
    EXPECT_NEAR(m.InitAngVelocity(), 0.25, 1e-6);
    EXPECT_EQ(m.Motion().Angle, angle); // the motion goes on
    EXPECT_EQ(W->Set().Records.back().AngleText, s.InitAngleText);
}

TEST_F(LintumExamples, WithoutSetFilesTheWindowHidesOnlyWhenNoSetWasOpened) {
    Boxes.Answer(BoxAnswer::No);
    Show();
    EXPECT_FALSE(W->isVisible());
    EXPECT_EQ(LastBox(), "File lintum1.dat (with the examples data) not found.");

    Write("elsewhere.dat", ThreeExamples());
    Boxes.Shown.clear();
    P->Windows.Show(Lab::Win::Examples); // Load ran already: the activation warns again
    EXPECT_FALSE(W->isVisible());
    Dialogs.Answer(std::string("elsewhere.dat"));
    W->OpenSet();
    P->Windows.Show(Lab::Win::Examples);
    EXPECT_TRUE(W->isVisible());
    EXPECT_EQ(W->List()->count(), 3);
}

TEST_F(LintumExamples, CommaLocaleShowsAndAppliesCommasAndSavesPoints) {
    const LocaleScope comma(LocaleScope::German);
    Write(Lintum::CustomSetFile, ThreeExamples());
    Show();
    EXPECT_EQ(W->Set().Records[0].PeriodText, "0,5");
    Boxes.Answer(BoxAnswer::Ok);
    W->Select(2);
    W->Remove();
    Boxes.Answer(BoxAnswer::Yes);
    W->Save();
    EXPECT_EQ(W->Set().Records[0].PeriodText, "0,5");
    EXPECT_EQ(Read(Lintum::CustomSetFile).Records[0].PeriodText, "0.5");
    W->Ok();
    EXPECT_EQ(P->S.ExcitationPeriodText, " 0,5");
    EXPECT_DOUBLE_EQ(P->M.ExcitationPeriod(), 0.5);
}

TEST_F(LintumExamples, TheViewsExamplesCommandOpensTheWindowWithAutomaticScales) {
    Write(Lintum::BasicSetFile, ThreeExamples());
    P->Windows.Show(Lab::Win::Syst);
    P->S.Options.AutoScale = false;
    P->M.MarkSteady();
    auto* command = P->Windows.Get(Lab::Win::Syst)->findChild<QAction*>("Mnu_Examples");
    ASSERT_TRUE(command && command->isEnabled());
    command->trigger();
    EXPECT_TRUE(P->S.Options.AutoScale);
    EXPECT_FALSE(P->M.SteadyReached());
    EXPECT_TRUE(P->Windows.Get(Lab::Win::Examples)->isVisible());
}

} // namespace
