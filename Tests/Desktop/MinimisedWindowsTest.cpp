// On a real window manager (openbox, which offers minimise to dialogs whatever their hints ask): every modal window
// of the programs, and the Examples window that has no minimise button, comes back on the screen when the window
// manager minimises it by its own request, so that no view is left waiting for a window that is not there.
#include "Tests/Desktop/OnDesktop.h"

#include "Common/Core/ExampleSetFile.h"
#include "Common/Toolkit/Boxes.h"
#include "Common/Toolkit/FileDialogs.h"
#include "Common/Toolkit/Form.h"
#include "Common/Toolkit/Printer.h"
#include "Gorvel/ExampleSet.h"
#include "Gorvel/Program.h"
#include "Lintum/ExampleSet.h"
#include "Lintum/Program.h"
#include "Torsion/Program.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using namespace OnDesktop;

// Notes each change of a window to minimised as the program sees it.
class MinimisedSeen : public QObject {
public:
    bool Seen = false;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::WindowStateChange && static_cast<QWidget*>(object)->isMinimized()) Seen = true;
        return false;
    }
};

struct Outcome {
    bool Shown = false;     // the window came on the screen
    bool Minimised = false; // the window manager minimised it
    bool Back = false;      // and it was on the screen again, in front, over its opener on the screen
    bool Held = false;      // the showing lasted until the window was closed
};

// Runs `open`, which shows a window over `opener` and returns once it has gone. While it is open, the window `find`
// gives is minimised by the window manager's own request (the ICCCM request a task bar sends) once it is on the
// screen; once it is back, or after a deadline that a busy machine does not reach, `close` ends it.
Outcome MinimiseWhileOpen(QWidget* opener, const std::function<QWidget*()>& find, const std::function<void()>& open,
                          const std::function<void(QWidget*)>& close) {
    Outcome outcome;
    MinimisedSeen seen;
    QPointer<QWidget> window;
    bool closed = false;
    QElapsedTimer clock, requested;
    clock.start();
    QTimer poll;
    poll.setInterval(50);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (closed) return;
        if (!window) {
            window = find();
            if (window) window->installEventFilter(&seen);
        }
        const bool late = clock.elapsed() > 30000;
        if (window && requested.isValid())
            outcome.Minimised = outcome.Minimised || seen.Seen || Properties(window).contains("state: Iconic");
        // A request that came before the window manager took the window in is asked again.
        if (window && !outcome.Minimised && (!requested.isValid() || requested.elapsed() > 1000) && OnScreen(window)) {
            outcome.Shown = true;
            if (RunClient("xdotool", {"windowminimize", QString::number(window->winId())})) requested.start();
        } else if (window && outcome.Minimised) {
            const bool active = Ask("xprop", {"-root", "_NET_ACTIVE_WINDOW"})
                                    .contains(QString::number(window->winId(), 16).prepend("0x"));
            outcome.Back = OnScreen(window) && active && OnScreen(opener);
        }
        if (outcome.Back || late) {
            closed = true;
            if (window) close(window);
        }
    });
    poll.start();
    open();
    outcome.Held = closed;
    poll.stop();
    if (window) window->removeEventFilter(&seen);
    return outcome;
}

// The windows of the program are on the screen before a modal window comes over them.
void ShowOnScreen(QWidget* window) {
    window->show();
    ASSERT_TRUE(QTest::qWaitFor([window] { return OnScreen(window); }, 60000)) << "the opener is not on the screen";
}

QWidget* FrontModal() {
    return QApplication::activeModalWidget();
}

void Reject(QWidget* window) {
    if (auto* dialog = qobject_cast<QDialog*>(window)) dialog->reject();
}

// Shows a window that is not modal and waits until it has gone.
void ShowUntilHidden(QWidget* window) {
    QEventLoop loop;
    struct Hidden : QObject {
        QEventLoop* Loop;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Hide && !event->spontaneous()) Loop->quit();
            return false;
        }
    } hidden;
    hidden.Loop = &loop;
    window->installEventFilter(&hidden);
    window->show();
    if (window->isVisible()) loop.exec();
    window->removeEventFilter(&hidden);
}

Core::ExampleSet OneExample() {
    return {.Title = "Test set",
            .Records = {{.Name = " First",
                         .Comment = "About it",
                         .PeriodText = "0.5",
                         .DepthText = "25",
                         .QualityText = "15",
                         .AngleText = "20",
                         .VelocityText = "0"}}};
}

struct Kind {
    const char* Name;
    std::function<Outcome()> Run;
};

// The modal windows over torsion's physical-system view.
Outcome OwnModal(Lab::WindowId name) {
    Torsion::Program program;
    QWidget* syst = program.Windows.Get(Lab::Win::Syst);
    ShowOnScreen(syst);
    return MinimiseWhileOpen(
        syst, [&] { return static_cast<QWidget*>(program.Windows.Get(name)); },
        [&] { program.Windows.ShowModal(name, syst); }, [](QWidget* w) { w->hide(); });
}

