// vib_record: a record of what the seven simulators do, so that a change of their shape can be shown to change
// nothing a user sees.
//
//     vib_record OUTDIR            records into OUTDIR (which must not exist yet or be empty)
//     vib_record --compare A B     compares two records: data files byte for byte, pictures pixel for pixel
//
// A record holds, for each simulator:
//   <sim>/data/<case>-<plottype>-begin<N>.dat  the data file its print window writes for each plot type, at Begin 0
//                                              and 5 where the window has the box, for the defaults and for a
//                                              second case set through the Settings dialog;
//   <sim>/data/boxes.txt                       the message boxes those runs showed;
//   <sim>/walk/<step>-<window>.png             each window of a seeded walk after each action, saved whenever it
//                                              looks different from its last picture;
//   <sim>/walk/windows.txt                     after each action, the visible windows and their sizes.
// Everything is driven through the windows as a student would, on the offscreen platform, the walk's clock and the
// toolkit's seams, so two records of the same program are identical file for file. Window positions are left out:
// two of them are corrected on the real clock (a window moved back onto the screen, a view recentred after a zoom).
// A note on a record (a *.md file in its folder) is no part of the comparison.
#include "Common/Core/NumberLocale.h"
#include "Common/Toolkit/Boxes.h"
#include "Common/Toolkit/Clock.h"
#include "Common/Toolkit/FileDialogs.h"
#include "Common/Toolkit/Form.h"
#include "Common/Toolkit/Look.h"
#include "Common/Toolkit/Printer.h"
#include "Common/Toolkit/Program.h"
#include "Dry/Program.h"
#include "Force/Program.h"
#include "Gorvel/Program.h"
#include "Lintum/Program.h"
#include "Pendulum/Program.h"
#include "Square/Program.h"
#include "Tests/Walk/Walker.h"
#include "Torsion/Program.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// A box of the Settings dialog and the text typed into it.
using Typed = std::pair<const char*, const char*>;

struct Simulator {
    const char* Name;
    Walk::ProgramMaker Make;
    std::vector<Typed> Second; // the second case: what is typed into the Settings dialog
};

const std::vector<Simulator>& Simulators() {
    static const std::vector<Simulator> all{
        {"torsion", Walk::MakerOf<Torsion::Program>(), {{"Quality", "5"}, {"Init_Angle", "90"}}},
        {"dry", Walk::MakerOf<Dry::Program>(), {{"Dead_Zone", "8"}, {"Init_Angle", "120"}}},
        {"force", Walk::MakerOf<Force::Program>(), {{"Frequency", "1.2"}, {"Quality", "8"}}},
        {"square", Walk::MakerOf<Square::Program>(), {{"Amplitude", "3"}, {"Quality", "8"}}},
        {"gorvel", Walk::MakerOf<Gorvel::Program>(), {{"Quality", "12"}, {"Init_Angle", "30"}}},
        {"lintum", Walk::MakerOf<Lintum::Program>(), {{"Quality", "12"}, {"Init_Angle", "30"}}},
        {"pendulum", Walk::MakerOf<Pendulum::Program>(), {{"Quality", "30"}, {"Init_Angle", "150"}}},
    };
    return all;
}

// A walk of this seed and length acts in every window of each program but lintumo's spectrum.
constexpr std::uint64_t WalkSeed = 4;
constexpr long WalkActions = 400;

int Faults = 0;

void Fault(const std::string& what) {
    std::fprintf(stderr, "vib_record: %s\n", what.c_str());
    ++Faults;
}

void Settle() {
    QApplication::processEvents();
}

template <class W>
W* Child(QWidget* window, const char* name) {
    W* found = window ? window->findChild<W*>(name) : nullptr;
    if (found == nullptr)
        Fault(std::string("no ") + name + " in " + (window ? window->objectName().toStdString() : "no window"));
    return found;
}

void Type(QLineEdit* box, const QString& text) {
    box->setFocus(Qt::TabFocusReason);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
}

