#include "Common/Toolkit/Desktop.h"
#include "Common/Toolkit/Boxes.h"
#include "Common/Toolkit/Program.h"

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

struct RecordingDesktop : Toolkit::Desktop {
    QStringList Opened;
    bool Opens = true;
    bool OpenDocument(const QString& path) override {
        Opened << path;
        return Opens;
    }
};

TEST(Desktop, StartsOnlyAProgramFileThatIsThere) {
    QTemporaryDir folder;
    const QString missing = folder.filePath("torsion.exe");
    EXPECT_FALSE(Toolkit::TheDesktop().StartProgram(missing));
    QFile plain(missing);
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write("not a program");
    plain.close();
    EXPECT_FALSE(Toolkit::TheDesktop().StartProgram(missing)) << "a file that is not executable";
}

TEST(Desktop, AManualIsOpenedByFullPathAndAMissingOneIsReportedByName) {
    RecordingDesktop desktop;
    Toolkit::DesktopScope scope(desktop);
    Toolkit::BoxSeam boxes;
    Toolkit::OpenManual(nullptr, "No_Such_Manual.pdf", "Oscillations");
    ASSERT_EQ(boxes.Shown.size(), 1u);
    EXPECT_EQ(boxes.Shown[0].Title, "Oscillations");
    EXPECT_NE(boxes.Shown[0].Text.find(Toolkit::InProgramFolder("No_Such_Manual.pdf").toStdString()),
              std::string::npos);
    EXPECT_TRUE(desktop.Opened.isEmpty());

    const QString path = Toolkit::InProgramFolder("Desktop_Test_Manual.pdf");
    QFile manual(path);
    ASSERT_TRUE(manual.open(QIODevice::WriteOnly));
    manual.close();
    Toolkit::OpenManual(nullptr, "Desktop_Test_Manual.pdf", "Oscillations");
    desktop.Opens = false;
    Toolkit::OpenManual(nullptr, "Desktop_Test_Manual.pdf", "Oscillations");
    QFile::remove(path);
    EXPECT_EQ(desktop.Opened, QStringList({path, path}));
    ASSERT_EQ(boxes.Shown.size(), 2u) << "nothing could open the second time";
    EXPECT_NE(boxes.Shown[1].Text.find("Desktop_Test_Manual.pdf"), std::string::npos);
}

TEST(Boxes, ARealBoxClosedByEscAnswersWithItsCancellingButton) {
    struct Case {
        Core::BoxButtons Buttons;
        Core::BoxAnswer Answer;
    } cases[] = {{Core::BoxButtons::YesNo, Core::BoxAnswer::No},
                 {Core::BoxButtons::OkCancel, Core::BoxAnswer::Cancel},
                 {Core::BoxButtons::Ok, Core::BoxAnswer::Ok}};
    for (const Case& c : cases) {
        QTimer::singleShot(0, [] {
            if (QWidget* box = QApplication::activeModalWidget()) QTest::keyClick(box, Qt::Key_Escape);
        });
        EXPECT_EQ(Toolkit::ShowBox(nullptr, {"Print Job", "Again?", Core::BoxIcon::Question, c.Buttons}), c.Answer);
    }
    QTimer::singleShot(0, [] {
        if (QWidget* box = QApplication::activeModalWidget()) QTest::keyClick(box, Qt::Key_Escape);
    });
    EXPECT_EQ(Toolkit::InputBox(nullptr, "File name:", "Print Job", "daru.dat"), std::nullopt);
}

// An input box is wide enough for its title bar to show the whole title beside the window manager's icon and
// buttons, however short its prompt.
TEST(Boxes, AnInputBoxIsWideEnoughForItsTitle) {
    const std::string title = "Write Data to ASCII file";
    QFont bold = QApplication::font();
    bold.setBold(true);
    const int text = QFontMetrics(bold).horizontalAdvance(QString::fromStdString(title));
    int width = 0;
    QTimer::singleShot(0, [&width] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            width = box->width();
            QTest::keyClick(box, Qt::Key_Escape);
        }
    });
    EXPECT_EQ(Toolkit::InputBox(nullptr, "Name:", title, "force.dat"), std::nullopt);
    EXPECT_GE(width, text + 2 * 4 * 16); // an icon and three buttons of 16 px on either side at the least
}

TEST(Boxes, TheSeamRecordsBoxesAndGivesTheQueuedAnswers) {
    Toolkit::BoxSeam boxes;
    boxes.Answer(Core::BoxAnswer::No);
    boxes.AnswerInput(std::nullopt);
    EXPECT_EQ(Toolkit::ShowBox(nullptr, {"Example", "Open?", Core::BoxIcon::None, Core::BoxButtons::YesNo}),
              Core::BoxAnswer::No);
    EXPECT_EQ(Toolkit::ShowBox(nullptr, {"Example", "Open?", Core::BoxIcon::None, Core::BoxButtons::YesNo}),
              Core::BoxAnswer::Yes);
    EXPECT_EQ(Toolkit::InputBox(nullptr, "Name:", "Data", "daru.dat"), std::nullopt);
    EXPECT_EQ(Toolkit::InputBox(nullptr, "Name:", "Data", "daru.dat"), "daru.dat");
    EXPECT_EQ(boxes.Shown.size(), 2u);
    ASSERT_EQ(boxes.Inputs.size(), 2u);
    EXPECT_EQ(boxes.Inputs[0].Default, "daru.dat");
}

} // namespace