// The Examples window of gorvel or lintumo over the program's physical-system view, with a set to show.
template <class Program>
Outcome Examples(const char* basicSet, const Core::ExampleSetFormat& format) {
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    EXPECT_FALSE(Core::WriteExampleSetFile(basicSet, OneExample(), format, '.'));
    Outcome outcome;
    {
        Program program;
        QWidget* syst = program.Windows.Get(Lab::Win::Syst);
        ShowOnScreen(syst);
        QWidget* examples = program.Windows.Get(Lab::Win::Examples);
        outcome = MinimiseWhileOpen(
            syst, [&] { return examples; }, [&] { ShowUntilHidden(examples); }, [](QWidget* w) { w->hide(); });
    }
    QDir::setCurrent(previous);
    return outcome;
}

// A box or a common dialog over torsion's physical-system view.
Outcome OverSyst(const std::function<void(QWidget* opener)>& open) {
    Torsion::Program program;
    QWidget* syst = program.Windows.Get(Lab::Win::Syst);
    ShowOnScreen(syst);
    return MinimiseWhileOpen(
        syst, FrontModal, [&] { open(syst); }, Reject);
}

const Kind Kinds[] = {
    {"Settings", [] { return OwnModal(Lab::Win::Settings); }},
    {"Options", [] { return OwnModal(Lab::Win::Options); }},
    {"GorvelExamples", [] { return Examples<Gorvel::Program>(Gorvel::BasicSetFile, Gorvel::ExampleFormat); }},
    {"LintumoExamples", [] { return Examples<Lintum::Program>(Lintum::BasicSetFile, Lintum::ExampleFormat); }},
    {"MessageBox",
     [] {
         return OverSyst([](QWidget* opener) {
             Toolkit::ShowBox(opener, {.Title = "Warning!", .Text = "A box.", .Icon = Core::BoxIcon::Exclamation});
         });
     }},
    {"InputBox",
     [] { return OverSyst([](QWidget* opener) { Toolkit::InputBox(opener, "A name:", "Examples", "New"); }); }},
    {"FileDialog",
     [] {
         return OverSyst([](QWidget* opener) {
             Toolkit::AskFileName(opener, {.Title = "Open Examples",
                                           .Filter = "Data files (*.dat)|*.dat|All files (*.*)|*.*",
                                           .InitialName = "gorvel3.dat"});
         });
     }},
    {"PrinterDialog",
     [] {
         return OverSyst([](QWidget* opener) {
             Toolkit::Printer printer;
             printer.Choose(opener);
         });
     }},
};

void PrintTo(const Kind& kind, std::ostream* out) {
    *out << kind.Name;
}

class MinimisedWindow : public ::testing::TestWithParam<Kind> {};

