#include "Tests/Walk/Walker.h"

#include "Common/Toolkit/Boxes.h"
#include "Common/Toolkit/Clock.h"
#include "Common/Toolkit/Desktop.h"
#include "Common/Toolkit/FileDialogs.h"
#include "Common/Toolkit/Form.h"
#include "Common/Toolkit/Printer.h"
#include "Common/Toolkit/Program.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <signal.h>
#include <thread>

#include <unistd.h>

namespace Walk {

namespace {

// Texts a student might type into any number box.
constexpr std::array Awkward{"",    "-",    "1e308",  "0",    "-0",    "99999999", ",",   ".5.",  "nan",
                             "inf", "-inf", "1e-300", "-1e5", "0.001", "12",       "180", "-3.5", "1e5"};

// Steps nested deeper than this (inside modal dialogs and long work that lets events through) wait for the outer
// ones to return.
constexpr int MaxDepth = 8;
constexpr std::size_t Remembered = 12; // actions named in a failure

// The seed and the last actions, ready for a crash to print.
std::array<char, 8192> CrashNote{};
constexpr std::array CrashSignals{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
std::array<struct sigaction, 32> Before{}; // what each signal did before the walk

const QRegularExpression& NonFinite() {
    static const QRegularExpression pattern("(?<![A-Za-z])(nan|inf)(?![A-Za-z])",
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

template <class W>
std::vector<W*> Usable(QWidget* window) {
    std::vector<W*> found;
    for (W* w : window->findChildren<W*>())
        if (w->isVisible() && w->isEnabled() && w->window() == window) found.push_back(w);
    return found;
}

std::string Name(const QObject* object) {
    const std::string name = object->objectName().toStdString();
    return name.empty() ? std::string(object->metaObject()->className()) : name;
}

// A menu entry with the menus that open on the way to it, outermost first.
struct MenuEntry {
    QAction* Action;
    std::vector<QMenu*> Path;
};

void CollectEntries(QMenu* menu, std::vector<QMenu*> path, std::vector<MenuEntry>& entries) {
    if (!menu->isEnabled() || !menu->menuAction()->isEnabled()) return;
    path.push_back(menu);
    for (QAction* action : menu->actions()) {
        if (!action->isVisible() || !action->isEnabled() || action->isSeparator()) continue;
        if (action->menu())
            CollectEntries(action->menu(), path, entries);
        else
            entries.push_back({action, path});
    }
}

std::vector<MenuEntry> Entries(QWidget* window) {
    std::vector<MenuEntry> entries;
    for (QMenuBar* bar : window->findChildren<QMenuBar*>()) {
        if (!bar->isVisible() || !bar->isEnabled()) continue;
        for (QAction* action : bar->actions()) {
            if (!action->isVisible() || !action->isEnabled()) continue;
            if (action->menu())
                CollectEntries(action->menu(), {}, entries);
            else
                entries.push_back({action, {}});
        }
    }
    // Context menus: the window's own menus, not those of its bar or within another menu.
    for (QMenu* menu : window->findChildren<QMenu*>()) {
        QWidget* holder = menu->parentWidget();
        if (!qobject_cast<QMenuBar*>(holder) && !qobject_cast<QMenu*>(holder)) CollectEntries(menu, {}, entries);
    }
    return entries;
}

class Walker {
public:
    Walker(std::string name, ProgramMaker make, WalkSettings settings)
        : ProgramName(std::move(name))
        , Make(std::move(make))
        , Settings(settings)
        , Random(settings.Seed)
        , Printing((Folder.path() + "/walk.pdf").toStdString()) {
        Boxes.WhileOpen = [this] { AnswerBox(); };
        const QDir programs(QString::fromStdString(settings.ProgramFolder));
        for (const QString& file : programs.entryList({"*.dat"}, QDir::Files))
            QFile::copy(programs.filePath(file), Folder.filePath(file));
        QDir::setCurrent(Folder.path());
        QFile junk(Folder.filePath("junk.dat"));
        if (junk.open(QIODevice::WriteOnly)) junk.write("1e308 nan\n\"\n-0,,,\n\xff\xfe garbage\n");
    }

    ~Walker() {
        for (int signal : CrashSignals) sigaction(signal, &Before[std::size_t(signal)], nullptr);
        QDir::setCurrent(FolderBefore);
    }

    WalkResult Run() {
        // A crash prints the seed and the last actions, then goes on as it would have (a sanitizer's report).
        static std::array<char, 1 << 16> crashStack; // a stack overflow leaves no stack for the note
        stack_t alternate{.ss_sp = crashStack.data(), .ss_flags = 0, .ss_size = crashStack.size()};
        sigaltstack(&alternate, nullptr);
        for (int signal : CrashSignals) {
            struct sigaction note {};
            note.sa_flags = SA_ONSTACK;
            note.sa_handler = [](int raised) {
                const char* trail = CrashNote.data();
                (void)!write(2, "CRASH in the ", 13);
                (void)!write(2, trail, std::strlen(trail));
                sigaction(raised, &Before[std::size_t(raised)], nullptr);
                raise(raised);
            };
            sigaction(signal, &note, &Before[std::size_t(signal)]);
        }
        std::thread watchdog([this] { Watch(); });
        StartProgram();
        QTimer::singleShot(0, &Context, [this] { Step(); });
        Loop.exec();
        Finished = true;
        Wake.notify_all();
        watchdog.join();
        std::string never;
        for (Lab::WindowId window : Program->Windows().Names())
            if (!Visits.contains(window.Text())) never += std::string(" ") + window.Text();
        Program.reset();
        WalkResult result{.Fault = Fault, .Actions = Done, .Visited = {}};
        for (const auto& [window, count] : Visits) result.Visited += window + " " + std::to_string(count) + "  ";
        if (!never.empty()) result.Visited += "(not reached:" + never + ")";
        return result;
    }

private:
    // One step of the walk, run from the event loop, perhaps inside a modal dialog that an earlier step opened.
    void Step() {
        if (Over) return;
        QTimer::singleShot(0, &Context, [this] { Step(); }); // the next step, inside any loop this one enters
        if (Stopping || Done >= Settings.Actions) {
            Unwind();
            return;
        }
        if (Depth >= MaxDepth) return;
        ++Depth;
        {
            std::lock_guard lock(Guard);
            Current = "step " + std::to_string(Done);
        }
        ++Progress;
        const long step = Done++;
        const long outer = Acting;
        Acting = step;
        Act();
        CheckTexts(step);
        if (Settings.AfterAction) Settings.AfterAction(step, Program->Windows());
        Acting = outer;
        if (Depth == 1 && Ended) StartProgram();
        --Depth;
    }

    // Hides the dialogs the walk is inside, then ends the walk once the outermost step has returned.
    void Unwind() {
        Stopping = true;
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->hide();
        } else if (Depth == 0) {
            Over = true;
            Loop.quit();
        }
    }

    void StartProgram() {
        Program.reset();
        Ended = false;
        EndCalls = Ending.Calls;
        Program = Make();
        Program->Windows().Show(Lab::Win::Title);
    }

    // The windows a user can act in now: the modal dialog alone, or every visible window of the program.
    std::vector<Toolkit::Form*> Windows() {
        if (auto* modal = dynamic_cast<Toolkit::Form*>(QApplication::activeModalWidget())) return {modal};
        std::vector<Toolkit::Form*> shown;
        for (Lab::WindowId window : Program->Windows().Names())
            if (Program->Windows().Made(window))
                if (Toolkit::Form* form = Program->Windows().Get(window); form->isVisible()) shown.push_back(form);
        return shown;
    }

    int Pick(std::size_t count) { return int(std::uniform_int_distribution<std::size_t>(0, count - 1)(Random)); }
    template <class T>
    T& PickOf(std::vector<T>& items) {
        return items[Pick(items.size())];
    }
    bool Chance(double p) { return std::bernoulli_distribution(p)(Random); }
    // Half the time one of the controls or entries the walk has not used yet, so that a short walk reaches far.
    template <class T>
    T& PickFresh(std::vector<T>& items, const std::string& where, auto name) {
        std::vector<T*> fresh;
        for (T& item : items)
            if (!Used.contains(where + name(item))) fresh.push_back(&item);
        T& item = !fresh.empty() && Chance(0.5) ? *PickOf(fresh) : PickOf(items);
        Used.insert(where + name(item));
        return item;
    }

    void Note(const std::string& what) {
        std::lock_guard lock(Guard);
        Current = "step " + std::to_string(Acting) + (Depth > 1 ? " (within " + std::to_string(Depth - 1) + ")" : "") +
                  ": " + what;
        Last.push_back(Current);
        if (Last.size() > Remembered) Last.pop_front();
        std::string crash = Trail(false);
        crash.resize(std::min(crash.size(), CrashNote.size() - 1));
        std::copy(crash.begin(), crash.end(), CrashNote.begin());
        CrashNote[crash.size()] = '\0';
    }

    void Act() {
        if (Ending.Calls != EndCalls) Ended = true;
        if (Ended) {
            // The program has ended: close what is still open; the outermost step starts a fresh one.
            if (QWidget* modal = QApplication::activeModalWidget()) modal->hide();
            Note("the program ended");
            return;
        }
        TopUpFileAnswers();
        std::vector<Toolkit::Form*> windows = Windows();
        if (windows.empty()) {
            Note("no window is shown: the start window again");
            Program->Windows().Show(Lab::Win::Title);
            return;
        }
        Toolkit::Form* window = PickOf(windows);
        const std::string where = Name(window) + ": ";
        ++Visits[Name(window)];
        // The window comes in front as the user clicks into it; the walk runs no events of its own here, so that
        // steps nest only where the program itself runs a loop.
        if (QApplication::activeWindow() != window) window->activateWindow();
        switch (std::discrete_distribution<int>({4, 4, 3, 3, 1, 1, 1, 1, 0.05})(Random)) {
        case 0:
            Tick();
            break;
        case 1:
            Click(window, where);
            break;
        case 2:
            Choose(window, where);
            break;
        case 3:
            Type(window, where);
            break;
        case 4:
            Scroll(window, where);
            break;
        case 5:
            Press(window, where);
            break;
        case 6:
            Select(window, where);
            break;
        case 7:
            Spin(window, where);
            break;
        default:
            Note(where + "close box");
            window->close();
            break;
        }
    }

    void Tick() {
        static constexpr std::array Spans{1, 7, 30, 120, 600, 2500};
        const int ms = Spans[Pick(Spans.size())];
        Note("clock +" + std::to_string(ms) + " ms");
        Clock.Advance(ms);
    }

    void Click(QWidget* window, const std::string& where) {
        auto buttons = Usable<QAbstractButton>(window);
        if (buttons.empty()) return Tick();
        QAbstractButton* button = PickFresh(buttons, where, [](QAbstractButton* b) { return Name(b); });
        Note(where + "click " + Name(button) + " \"" + button->text().toStdString() + "\"");
        QTest::mouseClick(button, Qt::LeftButton);
    }

    void Choose(QWidget* window, const std::string& where) {
        std::vector<MenuEntry> entries = Entries(window);
        if (entries.empty()) return Tick();
        MenuEntry& entry = PickFresh(entries, where, [](const MenuEntry& e) { return Name(e.Action); });
        Note(where + "menu " + Name(entry.Action) + " \"" + entry.Action->text().toStdString() + "\"");
        // Opening each menu on the way is an event of its own; the entry may have changed under it.
        QPointer<QAction> action = entry.Action;
        for (QMenu* menu : entry.Path) emit menu->aboutToShow();
        if (action && action->isEnabled()) action->trigger();
    }

    void Type(QWidget* window, const std::string& where) {
        std::vector<QLineEdit*> edits;
        for (QLineEdit* edit : Usable<QLineEdit>(window))
            if (!edit->isReadOnly()) edits.push_back(edit);
        if (edits.empty()) return Tick();
        QPointer<QLineEdit> edit = PickOf(edits);
        const QString text = Chance(0.7) ? QString(Awkward[Pick(Awkward.size())])
                                         : QString::number(std::uniform_real_distribution<>(-1000, 1000)(Random));
        static constexpr std::array Ends{Qt::Key_Return, Qt::Key_Tab, Qt::Key_unknown};
        const Qt::Key end = Ends[Pick(Ends.size())];
        Note(where + "type \"" + text.toStdString() + "\" into " + Name(edit) +
             (end == Qt::Key_Return ? " and Enter"
              : end == Qt::Key_Tab  ? " and Tab"
                                    : ""));
        edit->setFocus(Qt::MouseFocusReason);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        if (edit) QTest::keyClicks(edit, text);
        if (edit) Typed[edit] = edit->text();
        if (edit && end != Qt::Key_unknown) QTest::keyClick(edit, end);
    }

    void Scroll(QWidget* window, const std::string& where) {
        auto bars = Usable<QScrollBar>(window);
        if (bars.empty()) return Tick();
        QScrollBar* bar = PickOf(bars);
        static constexpr std::array Moves{QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub,
                                          QAbstractSlider::SliderPageStepAdd,   QAbstractSlider::SliderPageStepSub,
                                          QAbstractSlider::SliderToMinimum,     QAbstractSlider::SliderToMaximum};
        if (Chance(0.3)) {
            const int value = std::uniform_int_distribution<>(bar->minimum(), bar->maximum())(Random);
            Note(where + "drag " + Name(bar) + " to " + std::to_string(value));
            bar->setSliderDown(true);
            bar->setSliderPosition(value);
            bar->setSliderDown(false);
        } else {
            const auto move = Moves[Pick(Moves.size())];
            Note(where + "scroll " + Name(bar) + " by action " + std::to_string(int(move)));
            bar->triggerAction(move);
        }
    }

    void Press(QWidget* window, const std::string& where) {
        static constexpr std::array Keys{Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Backtab,
                                         Qt::Key_Delete, Qt::Key_Space, Qt::Key_Up,     Qt::Key_Down};
        const Qt::Key key = Keys[Pick(Keys.size())];
        QWidget* target = window->focusWidget() ? window->focusWidget() : window;
        Note(where + "key " + QKeySequence(key).toString().toStdString() + " in " + Name(target));
        QTest::keyClick(target, key);
    }

    void Select(QWidget* window, const std::string& where) {
        auto lists = Usable<QListWidget>(window);
        auto combos = Usable<QComboBox>(window);
        if (!lists.empty() && (combos.empty() || Chance(0.5))) {
            QListWidget* list = PickOf(lists);
            if (list->count() == 0) return Tick();
            const int row = Pick(std::size_t(list->count()));
            const bool twice = Chance(0.3);
            Note(where + (twice ? "double-click " : "select ") + Name(list) + " row " + std::to_string(row));
            list->setCurrentRow(row);
            if (twice && list->item(row))
                if (QListWidgetItem* item = list->item(row)) emit list->itemDoubleClicked(item);
        } else if (!combos.empty()) {
            QComboBox* combo = PickOf(combos);
            if (combo->count() == 0) return Tick();
            const int index = Pick(std::size_t(combo->count()));
            Note(where + "choose " + Name(combo) + " item " + std::to_string(index));
            combo->setCurrentIndex(index);
        } else {
            Tick();
        }
    }

    void Spin(QWidget* window, const std::string& where) {
        auto spins = Usable<QAbstractSpinBox>(window);
        if (spins.empty()) return Tick();
        QAbstractSpinBox* spin = PickOf(spins);
        const bool up = Chance(0.5);
        Note(where + "spin " + Name(spin) + (up ? " up" : " down"));
        up ? spin->stepUp() : spin->stepDown();
    }

    // A box's answer: one of its buttons.
    void AnswerBox() {
        using Core::BoxAnswer;
        if (Boxes.Shown.size() > BoxesSeen) {
            BoxesSeen = Boxes.Shown.size();
            static const std::map<Core::BoxButtons, std::vector<BoxAnswer>> answers{
                {Core::BoxButtons::Ok, {BoxAnswer::Ok}},
                {Core::BoxButtons::OkCancel, {BoxAnswer::Ok, BoxAnswer::Cancel}},
                {Core::BoxButtons::YesNo, {BoxAnswer::Yes, BoxAnswer::No}},
                {Core::BoxButtons::YesNoCancel, {BoxAnswer::Yes, BoxAnswer::No, BoxAnswer::Cancel}},
                {Core::BoxButtons::RetryCancel, {BoxAnswer::Retry, BoxAnswer::Cancel}}};
            std::vector<BoxAnswer> choices = answers.at(Boxes.Shown.back().Buttons);
            // Retry at random forever would never end; the walk retries at most a few times in a row.
            if (choices.front() == BoxAnswer::Retry && ++Retries > 3) choices.erase(choices.begin());
            if (choices.front() != BoxAnswer::Retry) Retries = 0;
            Boxes.Answer(PickOf(choices));
        } else {
            const Toolkit::BoxSeam::Input& input = Boxes.Inputs.back();
            switch (Pick(3)) {
            case 0:
                Boxes.AnswerInput(std::nullopt);
                break;
            case 1:
                Boxes.AnswerInput(input.Default);
                break;
            default: {
                const std::string answer = Awkward[Pick(Awkward.size())];
                // A name the student gives (the box offered no number, or offered a name given before, such as
                // a set called "12") is the student's text wherever it shows.
                const QString offered = QString::fromStdString(input.Default).trimmed();
                bool number = false;
                offered.toDouble(&number);
                if (!number || Names.contains(offered)) Names.insert(QString::fromStdString(answer).trimmed());
                Boxes.AnswerInput(answer);
                break;
            }
            }
        }
    }

    // Keeps one answer ready for the next file dialog: cancelled, a file in the temporary folder (new, written
    // before, missing, garbage), the folder itself or a folder that does not exist.
    void TopUpFileAnswers() {
        while (FileAnswers - long(Files.Shown.size()) < 1) {
            const std::string folder = Folder.path().toStdString();
            const std::array<std::optional<std::string>, 7> paths{std::nullopt,
                                                                  folder + "/walk.dat",
                                                                  folder + "/walk.txt",
                                                                  folder + "/junk.dat",
                                                                  folder + "/walk.pdf",
                                                                  folder + "/none/there.dat",
                                                                  folder};
            Files.Answer(paths[Pick(paths.size())]);
            ++FileAnswers;
        }
    }

    void CheckTexts(long step) {
        std::vector<std::string> texts;
        // Each text found, with where it stands.
        auto add = [this, &texts](const QString& text, const std::string& where) {
            if (NonFinite().match(text).hasMatch() && !Names.contains(text.trimmed()))
                texts.push_back("\"" + text.toStdString() + "\" in " + where);
        };
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible()) continue;
            add(top->windowTitle(), "the title of " + Name(top));
            for (QWidget* w : top->findChildren<QWidget*>()) {
                if (!w->isVisible()) continue;
                const std::string at = Name(top) + "." + Name(w);
                if (auto* label = qobject_cast<QLabel*>(w)) add(label->text(), at);
                if (auto* button = qobject_cast<QAbstractButton*>(w)) add(button->text(), at);
                if (auto* group = qobject_cast<QGroupBox*>(w)) add(group->title(), at);
                if (auto* edit = qobject_cast<QLineEdit*>(w)) {
                    auto typed = Typed.find(edit);
                    if (typed == Typed.end() || typed->second != edit->text()) add(edit->text(), at);
                }
                if (auto* list = qobject_cast<QListWidget*>(w))
                    for (int row = 0; row < list->count(); ++row) add(list->item(row)->text(), at);
                if (auto* combo = qobject_cast<QComboBox*>(w))
                    for (int index = 0; index < combo->count(); ++index) add(combo->itemText(index), at);
                if (auto* bar = qobject_cast<QMenuBar*>(w))
                    for (const MenuEntry& entry : Entries(bar->window())) add(entry.Action->text(), at);
            }
        }
        for (; BoxesChecked < Boxes.Shown.size(); ++BoxesChecked) {
            add(QString::fromStdString(Boxes.Shown[BoxesChecked].Title), "a box's title");
            add(QString::fromStdString(Boxes.Shown[BoxesChecked].Text), "a box");
        }
        for (; InputsChecked < Boxes.Inputs.size(); ++InputsChecked) {
            add(QString::fromStdString(Boxes.Inputs[InputsChecked].Prompt), "an input box's prompt");
            add(QString::fromStdString(Boxes.Inputs[InputsChecked].Default), "an input box's default");
        }
        if (!texts.empty()) Fail("step " + std::to_string(step) + " shows " + texts.front());
    }

    std::string Trail(bool lock = true) {
        std::unique_lock guard(Guard, std::defer_lock);
        if (lock) guard.lock();
        std::string trail =
            "walk of " + ProgramName + ", VIB_WALK_SEED=" + std::to_string(Settings.Seed) + ", last actions:\n";
        for (const std::string& action : Last) trail += "  " + action + "\n";
        return trail;
    }

    void Fail(const std::string& what) {
        if (!Fault) Fault = what + "\n" + Trail();
        Stopping = true;
    }

    // Fails the walk from its own thread when no action has begun for longer than the bound.
    void Watch() {
        std::unique_lock lock(WatchGuard);
        long seen = -1;
        auto since = std::chrono::steady_clock::now();
        while (!Finished) {
            Wake.wait_for(lock, std::chrono::milliseconds(200));
            const long now = Progress;
            if (now != seen) {
                seen = now;
                since = std::chrono::steady_clock::now();
            } else if (!Finished &&
                       std::chrono::steady_clock::now() - since > std::chrono::seconds(Settings.BoundSeconds)) {
                std::string current;
                {
                    std::lock_guard guard(Guard);
                    current = Current;
                }
                std::fprintf(stderr, "HANG: %s did not return within %d s\n%s", current.c_str(), Settings.BoundSeconds,
                             Trail().c_str());
                std::fflush(stderr);
                std::_Exit(2);
            }
        }
    }

    const std::string ProgramName;
    const ProgramMaker Make;
    const WalkSettings Settings;
    std::mt19937_64 Random;

    const QString FolderBefore = QDir::currentPath();
    QTemporaryDir Folder;
    Toolkit::ManualClock Clock;
    Toolkit::ClockScope ClockInForce{Clock};
    Toolkit::BoxSeam Boxes;
    Toolkit::FileDialogSeam Files;
    Toolkit::PrinterSeam Printing;
    // Nothing is started or opened.
    struct QuietDesktop : Toolkit::Desktop {
        bool StartProgram(const QString&) override { return true; }
        bool OpenDocument(const QString&) override { return true; }
    } Quiet;
    Toolkit::DesktopScope DesktopInForce{Quiet};
    Toolkit::EndSeam Ending;

    std::unique_ptr<ProgramRun> Program;
    QObject Context;
    QEventLoop Loop;
    int Depth = 0;
    long Done = 0, Acting = 0;
    bool Stopping = false, Ended = false, Over = false;
    int EndCalls = 0, Retries = 0;
    long FileAnswers = 0;
    std::size_t BoxesSeen = 0, BoxesChecked = 0, InputsChecked = 0;
    std::map<QLineEdit*, QString> Typed;
    std::set<QString> Names; // names given in input boxes
    std::map<std::string, long> Visits;
    std::set<std::string> Used; // the window and name of each control and entry used
    std::optional<std::string> Fault;

    std::mutex Guard; // Current and Last, read by the watchdog
    std::string Current;
    std::deque<std::string> Last;
    std::atomic<long> Progress{0};
    std::atomic<bool> Finished{false};
    std::mutex WatchGuard;
    std::condition_variable Wake;
};

std::uint64_t Number(const char* variable, std::uint64_t fallback) {
    const char* text = std::getenv(variable);
    if (text == nullptr || *text == '\0') return fallback;
    return std::strtoull(text, nullptr, 10);
}

} // namespace

WalkSettings FromEnvironment(WalkSettings defaults) {
    defaults.Seed = Number("VIB_WALK_SEED", defaults.Seed);
    defaults.Actions = long(Number("VIB_WALK_ACTIONS", std::uint64_t(defaults.Actions)));
    defaults.BoundSeconds = int(Number("VIB_WALK_BOUND", std::uint64_t(defaults.BoundSeconds)));
    return defaults;
}

WalkResult RunWalk(const std::string& name, const ProgramMaker& make, const WalkSettings& settings) {
    Walker walker(name, make, settings);
    return walker.Run();
}

} // namespace Walk
