// A simulator's program driven in process: the test's clock and box answers, the start window shown, and its
// physical-system view opened by a click as a user would.
#pragma once

#include "Common/Lab/Title/TitleWindow.h"
#include "Common/Lab/View/SystView.h"
#include "Common/Toolkit/Boxes.h"
#include "Common/Toolkit/Clock.h"
#include "Common/Toolkit/Picture.h"
#include "Common/Toolkit/Program.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>

namespace LabTest {

template <class Program>
struct ViewHarness : ::testing::Test {
    Toolkit::ManualClock Clock;
    Toolkit::ClockScope ClockInForce{Clock};
    Toolkit::BoxSeam Boxes;
    Toolkit::EndSeam Ending;
    Program P;
    Lab::TitleWindow* Title = nullptr;
    Lab::SystView* Syst = nullptr;

    static void Settle() { QApplication::processEvents(); }

    void ShowTitle() {
        P.Windows.Show(Lab::Win::Title);
        Settle();
        Title = dynamic_cast<Lab::TitleWindow*>(P.Windows.Get(Lab::Win::Title));
    }

    // From the start window, by its button; the glide is let run to its end.
    void OpenSyst() { OpenView("Command_System", Lab::Win::Syst); }
    // Any view built on the physical-system view, by the start window's button that opens it.
    void OpenView(const char* button, Lab::WindowId name) {
        if (Title == nullptr) ShowTitle();
        QTest::mouseClick(Title->findChild<QPushButton*>(button), Qt::LeftButton);
        Settle();
        Syst = dynamic_cast<Lab::SystView*>(P.Windows.Get(name));
        ASSERT_NE(Syst, nullptr);
        ASSERT_TRUE(Syst->isVisible());
        FinishGlide();
    }

    void FinishGlide() {
        for (int ms = 0; ms < 1100 && Syst->Gliding(); ++ms) Clock.Advance(1);
    }

    std::string Text(const char* label) const { return Syst->Find(label)->text().toStdString(); }
    // Whether the view's dial shows a magenta mark (the largest deflection) in the direction `angle`.
    bool MagentaAt(double angle) {
        const Toolkit::Picture& pic = Syst->Picture().Picture();
        const Lab::DeviceRadii& r = Syst->Picture().Radii();
        const double radius = (r.Rotor + r.DialOuter) / 2.0;
        const QPointF at =
            const_cast<Toolkit::Picture&>(pic).Image().ToPixel(radius * std::sin(angle), radius * std::cos(angle));
        const qreal ratio = pic.devicePixelRatioF();
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy) {
                const QColor c = pic.PixelAt(int(at.x() / ratio) + dx, int(at.y() / ratio) + dy);
                if (c.red() > 180 && c.green() < 100 && c.blue() > 180) return true;
            }
        return false;
    }
    void Click(const char* button) { QTest::mouseClick(Syst->Button(button), Qt::LeftButton); }
    std::string Caption(const char* button) const { return Syst->Button(button)->text().toStdString(); }

    // Moves the clock on, a millisecond at a time, until `done` holds; false when it did not within `limitMs`.
    bool RunUntil(const std::function<bool()>& done, int limitMs = 60000) {
        for (int ms = 0; ms < limitMs; ++ms) {
            if (done()) return true;
            Clock.Advance(1);
        }
        return done();
    }
    // Types into the skip box with the caret at the start and returns what the box then shows.
    std::string TypeSkipAtStart(const char* keys) {
        QLineEdit* box = Syst->Skipping().Box();
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Home);
        QTest::keyClicks(box, keys);
        return box->text().toStdString();
    }

    // The object names that more than one control of the view carries.
    std::set<std::string> RepeatedNames() const {
        std::set<std::string> seen, repeated;
        for (const QWidget* w : Syst->findChildren<QWidget*>()) {
            const std::string name = w->objectName().toStdString();
            if (!name.empty() && !name.starts_with("qt_") && !seen.insert(name).second) repeated.insert(name);
        }
        return repeated;
    }

    // Runs until the label shows something other than it does now, and returns that.
    std::string NextText(const char* label) {
        const std::string before = Text(label);
        RunUntil([&] { return Text(label) != before; });
        return Text(label);
    }
};

} // namespace LabTest