// One run of a program as the shipped one starts: in the programs' folder, on a clock of its own, with boxes, file
// dialogs and the printer answered by seams.
struct Session {
    explicit Session(const Simulator& simulator, const QString& sheets)
        : Printing((sheets + "/sheet.pdf").toStdString()) {
        QDir::setCurrent(VIB_PROGRAM_FOLDER);
        Run = simulator.Make();
    }
    ~Session() {
        Run.reset();
        QDir::setCurrent(Before);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Lab::WindowSet& Windows() { return Run->Windows(); }
    void Advance(int ms) {
        for (int i = 0; i < ms; ++i) Clock.Advance(1);
    }

    QString Before = QDir::currentPath();
    Toolkit::ManualClock Clock;
    Toolkit::ClockScope ClockInForce{Clock};
    Toolkit::BoxSeam Boxes;
    Toolkit::FileDialogSeam Files;
    Toolkit::PrinterSeam Printing;
    Toolkit::EndSeam Ending;
    std::unique_ptr<Walk::ProgramRun> Run;
};

// The physical-system view opened from the start window, its glide let run to the end.
QWidget* OpenSyst(Session& s) {
    s.Windows().Show(Lab::Win::Title);
    Settle();
    QPushButton* button = Child<QPushButton>(s.Windows().Get(Lab::Win::Title), "Command_System");
    if (button == nullptr) return nullptr;
    QTest::mouseClick(button, Qt::LeftButton);
    Settle();
    s.Advance(1100);
    QWidget* view = s.Windows().Get(Lab::Win::Syst);
    if (view == nullptr || !view->isVisible()) Fault("the physical-system view did not open");
    return view;
}

// Types the second case into the Settings dialog opened from the view, and confirms it with OK.
void ApplySettings(Session& s, QWidget* view, const std::vector<Typed>& typed) {
    QPushButton* input = Child<QPushButton>(view, "Command_Change");
    if (input == nullptr) return;
    bool shown = false;
    QTimer::singleShot(0, view, [&] {
        QWidget* dialog = s.Windows().Get(Lab::Win::Settings);
        shown = dialog && dialog->isVisible();
        if (!shown) return;
        // The dialog fills its boxes from the model as it comes in front: the typing waits for that.
        for (int attempt = 0; attempt < 10 && QApplication::activeWindow() != dialog; ++attempt) {
            dialog->activateWindow();
            Settle();
        }
        Settle();
        QPushButton* ok = Child<QPushButton>(dialog, "Command_OK");
        if (ok == nullptr) return dialog->hide();
        for (const auto& [box, text] : typed)
            if (auto* edit = Child<QLineEdit>(dialog, box)) {
                Type(edit, text);
                ok->setFocus(Qt::TabFocusReason); // leaving the box confirms it
                Settle();
            }
        QTest::mouseClick(ok, Qt::LeftButton);
        if (dialog->isVisible()) {
            Fault("the Settings dialog refused the second case");
            dialog->hide();
        }
    });
    QTest::mouseClick(input, Qt::LeftButton);
    Settle();
    s.Advance(1100);
    if (!shown) Fault("the Settings dialog did not open");
}

void WriteText(const QString& path, const std::string& text) {
    std::ofstream out(path.toStdString(), std::ios::binary);
    out << text;
}

// The data files of one case: every plot type of the print window at each Begin it offers.
void RecordCase(const Simulator& simulator, const char* name, bool second, const QString& folder, std::string& boxes) {
    QTemporaryDir sheets;
    Session s(simulator, sheets.path());
    QWidget* view = OpenSyst(s);
    if (view == nullptr) return;
    if (second) ApplySettings(s, view, simulator.Second);
    if (auto* item = view->findChild<QAction*>("Mnu_Print"); item && item->isEnabled())
        item->trigger();
    else
        s.Windows().Show(Lab::Win::PrintSet);
    Settle();
    QWidget* print = s.Windows().Get(Lab::Win::PrintSet);
    if (print == nullptr || !print->isVisible()) return Fault(std::string(simulator.Name) + ": no print window");
    std::vector<QRadioButton*> types;
    if (auto* what = Child<QGroupBox>(print, "Frame3D1"))
        for (QRadioButton* type : what->findChildren<QRadioButton*>()) types.push_back(type);
    if (types.empty()) Fault(std::string(simulator.Name) + ": no plot types");
    auto* begin = print->findChild<QLineEdit*>("Text_Begin");
    auto* values = Child<QCheckBox>(print, "Check_Values");
    auto* write = Child<QCheckBox>(print, "Check_Write");
    QPushButton* go = Child<QPushButton>(print, "Command_Print");
    auto* scale = Child<QWidget>(print, "Text_Scal");
    if (!values || !write || !go || !scale) return;
    for (QRadioButton* type : types) {
        type->click();
        Settle();
        for (int at : begin ? std::vector{0, 5} : std::vector{0}) {
            if (begin) {
                Type(begin, QString::number(at));
                scale->setFocus(Qt::TabFocusReason);
                Settle();
            }
            const QString file =
                QString("%1-%2-begin%3.dat").arg(name, type->objectName().remove("Option_"), QString::number(at));
            values->setChecked(true); // the parameters and the description under the rows
            write->setChecked(true);  // each written file unticks it
            const std::size_t shownBefore = s.Boxes.Shown.size();
            s.Boxes.AnswerInput(QDir(folder).filePath(file).toStdString());
            QTest::mouseClick(go, Qt::LeftButton);
            Settle();
            for (std::size_t b = shownBefore; b < s.Boxes.Shown.size(); ++b)
                boxes += file.toStdString() + ": " + s.Boxes.Shown[b].Title + ": " + s.Boxes.Shown[b].Text + "\n";
            if (!QFile::exists(QDir(folder).filePath(file)))
                Fault(std::string(simulator.Name) + ": " + file.toStdString() + " was not written");
        }
    }
}

void RecordData(const Simulator& simulator, const QString& folder) {
    QDir().mkpath(folder);
    std::string boxes;
    RecordCase(simulator, "defaults", false, folder, boxes);
    RecordCase(simulator, "second", true, folder, boxes);
    WriteText(QDir(folder).filePath("boxes.txt"), boxes);
}

// The walk, with each visible window grabbed after every action; a picture equal to the window's last one is not
// saved again, so the files a record holds follow from the pictures alone.
void RecordWalk(const Simulator& simulator, const QString& folder) {
    QDir().mkpath(folder);
    std::map<std::string, QImage> last;
    std::string windows;
    Walk::WalkSettings settings{.Seed = WalkSeed,
                                .Actions = WalkActions,
                                .BoundSeconds = 60,
                                .ProgramFolder = VIB_PROGRAM_FOLDER,
                                .AfterAction = {}};
    settings.AfterAction = [&](long step, Lab::WindowSet& set) {
        windows += std::to_string(step) + ":";
        for (Lab::WindowId id : set.Names()) {
            if (!set.Made(id)) continue;
            const std::string name = id.Text();
            QWidget* window = set.Get(id);
            if (!window->isVisible()) continue;
            windows += " " + name + " " + std::to_string(window->width()) + "x" + std::to_string(window->height());
            const QImage picture = window->grab().toImage();
            auto& seen = last[name];
            if (picture == seen) continue;
            seen = picture;
            picture.save(QDir(folder).filePath(QString("%1-%2.png").arg(step, 4, 10, QChar('0')).arg(name.c_str())));
        }
        windows += "\n";
    };
    const Walk::WalkResult result = Walk::RunWalk(simulator.Name, simulator.Make, settings);
    std::printf("%s: walk of %ld actions in %s\n", simulator.Name, result.Actions, result.Visited.c_str());
    if (result.Fault) Fault(*result.Fault);
    WriteText(QDir(folder).filePath("windows.txt"), windows);
}

int Record(const QString& out) {
    if (QDir(out).exists() && !QDir(out).isEmpty()) {
        std::fprintf(stderr, "vib_record: %s is not empty\n", qPrintable(out));
        return 2;
    }
    const QString root = QDir(out).absolutePath();
    for (const Simulator& simulator : Simulators()) {
        const QString folder = root + "/" + simulator.Name;
        RecordData(simulator, folder + "/data");
        RecordWalk(simulator, folder + "/walk");
    }
    if (Faults > 0) std::fprintf(stderr, "vib_record: %d faults, the record is not whole\n", Faults);
    return Faults > 0 ? 1 : 0;
}

// The files of a record, relative to its folder; notes beside the simulators' folders (*.md) are no part of it.
std::vector<QString> FilesOf(const QString& root) {
    std::vector<QString> files;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = QDir(root).relativeFilePath(it.next());
        if (!file.contains('/') && file.endsWith(".md")) continue;
        files.push_back(file);
    }
    std::sort(files.begin(), files.end());
    return files;
}

