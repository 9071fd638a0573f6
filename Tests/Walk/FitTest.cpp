// Every window of every simulator fits a 1024 x 768 screen with its title bar and frame.
#include "Tests/Walk/Walker.h"

#include "Common/Toolkit/Boxes.h"
#include "Common/Toolkit/Clock.h"
#include "Common/Toolkit/Desktop.h"
#include "Common/Toolkit/FileDialogs.h"
#include "Common/Toolkit/Form.h"
#include "Common/Toolkit/Printer.h"
#include "Common/Toolkit/Program.h"
#include "Common/Toolkit/Sizes.h"
#include "Dry/Program.h"
#include "Force/Program.h"
#include "Gorvel/Program.h"
#include "Lintum/Program.h"
#include "Pendulum/Program.h"
#include "Square/Program.h"
#include "Torsion/Program.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <functional>
#include <map>

#include <gtest/gtest.h>

namespace {

constexpr int MostWidth = Toolkit::SmallScreenClient.width();
constexpr int MostHeight = Toolkit::SmallScreenClient.height();

// Opens every window of a simulator in turn, each as the program would show it, and hands it to `look`.
void ForEachWindow(const Walk::ProgramMaker& make, const std::function<void(const std::string&, QWidget&)>& look) {
    // Some windows read their data files from the current folder, as the shipped programs do from theirs.
    const QString before = QDir::currentPath();
    QDir::setCurrent(VIB_PROGRAM_FOLDER);
    {
        // No box, dialog, printer, clock or program outside the test takes part.
        Toolkit::ManualClock clock;
        Toolkit::ClockScope clockInForce{clock};
        Toolkit::BoxSeam boxes;
        Toolkit::FileDialogSeam files;
        QTemporaryDir folder;
        Toolkit::PrinterSeam printing(folder.filePath("page.pdf").toStdString());
        struct QuietDesktop : Toolkit::Desktop {
            bool StartProgram(const QString&) override { return true; }
            bool OpenDocument(const QString&) override { return true; }
        } quiet;
        Toolkit::DesktopScope desktopInForce{quiet};
        Toolkit::EndSeam ending;
        const auto run = make();
        Lab::WindowSet& windows = run->Windows();
        windows.Show("Title");
        for (const std::string& name : windows.Names()) {
            Toolkit::Form* window = windows.Get(name);
            ASSERT_NE(window, nullptr) << name;
            window->show();
            QApplication::processEvents();
            look(name, *window);
            if (name != "Title") window->hide();
            QApplication::processEvents();
        }
    }
    QDir::setCurrent(before);
}

class WindowsFit : public ::testing::TestWithParam<std::pair<const char*, Walk::ProgramMaker>> {};

TEST_P(WindowsFit, OnASmallScreen) {
    ForEachWindow(GetParam().second, [](const std::string& name, QWidget& window) {
        EXPECT_LE(window.width(), MostWidth) << GetParam().first << " " << name;
        EXPECT_LE(window.height(), MostHeight) << GetParam().first << " " << name;
    });
}

// A control is found by its name (by the program itself, its tests and anyone driving it), so no name may stand
// twice in one window.
TEST_P(WindowsFit, NamesEachControlOnce) {
    ForEachWindow(GetParam().second, [](const std::string& name, QWidget& window) {
        std::map<QString, int> count;
        for (const QWidget* w : window.findChildren<QWidget*>())
            if (!w->objectName().isEmpty() && !w->objectName().startsWith("qt_")) ++count[w->objectName()];
        for (const auto& [control, n] : count)
            EXPECT_EQ(n, 1) << GetParam().first << " " << name << ": " << control.toStdString();
    });
}

INSTANTIATE_TEST_SUITE_P(Simulators, WindowsFit,
                         ::testing::Values(std::pair{"torsion", Walk::MakerOf<Torsion::Program>()},
                                           std::pair{"dry", Walk::MakerOf<Dry::Program>()},
                                           std::pair{"force", Walk::MakerOf<Force::Program>()},
                                           std::pair{"square", Walk::MakerOf<Square::Program>()},
                                           std::pair{"gorvel", Walk::MakerOf<Gorvel::Program>()},
                                           std::pair{"lintumo", Walk::MakerOf<Lintum::Program>()},
                                           std::pair{"pendulum", Walk::MakerOf<Pendulum::Program>()}),
                         [](const auto& info) { return std::string(info.param.first); });

} // namespace
