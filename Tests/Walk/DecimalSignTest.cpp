// Under a desktop that writes decimals with a comma, every box of every window that takes a decimal number enters a
// typed point as the comma and refuses a second sign of either kind; the boxes of whole numbers take neither.
#include "Tests/Walk/Walker.h"

#include "Tests/LocaleScope.h"
#include "Tests/Walk/ProgramFolder.h"

#include "Common/Toolkit/Desktop.h"
#include "Common/Toolkit/FileDialogs.h"
#include "Common/Toolkit/Form.h"
#include "Common/Toolkit/Printer.h"
#include "Dry/Program.h"
#include "Force/Program.h"
#include "Gorvel/Program.h"
#include "Lintum/Program.h"
#include "Pendulum/Program.h"
#include "Square/Program.h"
#include "Torsion/Program.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <set>
#include <string>

#include <gtest/gtest.h>

namespace {

// The boxes that take a count: periods, skips, a start period.
const std::set<QString> WholeNumberBoxes{"Text_Scal", "Text_Begin", "Text_N1", "Skip"};

// Types into a box as the student does: all selected and erased, then the keys.
QString TypedInto(QLineEdit* box, const QString& keys) {
    box->setFocus(Qt::TabFocusReason);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, keys);
    return box->text().trimmed();
}

class TypedPoint : public ::testing::TestWithParam<std::pair<const char*, Walk::ProgramMaker>> {};

TEST_P(TypedPoint, IsTheCommaOfTheLocaleInEveryDecimalBox) {
    const LocaleScope german(LocaleScope::German);
    const Walk::ProgramFolderScope folder;
    Toolkit::FileDialogSeam files;
    QTemporaryDir sheets;
    Toolkit::PrinterSeam printing(sheets.filePath("page.pdf").toStdString());
    struct QuietDesktop : Toolkit::Desktop {
        bool StartProgram(const QString&) override { return true; }
        bool OpenDocument(const QString&) override { return true; }
    } quiet;
    Toolkit::DesktopScope desktopInForce{quiet};
    const auto run = GetParam().second();
    Lab::WindowSet& windows = run->Windows();
    windows.Show(Lab::Win::Title);
    int decimalBoxes = 0;
    for (Lab::WindowId id : windows.Names()) {
        const std::string name = id.Text();
        Toolkit::Form* window = windows.Get(id);
        ASSERT_NE(window, nullptr) << name;
        window->show();
        // The boxes that a choice enables: the custom scales, and the quality where friction starts switched off.
        if (name == "Options") window->findChild<QRadioButton*>("Option_Custom")->click();
        if (auto* friction = window->findChild<QCheckBox*>("Check3D1"); friction && !friction->isChecked())
            friction->click();
        for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
            if (!box->isVisible() || !box->isEnabled() || box->isReadOnly() || box->objectName().isEmpty()) continue;
            const std::string what = std::string(GetParam().first) + " " + name + " " + box->objectName().toStdString();
            if (WholeNumberBoxes.count(box->objectName())) {
                for (const QString keys : {"1.5", "2,5"}) {
                    const QString text = TypedInto(box, keys);
                    EXPECT_FALSE(text.contains('.') || text.contains(',')) << what << ": " << text.toStdString();
                }
                continue;
            }
            ++decimalBoxes;
            EXPECT_EQ(TypedInto(box, "1.5"), "1,5") << what;
            EXPECT_EQ(TypedInto(box, "1.5.,2"), "1,52") << what << ": a second sign of either kind";
            EXPECT_EQ(TypedInto(box, "2,5"), "2,5") << what;
        }
        if (name != "Title") window->hide();
    }
    EXPECT_GE(decimalBoxes, 3 + 2 + 3) << "Settings, Options and the print window's sizes at least";
}

INSTANTIATE_TEST_SUITE_P(Simulators, TypedPoint,
                         ::testing::Values(std::pair{"torsion", Walk::MakerOf<Torsion::Program>()},
                                           std::pair{"dry", Walk::MakerOf<Dry::Program>()},
                                           std::pair{"force", Walk::MakerOf<Force::Program>()},
                                           std::pair{"square", Walk::MakerOf<Square::Program>()},
                                           std::pair{"gorvel", Walk::MakerOf<Gorvel::Program>()},
                                           std::pair{"lintumo", Walk::MakerOf<Lintum::Program>()},
                                           std::pair{"pendulum", Walk::MakerOf<Pendulum::Program>()}),
                         [](const auto& info) { return std::string(info.param.first); });

} // namespace
