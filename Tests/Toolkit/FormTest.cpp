#include "Common/Toolkit/Form.h"
#include "Common/Toolkit/Boxes.h"
#include "Common/Toolkit/Controls.h"
#include "Common/Toolkit/Menus.h"
#include "Tests/WaitFor.h"

#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Log;

class Window : public Toolkit::Form {
public:
    explicit Window(const char* name)
        : Form(name)
        , Name(name) {
        auto* client = new QWidget(this);
        auto* column = new QVBoxLayout(client);
        Text = Toolkit::TextBox(client, "Text_A");
        Go = Toolkit::Button(client, "Command_Go", "Go", [this] { Note("Click"); });
        column->addWidget(Text);
        column->addWidget(Go);
        setCentralWidget(client);
        Toolkit::OnLostFocus(Text, [this] { Note("LostFocus"); });
    }
    void Note(const std::string& what) { Log.push_back(Name + "." + what); }

    QLineEdit* Text;
    QPushButton* Go;

protected:
    void Load() override { Note("Load"); }
    void Activate() override { Note("Activate"); }
    void Deactivate() override { Note("Deactivate"); }
    void CloseBox() override { Note("CloseBox"); }

private:
    std::string Name;
};

// Makes the window the active one, as a click on it would.
void BringToFront(QWidget& window) {
    window.activateWindow();
    ASSERT_TRUE(TestWait::Until([&] { return QApplication::activeWindow() == &window; }));
}

struct FormTest : ::testing::Test {
    void SetUp() override { Log.clear(); }
};

TEST_F(FormTest, LoadComesOnceBeforeTheFirstActivate) {
    Window a("A");
    a.show();
    BringToFront(a);
    a.hide();
    a.show();
    EXPECT_EQ(Log, (std::vector<std::string>{"A.Load", "A.Activate", "A.Activate"}));
}

TEST_F(FormTest, ActivateComesBackFromAnotherWindowButNotFromABoxOrAnotherProgram) {
    Window a("A"), b("B");
    a.show();
    BringToFront(a);
    Log.clear();

    // A real message box, closed by Enter as soon as it shows.
    QTimer::singleShot(0, [] {
        if (QWidget* box = QApplication::activeModalWidget()) QTest::keyClick(box, Qt::Key_Return);
    });
    Toolkit::ShowBox(&a, {"Warning!", "Look", Core::BoxIcon::Exclamation, Core::BoxButtons::Ok});
    BringToFront(a);
    // Another application's window stands for a switch away and back.
    QWidget other;
    other.show();
    BringToFront(other);
    BringToFront(a);
    EXPECT_TRUE(Log.empty()) << Log.front();

    b.show();
    BringToFront(b);
    BringToFront(a);
    EXPECT_EQ(Log, (std::vector<std::string>{"B.Load", "A.Deactivate", "B.Activate", "B.Deactivate", "A.Activate"}));
}

TEST_F(FormTest, CloseBoxIsTheWindowsOwnAndEscClosesNothing) {
    Window a("A");
    a.show();
    BringToFront(a);
    Log.clear();
    a.close();
    QTest::keyClick(a.Go, Qt::Key_Escape);
    EXPECT_TRUE(a.isVisible());
    EXPECT_EQ(Log, (std::vector<std::string>{"A.CloseBox"}));
}

TEST_F(FormTest, LostFocusRunsOnceBeforeTheClickAndNotForMenusOrOtherWindows) {
    Window a("A");
    a.show();
    BringToFront(a);
    a.Text->setFocus();
    Log.clear();

    QMenu menu(&a);
    menu.addAction("Item");
    menu.popup(a.mapToGlobal(QPoint(5, 5)));
    QApplication::processEvents();
    menu.close();
    QWidget other;
    other.show();
    BringToFront(other);
    BringToFront(a);
    ASSERT_TRUE(a.Text->hasFocus());
    EXPECT_TRUE(Log.empty()) << Log.front();

    QTest::mouseClick(a.Go, Qt::LeftButton);
    EXPECT_EQ(Log, (std::vector<std::string>{"A.LostFocus", "A.Click"}));
}

TEST_F(FormTest, EnterPressesNoButtonAndSpacePressesTheFocusedOne) {
    Window a("A");
    a.show();
    BringToFront(a);
    a.Go->setFocus();
    Log.clear();
    QTest::keyClick(a.Go, Qt::Key_Return);
    QTest::keyClick(a.Text, Qt::Key_Enter);
    EXPECT_TRUE(Log.empty());
    QTest::keyClick(a.Go, Qt::Key_Space);
    EXPECT_EQ(Log, (std::vector<std::string>{"A.Click"}));
}