TEST_P(MinimisedWindow, ComesBackInFront) {
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run on a desktop: tools/on-desktop.sh";
    ASSERT_FALSE(Ask("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("not found"))
        << "no window manager manages the display";
    const Outcome outcome = GetParam().Run();
    ASSERT_TRUE(outcome.Shown) << "the window never came on the screen";
    EXPECT_TRUE(outcome.Minimised) << "the window manager did not minimise it";
    EXPECT_TRUE(outcome.Back) << "the minimised window did not come back in front";
    EXPECT_TRUE(outcome.Held) << "the window's showing ended while it was minimised";
}

// A view, and lintumo's start window that has no frame, are minimised as the student asks, and stay so.
TEST(MinimisedView, StaysMinimised) {
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run on a desktop: tools/on-desktop.sh";
    Torsion::Program torsion;
    Lintum::Program lintumo;
    for (QWidget* window : {static_cast<QWidget*>(torsion.Windows.Get(Lab::Win::Syst)),
                            static_cast<QWidget*>(lintumo.Windows.Get(Lab::Win::Title))}) {
        ShowOnScreen(window);
        ASSERT_TRUE(RunClient("xdotool", {"windowminimize", QString::number(window->winId())}));
        ASSERT_TRUE(QTest::qWaitFor([window] { return Properties(window).contains("state: Iconic"); }, 30000))
            << window->objectName().toStdString();
        // What would bring it back runs at once, once the change has reached the program.
        ASSERT_TRUE(QTest::qWaitFor([window] { return window->isMinimized(); }, 30000));
        QTest::qWait(500);
        EXPECT_TRUE(window->isMinimized()) << window->objectName().toStdString();
        EXPECT_TRUE(Properties(window).contains("state: Iconic")) << window->objectName().toStdString();
        window->hide();
    }
}

// A window that the window manager has minimised and that the program shows again (File > Print, a View menu, a
// start-window button) comes back on the screen, un-minimised, in front and active, whatever the window manager does
// for a program that asks to activate a minimised window.
struct Again {
    const char* Name;
    Lab::WindowId Target; // the window minimised and shown again
    Lab::WindowId Opener; // the window whose command shows it
    std::function<void(QWidget* opener)> Command;
    // Runs the body over the windows of a fresh program.
    void (*With)(const std::function<void(Lab::WindowSet&)>& body);
};

template <class Program>
void WithProgram(const std::function<void(Lab::WindowSet&)>& body) {
    Program program;
    body(program.Windows);
}

// Gorvel, with a set of examples in the folder it starts in.
void WithGorvelExamples(const std::function<void(Lab::WindowSet&)>& body) {
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    EXPECT_FALSE(Core::WriteExampleSetFile(Gorvel::BasicSetFile, OneExample(), Gorvel::ExampleFormat, '.'));
    WithProgram<Gorvel::Program>(body);
    QDir::setCurrent(previous);
}

void Trigger(QWidget* window, const char* action) {
    auto* item = window->findChild<QAction*>(action);
    ASSERT_NE(item, nullptr) << action;
    item->trigger();
}

void Press(QWidget* window, const char* button) {
    auto* control = window->findChild<QAbstractButton*>(button);
    ASSERT_NE(control, nullptr) << button;
    control->click();
}

const Again Agains[] = {
    {"FilePrint", Lab::Win::PrintSet, Lab::Win::Syst, [](QWidget* syst) { Trigger(syst, "Mnu_Print"); },
     WithProgram<Torsion::Program>},
    {"ViewMenu", Lab::Win::Energy, Lab::Win::Syst, [](QWidget* syst) { Trigger(syst, "Mnu_Energy"); },
     WithProgram<Torsion::Program>},
    {"StartWindowButton", Lab::Win::Syst, Lab::Win::Title, [](QWidget* title) { Press(title, "Command_System"); },
     WithProgram<Torsion::Program>},
    {"Examples", Lab::Win::Examples, Lab::Win::Syst, [](QWidget* syst) { Trigger(syst, "Mnu_Examples"); },
     WithGorvelExamples},
};

void PrintTo(const Again& again, std::ostream* out) {
    *out << again.Name;
}

class MinimisedShownAgain : public ::testing::TestWithParam<Again> {};

void ShownAgain(Lab::WindowSet& windows, const Again& again) {
    QWidget* opener = windows.Get(again.Opener);
    ShowOnScreen(opener);
    // The window is on the screen beside its opener, as the command puts it the first time; the student turns to
    // it (a click on it) and minimises it from its title bar.
    again.Command(opener);
    QWidget* target = windows.Get(again.Target);
    if (!opener->isVisible()) ShowOnScreen(opener);
    ASSERT_TRUE(QTest::qWaitFor([target] { return OnScreen(target); }, 60000)) << "not on the screen at first";
    ASSERT_TRUE(RunClient("xdotool", {"windowactivate", Id(target)}));
    ASSERT_TRUE(QTest::qWaitFor([target] { return Active(target); }, 60000));
    // Minimised as the program sees it too; a request that a window manager dropped or undid is asked again.
    bool minimised = false;
    for (int ask = 0; ask < 10 && !minimised; ++ask) {
        ASSERT_TRUE(RunClient("xdotool", {"windowminimize", Id(target)}));
        minimised = QTest::qWaitFor(
            [target] { return target->isMinimized() && Properties(target).contains("state: Iconic"); }, 3000);
    }
    ASSERT_TRUE(minimised) << "the window manager did not minimise it";
    again.Command(opener);
    EXPECT_TRUE(QTest::qWaitFor([target] { return OnScreen(target) && Active(target); }, 20000))
        << again.Target << " stayed minimised or behind under " << WindowManager().toStdString();
    EXPECT_FALSE(target->isMinimized());
}

TEST_P(MinimisedShownAgain, ComesBackInFront) {
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run on a desktop: tools/on-desktop.sh";
    const Again& again = GetParam();
    // The print window asks for a printer as it loads: a file stands in for it.
    QTemporaryDir folder;
    Toolkit::PrinterSeam printer(folder.filePath("sheet.pdf").toStdString());
    again.With([&again](Lab::WindowSet& windows) { ShownAgain(windows, again); });
}

INSTANTIATE_TEST_SUITE_P(EveryCommand, MinimisedShownAgain, ::testing::ValuesIn(Agains),
                         [](const ::testing::TestParamInfo<Again>& info) { return std::string(info.param.Name); });

INSTANTIATE_TEST_SUITE_P(EveryKind, MinimisedWindow, ::testing::ValuesIn(Kinds),
                         [](const ::testing::TestParamInfo<Kind>& info) { return std::string(info.param.Name); });

} // namespace
