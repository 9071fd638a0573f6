// A simulator's tutorial driven in process: the start window shown and the tutorial opened by its button, with the
// test's clock and box answers.
#pragma once

#include "Tests/Lab/ViewHarness.h"

#include "Common/Lab/Tutor/TutorWindow.h"

#include "Common/Core/NumberLocale.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <string>

namespace LabTest {

template <class Program>
struct TutorHarness : ViewHarness<Program> {
    using Base = ViewHarness<Program>;
    Lab::TutorWindow* Tutor = nullptr;

    void OpenTutor() {
        if (Base::Title == nullptr) Base::ShowTitle();
        QTest::mouseClick(Base::Title->template findChild<QPushButton*>("Command_Tutorial"), Qt::LeftButton);
        Base::Settle();
        Tutor = dynamic_cast<Lab::TutorWindow*>(Base::P.Windows.Get(Lab::Win::Tutor));
        ASSERT_NE(Tutor, nullptr);
        ASSERT_TRUE(Tutor->isVisible());
    }
    void FinishGlide() {
        for (int ms = 0; ms < 1100 && Tutor->Gliding(); ++ms) Base::Clock.Advance(1);
    }
    void Press(const char* button) {
        QTest::mouseClick(Tutor->Button(button), Qt::LeftButton);
        FinishGlide();
    }
    bool Enabled(const char* button) const { return Tutor->Button(button)->isEnabled(); }
    std::string Caption(const char* button) const { return Tutor->Button(button)->text().toStdString(); }
    std::string Text(const char* label) const { return Tutor->Find(label)->text().toStdString(); }
    std::string PageTitle() const { return Tutor->template findChild<QGroupBox*>("Frame_Text")->title().toStdString(); }
    bool Shown(const char* frame) const { return Tutor->template findChild<QWidget*>(frame)->isVisible(); }
    // The curves page's Q box: `typed` (its points in the locale's decimal sign) typed into the emptied box, which
    // the user then leaves for the option beside it. What the box shows then (trimmed, with the point), and whether
    // the focus came back to it.
    struct LeftBox {
        std::string Shown;
        bool FocusBack;
    };
    LeftBox TypeIntoQBoxAndLeave(std::string typed) {
        std::ranges::replace(typed, '.', Core::DecimalSign());
        auto* box = Tutor->template findChild<QLineEdit*>("Text_Q");
        box->setFocus(Qt::MouseFocusReason);
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, QString::fromStdString(typed));
        Tutor->template findChild<QRadioButton*>("Option_DrawOver")->setFocus(Qt::TabFocusReason);
        Base::Settle();
        std::string shown = box->text().trimmed().toStdString();
        std::ranges::replace(shown, Core::DecimalSign(), '.');
        return {shown, QApplication::focusWidget() == box};
    }
    // Runs the page's motion until `done` holds; false when it did not within `limitMs`.
    bool RunUntil(const std::function<bool()>& done, int limitMs = 200000) {
        for (int ms = 0; ms < limitMs; ++ms) {
            if (done()) return true;
            Base::Clock.Advance(1);
        }
        return done();
    }
};

} // namespace LabTest