TEST_F(FormTest, AnAccessKeyThatTheMenuBarSharesPressesTheButton) {
    Window a("A");
    a.Go->setText("&Go");
    Toolkit::AddCommand(a.menuBar(), "Menu_Go", "&Go", [&] { a.Note("Menu"); });
    a.show();
    BringToFront(a);
    a.Go->setFocus();
    Log.clear();
    QTest::keyClick(&a, Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(Log, (std::vector<std::string>{"A.Click"}));
}

// A dialog that the program keeps and shows modally again and again: each showing is like the first, the dialog in
// front with the focus where its Activate put it, and the window it was shown over active again afterwards.
class Dialog : public Window {
public:
    Dialog()
        : Window("D") {}

protected:
    void Activate() override {
        Window::Activate();
        Go->setFocus();
    }
};

TEST_F(FormTest, AModalDialogShownAgainStartsFromItsFirstControl) {
    Window owner("A"), dialog("D");
    owner.show();
    BringToFront(owner);
    for (int showing = 0; showing < 2; ++showing) {
        QWidget* focused = nullptr;
        QTimer::singleShot(0, [&] {
            TestWait::Until([&] { return QApplication::focusWidget() == dialog.Text; });
            focused = QApplication::focusWidget();
            dialog.Go->setFocus(); // where the user left it
            dialog.hide();
        });
        dialog.ShowModal();
        EXPECT_EQ(focused, dialog.Text) << "showing " << showing;
    }
}

// A dialog that answers its caller when told to.
class Answering : public Window {
public:
    Answering()
        : Window("D") {}
    void Answer(int result) { SetResult(result); }
};

TEST_F(FormTest, AModalDialogsCallerHearsItsResultAsItIsSetAndEachShowingStartsWithout) {
    Window owner("A");
    Answering dialog;
    owner.show();
    BringToFront(owner);
    for (int answer : {7, 0}) {
        Log.clear();
        std::vector<std::string> whileOpen;
        QTimer::singleShot(0, [&] {
            TestWait::Until([&] { return QApplication::activeWindow() == &dialog; });
            if (answer != 0) dialog.Answer(answer);
            whileOpen = Log;
            dialog.hide();
        });
        dialog.ShowModal([](int result) { Log.push_back("heard " + std::to_string(result)); });
        ASSERT_TRUE(TestWait::Until([&] { return QApplication::activeWindow() == &owner; })) << answer;
        EXPECT_EQ(dialog.Result(), answer);
        std::vector<std::string> expected{"A.Deactivate", "D.Activate", "D.Deactivate", "A.Activate"};
        if (answer != 0) expected.insert(expected.begin() + 2, "heard 7");
        if (answer == 7) expected.insert(expected.begin(), "D.Load");
        EXPECT_EQ(Log, expected) << answer;
        // Heard at once, while the dialog was still open.
        EXPECT_EQ(whileOpen, std::vector<std::string>(expected.begin(), expected.end() - 2)) << answer;
    }
}

TEST_F(FormTest, AModalDialogShownAgainIsActivatedAndTakesTheFocusEachTime) {
    Window owner("A");
    Dialog dialog;
    owner.show();
    BringToFront(owner);
    for (int showing = 0; showing < 3; ++showing) {
        Log.clear();
        QWidget* active = nullptr;
        QWidget* focused = nullptr;
        QTimer::singleShot(0, [&] {
            TestWait::Until([&] { return QApplication::activeWindow() == &dialog; });
            active = QApplication::activeWindow();
            focused = QApplication::focusWidget();
            QTest::keyClick(dialog.Go, Qt::Key_Space);
            dialog.hide();
        });
        dialog.ShowModal();
        ASSERT_TRUE(TestWait::Until([&] { return QApplication::activeWindow() == &owner; })) << "showing " << showing;
        EXPECT_EQ(active, &dialog) << "showing " << showing;
        EXPECT_EQ(focused, dialog.Go) << "showing " << showing;
        std::vector<std::string> expected{"A.Deactivate", "D.Activate", "D.Click", "D.Deactivate", "A.Activate"};
        if (showing == 0) expected.insert(expected.begin(), "D.Load");
        EXPECT_EQ(Log, expected) << "showing " << showing;
        EXPECT_EQ(QApplication::activeWindow(), &owner);
        EXPECT_EQ(Toolkit::Form::ActiveForm(), &owner);
    }
}

} // namespace
