#include "Common/Toolkit/Controls.h"
#include "Common/Toolkit/Menus.h"
#include "Tests/WaitFor.h"

#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(Controls, ValuesSetFromCodeRunTheHandlerOnlyOnARealChange) {
    QWidget window;
    int bar = 0, check = 0, option = 0, list = 0;
    QScrollBar* speed =
        Toolkit::ScrollBar(&window, "Speed_Scroll", {.Min = -30, .Max = 2, .LargeChange = 4}, [&](int) { ++bar; });
    QCheckBox* thin = Toolkit::CheckBox(&window, "Check_Thin", "Thin lines", [&](bool) { ++check; });
    QRadioButton* dark = Toolkit::OptionButton(&window, "Option_Dark", "Dark", [&] { ++option; });
    Toolkit::OptionButton(&window, "Option_White", "White");
    QListWidget* energies = Toolkit::ListBox(&window, "List_Energy", [&](int) { ++list; });
    energies->addItems({"0.5", "1.0"});
    list = 0;

    speed->setValue(-10);
    speed->setValue(-10);
    speed->setValue(50); // clamped to the maximum: a change
    speed->setValue(2);  // the same maximum again: none
    thin->setChecked(true);
    thin->setChecked(true);
    dark->setChecked(true);
    dark->setChecked(true);
    energies->setCurrentRow(1);
    energies->setCurrentRow(1);
    EXPECT_EQ(bar, 2);
    EXPECT_EQ(check, 1);
    EXPECT_EQ(option, 1);
    EXPECT_EQ(list, 1);
    EXPECT_EQ(speed->objectName(), "Speed_Scroll");
    EXPECT_EQ(speed->pageStep(), 4);
}

TEST(Controls, AKeyFilterDropsOrReplacesTypedCharacters) {
    QLineEdit* box = Toolkit::TextBox(nullptr, "Text_N1");
    Toolkit::OnKeyPress(box, [](char32_t key) -> char32_t {
        if (key == ',') return '.';
        return (key >= '0' && key <= '9') || key == '.' || key == 8 ? key : 0;
    });
    QTest::keyClicks(box, "1a2,5");
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), "12.");
    delete box;
}

// Cut, paste, undo and the deletions of words and lines change the text without typing: the key filter sees them as
// the control character of their Ctrl key, and one it refuses leaves the text as it was. Select all and copy change
// nothing and pass without it.
TEST(Controls, AKeyFilterSeesTheKeysThatEditWithoutTyping) {
    QApplication::clipboard()->setText("abc");
    struct Case {
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        char32_t Seen; // 0: the filter is not asked
        const char* Text;
    } const cases[] = {
        {Qt::Key_X, Qt::ControlModifier, 24, "12"},       {Qt::Key_Delete, Qt::ShiftModifier, 24, "12"},
        {Qt::Key_V, Qt::ControlModifier, 22, "12"},       {Qt::Key_Insert, Qt::ShiftModifier, 22, "12"},
        {Qt::Key_Z, Qt::ControlModifier, 26, "12"},       {Qt::Key_Backspace, Qt::ControlModifier, 127, "12"},
        {Qt::Key_Delete, Qt::ControlModifier, 127, "12"}, {Qt::Key_A, Qt::ControlModifier, 0, "12"},
        {Qt::Key_C, Qt::ControlModifier, 0, "12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << QKeySequence(c.Key | c.Modifiers).toString().toStdString());
        QLineEdit* box = Toolkit::TextBox(nullptr, "Text_N1", "12");
        char32_t seen = 0;
        Toolkit::OnKeyPress(box, [&](char32_t key) -> char32_t {
            seen = key;
            return key >= '0' && key <= '9' ? key : 0;
        });
        box->selectAll();
        if (c.Key == Qt::Key_Delete && c.Modifiers == Qt::ControlModifier) box->home(false);
        QTest::keyClick(box, c.Key, c.Modifiers);
        EXPECT_EQ(seen, c.Seen);
        EXPECT_EQ(box->text(), c.Text);
        delete box;
    }
}

TEST(Controls, TabLeavesABoxWhateverItsKeyFilterRefuses) {
    QWidget window;
    int seen = 0;
    QLineEdit* first = Toolkit::TextBox(&window, "Text_Energy");
    QLineEdit* second = Toolkit::TextBox(&window, "Text_Begin");
    Toolkit::OnKeyPress(first, [&](char32_t) -> char32_t {
        ++seen;
        return 0;
    });
    window.show();
    first->setFocus();
    ASSERT_TRUE(TestWait::Until([first] { return first->hasFocus(); }));
    QTest::keyClick(first, Qt::Key_Tab);
    EXPECT_EQ(seen, 0);
    EXPECT_TRUE(second->hasFocus());
    QTest::keyClick(second, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(first->hasFocus());
}

TEST(Controls, ContextMenuOpensOnReleaseOfTheRightButton) {
    QWidget window;
    window.resize(100, 100);
    QMenu* menu = Toolkit::PopupMenu(&window, "Context Menu");
    Toolkit::AddItem(menu, "Mnu_Start", "Start / Pause", [] {});
    Toolkit::OnContextMenu(&window, menu);
    window.show();
    QTest::mousePress(&window, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_FALSE(menu->isVisible());
    QTest::mouseRelease(&window, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_TRUE(menu->isVisible());
    menu->close();
}

} // namespace
