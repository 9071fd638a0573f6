// Settings opens where each view's description places it on a 1024 x 768 screen on which the view stands centred.
#include "Tests/Walk/Walker.h"

#include "Tests/WaitFor.h"
#include "Tests/Walk/ProgramFolder.h"

#include "Common/Toolkit/Boxes.h"
#include "Common/Toolkit/Clock.h"
#include "Common/Toolkit/Desktop.h"
#include "Common/Toolkit/Form.h"
#include "Common/Toolkit/Program.h"
#include "Common/Toolkit/Sizes.h"
#include "Dry/Program.h"
#include "Force/Program.h"
#include "Lintum/Program.h"
#include "Square/Program.h"
#include "Torsion/Program.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

struct Stated {
    const char* Program;
    Walk::ProgramMaker Make;
    Lab::WindowId View;
    QPoint Twips;
};

class SettingsPlace : public ::testing::TestWithParam<Stated> {};

TEST_P(SettingsPlace, IsTheStatedOneOnASmallScreen) {
    const Stated& c = GetParam();
    const Walk::ProgramFolderScope folder;
    const auto run = c.Make();
    Lab::WindowSet& windows = run->Windows();
    windows.Show(Lab::Win::Title);
    windows.SwitchTo(windows.Get(Lab::Win::Title), c.View);
    Toolkit::Form* view = windows.Get(c.View);
    ASSERT_TRUE(view->isVisible());
    // The view placed as the program places it, its check for the window manager's frame over, so that nothing moves
    // it again once the test has.
    ASSERT_TRUE(TestWait::Until([view] { return !Toolkit::AwaitsFrame(view); }));
    // The view as it stands centred on a 1024 x 768 screen, once the move has taken effect.
    const QSize frame = view->frameGeometry().size();
    const QPoint centred((Toolkit::SmallScreen.width() - frame.width()) / 2,
                         (Toolkit::SmallScreen.height() - frame.height()) / 2);
    view->move(centred);
    ASSERT_TRUE(TestWait::Until([view, centred] { return view->frameGeometry().topLeft() == centred; }));
    QWidget* settings = windows.Get(Lab::Win::Settings);
    // Where the test's screen is smaller than 1024 x 768, the dialog stands against its edge instead.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint stated = Toolkit::PxPoint(c.Twips.x(), c.Twips.y());
    const auto expectedFor = [&](QSize size) {
        return QPoint(std::min(stated.x(), area.right() + 1 - size.width()),
                      std::min(stated.y(), area.bottom() + 1 - size.height()));
    };
    // The dialog's frame once it stands still at its place, or where it stands when a deadline a busy machine keeps
    // has passed: the window system tells a frame a moment after the dialog shows.
    QRect at;
    QTimer poll;
    QElapsedTimer since;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, settings, [&] {
        if (!settings->isVisible()) return;
        if (!since.isValid()) since.start();
        at = settings->frameGeometry();
        if ((at.topLeft() - expectedFor(at.size())).manhattanLength() <= 1 || since.elapsed() > 10000) {
            poll.stop();
            settings->hide();
        }
    });
    poll.start();
    auto* input = view->findChild<QPushButton*>("Command_Change");
    ASSERT_NE(input, nullptr);
    QTest::mouseClick(input, Qt::LeftButton);
    poll.stop();
    const QPoint expected = expectedFor(at.size());
    // Within a pixel: halving the view's odd size for its centred place may round either way.
    EXPECT_LE((at.topLeft() - expected).manhattanLength(), 1)
        << c.Program << " " << c.View << ": " << at.x() << ", " << at.y();
    EXPECT_TRUE(area.contains(at)) << c.Program << " " << c.View;
}

INSTANTIATE_TEST_SUITE_P(
    Simulators, SettingsPlace,
    ::testing::Values(Stated{"torsion", Walk::MakerOf<Torsion::Program>(), Lab::Win::Syst, {645, 415}},
                      Stated{"torsion", Walk::MakerOf<Torsion::Program>(), Lab::Win::Plots, {7425, 420}},
                      Stated{"torsion", Walk::MakerOf<Torsion::Program>(), Lab::Win::Phase, {7425, 420}},
                      Stated{"dry", Walk::MakerOf<Dry::Program>(), Lab::Win::Syst, {645, 415}},
                      Stated{"dry", Walk::MakerOf<Dry::Program>(), Lab::Win::Plots, {7425, 420}},
                      Stated{"dry", Walk::MakerOf<Dry::Program>(), Lab::Win::Phase, {7425, 420}},
                      Stated{"dry", Walk::MakerOf<Dry::Program>(), Lab::Win::Energy, {7425, 220}},
                      Stated{"force", Walk::MakerOf<Force::Program>(), Lab::Win::Plots, {7425, 220}},
                      Stated{"force", Walk::MakerOf<Force::Program>(), Lab::Win::Phase, {7425, 220}},
                      Stated{"force", Walk::MakerOf<Force::Program>(), Lab::Win::Energy, {7425, 220}},
                      Stated{"square", Walk::MakerOf<Square::Program>(), Lab::Win::Syst, {645, 215}},
                      Stated{"square", Walk::MakerOf<Square::Program>(), Lab::Win::Plots, {7425, 220}},
                      Stated{"square", Walk::MakerOf<Square::Program>(), Lab::Win::Phase, {7425, 220}},
                      Stated{"square", Walk::MakerOf<Square::Program>(), Lab::Win::Energy, {7425, 220}},
                      Stated{"square", Walk::MakerOf<Square::Program>(), Lab::Win::Spectr, {7425, 220}},
                      Stated{"lintumo", Walk::MakerOf<Lintum::Program>(), Lab::Win::Syst, {645, 215}},
                      Stated{"lintumo", Walk::MakerOf<Lintum::Program>(), Lab::Win::Plots, {3425, 220}},
                      Stated{"lintumo", Walk::MakerOf<Lintum::Program>(), Lab::Win::Phase, {3425, 220}},
                      Stated{"lintumo", Walk::MakerOf<Lintum::Program>(), Lab::Win::Energy, {7425, 220}}),
    [](const auto& info) { return std::string(info.param.Program) + "_" + info.param.View.Text(); });

} // namespace
