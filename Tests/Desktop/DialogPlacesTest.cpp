// On a real window manager: Settings and Options take the same place at every showing, the place their opener
// states (its top left relative to the opener as it would stand centred on a 1024 x 768 screen), or, where it states
// none, centred over the opener. Window managers frame, unframe and reframe a dialog each time it is shown, and a
// place that counted the title bar once and not the next time drifted by a title bar's height.
#include "Tests/Desktop/OnDesktop.h"

#include "Common/Toolkit/Form.h"
#include "Dry/Program.h"
#include "Force/Program.h"
#include "Gorvel/Program.h"
#include "Lintum/Program.h"
#include "Pendulum/Program.h"
#include "Square/Program.h"
#include "Torsion/Program.h"

#include <QAbstractButton>
#include <QAction>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace {

using namespace OnDesktop;

// Runs the command that opens a dialog: the view's menu item, or else its button.
void Choose(QWidget* view, const char* item, const char* button) {
    if (auto* action = view->findChild<QAction*>(item)) {
        action->trigger();
        return;
    }
    auto* control = view->findChild<QAbstractButton*>(button);
    ASSERT_NE(control, nullptr) << "no " << item << " nor " << button << " in " << view->objectName().toStdString();
    control->click();
}

// Opens the dialog `name` over `view` by its command and, once the window manager has framed it and left it still,
// notes where its frame stands; then closes it. Nothing when it never came on the screen.
std::optional<QRect> PlaceOfShowing(Lab::WindowSet& windows, QWidget* view, Lab::WindowId name) {
    std::optional<QRect> place, last;
    int still = 0;
    bool done = false;
    QTimer poll;
    poll.setInterval(50);
    QElapsedTimer clock;
    clock.start();
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (done) return;
        QWidget* dialog = windows.Get(name);
        const std::optional<QRect> now = dialog->isVisible() ? FrameOnScreen(dialog) : std::nullopt;
        still = now && now == last ? still + 1 : 0;
        last = now;
        // A window manager may move a window once more a moment after it framed it.
        if (still >= 6 || clock.elapsed() > 30000) {
            if (still >= 6) place = now;
            done = true;
            dialog->hide();
        }
    });
    poll.start();
    const bool settings = name == Lab::Win::Settings;
    Choose(view, settings ? "Mnu_Settings" : "Mnu_Options", settings ? "Command_Change" : "Command_Options");
    poll.stop();
    return place;
}

// Where the frame of `dialog` (of `size`) stands when placed at `twips` by `opener`'s rule, inside the screen.
QPoint StatedPlace(const QRect& opener, QPoint twips, QSize size) {
    const QPoint centred((1024 - opener.width()) / 2, (768 - opener.height()) / 2);
    QPoint at = opener.topLeft() - centred + QPoint(qRound(twips.x() / 15.0), qRound(twips.y() / 15.0));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    at.setX(std::clamp(at.x(), area.left(), area.right() + 1 - size.width()));
    at.setY(std::clamp(at.y(), area.top(), area.bottom() + 1 - size.height()));
    return at;
}

struct Case {
    const char* Name;
    Lab::WindowId View;
    // Runs the body over the windows of a fresh program.
    void (*With)(const std::function<void(Lab::WindowSet&)>& body);
    std::optional<QPoint> SettingsTwips; // where the view's Part places Settings, where this table states it
};

template <class Program>
void With(const std::function<void(Lab::WindowSet&)>& body) {
    Program program;
    body(program.Windows);
}

const Case Cases[] = {
    {"TorsionSyst", Lab::Win::Syst, With<Torsion::Program>, QPoint(645, 415)},
    {"TorsionEnergy", Lab::Win::Energy, With<Torsion::Program>, std::nullopt},
    {"DrySyst", Lab::Win::Syst, With<Dry::Program>, QPoint(645, 415)},
    {"DryEnergy", Lab::Win::Energy, With<Dry::Program>, QPoint(7425, 220)},
    {"ForceSyst", Lab::Win::Syst, With<Force::Program>, std::nullopt},
    {"ForceEnergy", Lab::Win::Energy, With<Force::Program>, QPoint(7425, 220)},
    {"SquareSyst", Lab::Win::Syst, With<Square::Program>, QPoint(645, 215)},
    {"SquareEnergy", Lab::Win::Energy, With<Square::Program>, QPoint(7425, 220)},
    {"GorvelSyst", Lab::Win::Syst, With<Gorvel::Program>, std::nullopt},
    {"GorvelEnergy", Lab::Win::Energy, With<Gorvel::Program>, std::nullopt},
    {"LintumoSyst", Lab::Win::Syst, With<Lintum::Program>, QPoint(645, 215)},
    {"LintumoEnergy", Lab::Win::Energy, With<Lintum::Program>, QPoint(7425, 220)},
    {"PendulumSyst", Lab::Win::Syst, With<Pendulum::Program>, std::nullopt},
    {"PendulumEnergy", Lab::Win::Energy, With<Pendulum::Program>, std::nullopt},
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.Name;
}

// Shows each dialog three times over the case's view and expects every showing at the place of the first, and that
// at the stated place or centred over the view.
void ExpectSamePlaces(Lab::WindowSet& windows, const Case& c) {
    Toolkit::Form* view = windows.Get(c.View);
    view->show();
    ASSERT_TRUE(QTest::qWaitFor([view] { return OnScreen(view) && FrameOnScreen(view); }, 60000));
    for (Lab::WindowId dialog : {Lab::Win::Settings, Lab::Win::Options}) {
        std::vector<QRect> places;
        for (int showing = 0; showing < 3; ++showing) {
            const std::optional<QRect> place = PlaceOfShowing(windows, view, dialog);
            ASSERT_TRUE(place) << dialog << " did not come on the screen, showing " << showing + 1;
            places.push_back(*place);
        }
        const QRect opener = *FrameOnScreen(view);
        const QSize size = places.front().size();
        const bool stated = dialog == Lab::Win::Settings && c.SettingsTwips;
        const QPoint first = stated ? StatedPlace(opener, *c.SettingsTwips, size)
                                    : opener.topLeft() + QPoint((opener.width() - size.width()) / 2,
                                                                (opener.height() - size.height()) / 2);
        for (int showing = 0; showing < 3; ++showing)
            EXPECT_LE((places[showing].topLeft() - first).manhattanLength(), 2)
                << dialog << " showing " << showing + 1 << " at " << places[showing].x() << ", " << places[showing].y()
                << ", not at " << first.x() << ", " << first.y() << " under " << WindowManager().toStdString();
    }
    view->hide();
}

class DialogPlace : public ::testing::TestWithParam<Case> {};

TEST_P(DialogPlace, SameAtEveryShowing) {
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run on a desktop: tools/on-desktop.sh";
    const Case& c = GetParam();
    c.With([&c](Lab::WindowSet& windows) { ExpectSamePlaces(windows, c); });
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, DialogPlace, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.Name); });

} // namespace