bool SameFile(const QString& a, const QString& b) {
    if (a.endsWith(".png")) {
        const QImage left(a), right(b);
        return !left.isNull() && !right.isNull() &&
               left.convertToFormat(QImage::Format_ARGB32) == right.convertToFormat(QImage::Format_ARGB32);
    }
    QFile left(a), right(b);
    return left.open(QIODevice::ReadOnly) && right.open(QIODevice::ReadOnly) && left.readAll() == right.readAll();
}

int Compare(const QString& givenA, const QString& givenB) {
    const QString a = QDir(givenA).absolutePath(), b = QDir(givenB).absolutePath();
    if (!QDir(a).exists() || !QDir(b).exists()) {
        std::fprintf(stderr, "vib_record: both %s and %s must be records\n", qPrintable(a), qPrintable(b));
        return 2;
    }
    const std::vector<QString> left = FilesOf(a), right = FilesOf(b);
    std::vector<QString> all;
    std::set_union(left.begin(), left.end(), right.begin(), right.end(), std::back_inserter(all));
    long compared = 0, same = 0, differing = 0, missing = 0;
    for (const QString& file : all) {
        const bool inA = std::binary_search(left.begin(), left.end(), file);
        const bool inB = std::binary_search(right.begin(), right.end(), file);
        if (!inA || !inB) {
            std::printf("only in %s: %s\n", qPrintable(inA ? givenA : givenB), qPrintable(file));
            ++missing;
            continue;
        }
        ++compared;
        if (SameFile(a + "/" + file, b + "/" + file)) {
            ++same;
        } else {
            std::printf("differs: %s\n", qPrintable(file));
            ++differing;
        }
    }
    std::printf("%ld files compared, %ld identical, %ld differing, %ld on one side only\n", compared, same, differing,
                missing);
    return differing + missing > 0 ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Toolkit::ApplyLook(app);
    Core::SetDecimalSign('.');
    QApplication::setCursorFlashTime(0); // a caret that blinks on the real clock would differ between records
    const QStringList args = QApplication::arguments();
    if (args.size() == 4 && args[1] == "--compare") return Compare(args[2], args[3]);
    if (args.size() == 2 && !args[1].startsWith("-")) return Record(args[1]);
    std::fprintf(stderr, "usage: vib_record OUTDIR\n       vib_record --compare A B\n");
    return 2;
}
