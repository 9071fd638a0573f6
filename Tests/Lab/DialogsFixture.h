// Driving a dialog as a user does: show it in front, type into a box, leave it, press a button or a menu command.
// Boxes are answered and recorded by a seam.
#pragma once

#include "Common/Lab/Windows/WindowSet.h"
#include "Common/Toolkit/Boxes.h"
#include "Common/Toolkit/Form.h"
#include "Tests/Lab/SessionDefaults.h"
#include "Tests/WaitFor.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace DialogsTest {

// A simulator's session and model at their defaults, as its dialogs take them.
template <class Session, class Model>
using SimulatorAtDefaults = LabTest::SessionAndModel<Session, Model>;

// What the dialog's showing hands on to the window it was shown over: St after a change of the model, Op from the
// Options; none when that window learns nothing new.
inline std::optional<Core::FormCode> Reported(const Toolkit::Form& dialog) {
    return Lab::ReasonOf(dialog.Result());
}

inline void Show(QWidget& dialog) {
    dialog.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Asked again while another window's activation may still be on its way.
    EXPECT_TRUE(TestWait::Until([&dialog] {
        if (QApplication::activeWindow() == &dialog) return true;
        dialog.activateWindow();
        return false;
    })) << "in front";
}

template <class Control = QWidget>
Control* Find(QWidget& dialog, const char* name) {
    auto* control = dialog.findChild<Control*>(name);
    EXPECT_NE(control, nullptr) << name;
    return control;
}

// Replaces the text of a box by typing, leaving the focus in the box.
inline void Type(QWidget& dialog, const char* box, const std::string& text) {
    auto* edit = Find<QLineEdit>(dialog, box);
    edit->setFocus(Qt::TabFocusReason);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, QString::fromStdString(text));
}

// Moves the focus on to another control, as Tab does.
inline void Leave(QWidget& dialog, const char* to = "Command_Cancel") {
    Find(dialog, to)->setFocus(Qt::TabFocusReason);
}

inline void Click(QWidget& dialog, const char* button) {
    QTest::mouseClick(Find<QPushButton>(dialog, button), Qt::LeftButton);
}

inline void Menu(QWidget& dialog, const char* item) {
    Find<QAction>(dialog, item)->trigger();
}

inline std::string TextOf(QWidget& dialog, const char* box) {
    return Find<QLineEdit>(dialog, box)->text().toStdString();
}

inline int BarOf(QWidget& dialog, const char* bar) {
    return Find<QScrollBar>(dialog, bar)->value();
}

} // namespace DialogsTest
