// Every window of every simulator fits a 1024 x 768 screen with its title bar and frame, carries the program's icon
// and the title bar its kind of window has, and every energy window holds its frames and commands where its design
// puts them.
#include "Tests/Walk/Walker.h"

#include "Tests/Walk/ProgramFolder.h"

#include "Common/Lab/Tutor/TutorWindow.h"
#include "Common/Lab/View/SystView.h"
#include "Common/Toolkit/Boxes.h"
#include "Common/Toolkit/Clock.h"
#include "Common/Toolkit/Desktop.h"
#include "Common/Toolkit/Emblem.h"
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
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr int MostWidth = Toolkit::SmallScreenClient.width();
constexpr int MostHeight = Toolkit::SmallScreenClient.height();

// Opens every window of a simulator in turn, each as the program would show it, and hands it to `look`.
using Look = std::function<void(const std::string&, QWidget&, Lab::WindowSet&)>;
void ForEachWindow(const Walk::ProgramMaker& make, const Look& look) {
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
        windows.Show(Lab::Win::Title);
        for (Lab::WindowId id : windows.Names()) {
            const std::string name = id.Text();
            Toolkit::Form* window = windows.Get(id);
            ASSERT_NE(window, nullptr) << name;
            window->show();
            QApplication::processEvents();
            look(name, *window, windows);
            if (name != "Title") window->hide();
            QApplication::processEvents();
        }
    }
    QDir::setCurrent(before);
}

class WindowsFit : public ::testing::TestWithParam<std::pair<const char*, Walk::ProgramMaker>> {};

TEST_P(WindowsFit, OnASmallScreen) {
    ForEachWindow(GetParam().second, [](const std::string& name, QWidget& window, Lab::WindowSet&) {
        EXPECT_LE(window.width(), MostWidth) << GetParam().first << " " << name;
        EXPECT_LE(window.height(), MostHeight) << GetParam().first << " " << name;
    });
}

// The views, start windows and dialogs take the size their design states (in twips, 15 to the pixel), within 5 %, the
// menu bar included.
TEST_P(WindowsFit, TakeTheirStatedSize) {
    struct Stated {
        const char* Simulator;
        const char* Window;
        QSize Twips;
    };
    // The print window, alike in all seven, and Options dialogs that keep their width with a choice on two lines.
    static const std::vector<Stated> printAndOptions{
        {"torsion", "PrintSet", {5880, 6945}},  {"dry", "PrintSet", {5880, 6945}},
        {"force", "PrintSet", {5880, 6945}},    {"square", "PrintSet", {5880, 6945}},
        {"gorvel", "PrintSet", {5880, 6945}},   {"lintumo", "PrintSet", {5880, 6945}},
        {"pendulum", "PrintSet", {5880, 6945}}, {"lintumo", "Options", {4215, 7230}},
        {"pendulum", "Options", {4350, 6645}}};
    static const std::vector<Stated> sizes{
        {"torsion", "Syst", {12750, 8730}},     {"dry", "Syst", {12300, 9600}},
        {"dry", "Plots", {12300, 9600}},        {"dry", "Phase", {12300, 9600}},
        {"force", "Syst", {12300, 9600}},       {"square", "Syst", {12300, 9600}},
        {"gorvel", "Syst", {12300, 9600}},      {"gorvel", "Plots", {12300, 9600}},
        {"lintumo", "Syst", {12300, 9600}},     {"gorvel", "Phase", {12300, 9600}},
        {"lintumo", "Phase", {12300, 9600}},    {"lintumo", "Energy", {12300, 9600}},
        {"gorvel", "Energy", {12300, 9600}},    {"dry", "Energy", {12300, 9600}},
        {"force", "Energy", {12300, 9600}},     {"force", "Plots", {12300, 9600}},
        {"lintumo", "Plots", {12300, 9600}},    {"force", "Phase", {12300, 9600}},
        {"square", "Phase", {12300, 9600}},     {"pendulum", "Plots", {12300, 9600}},
        {"torsion", "Tutor", {11745, 8715}},    {"dry", "Tutor", {12300, 9600}},
        {"force", "Tutor", {12300, 9600}},      {"square", "Tutor", {12300, 9600}},
        {"gorvel", "Tutor", {12300, 9600}},     {"lintumo", "Tutor", {12300, 9600}},
        {"pendulum", "Syst", {12360, 8730}},    {"pendulum", "Phase", {12300, 9600}},
        {"torsion", "Title", {11505, 8160}},    {"dry", "Title", {11505, 8145}},
        {"force", "Title", {11505, 8145}},      {"lintumo", "Title", {11730, 7935}},
        {"pendulum", "Title", {11895, 8235}},   {"torsion", "Settings", {4320, 6600}},
        {"dry", "Settings", {4275, 7560}},      {"force", "Settings", {4305, 8040}},
        {"pendulum", "Settings", {4305, 6600}}, {"lintumo", "Settings", {8160, 7350}},
        {"torsion", "Options", {4815, 7320}},   {"dry", "Options", {4875, 7320}},
        {"force", "Options", {4875, 7815}},     {"lintumo", "Examples", {5415, 5685}},
        {"square", "Plots", {12300, 9600}},     {"square", "Spectr", {12300, 9600}}};
    // The views beside a dial, and the spectra.
    static const std::vector<Stated> dialViews{
        {"torsion", "Energy", {12600, 8880}}, {"torsion", "Plots", {12525, 8670}},
        {"torsion", "Phase", {12360, 8850}},  {"pendulum", "Spectr", {12330, 8550}},
        {"gorvel", "Spectr", {12300, 9600}},  {"lintumo", "Spectr", {12300, 9600}},
        {"square", "Energy", {12060, 8640}},  {"pendulum", "Energy", {12060, 8640}}};
    ForEachWindow(GetParam().second, [](const std::string& name, QWidget& window, Lab::WindowSet&) {
        for (const std::vector<Stated>* table : {&printAndOptions, &sizes, &dialViews})
            for (const Stated& s : *table) {
                if (std::string(GetParam().first) != s.Simulator || name != s.Window) continue;
                Lab::SettleLayout(&window);
                const QSize stated = Toolkit::PxSize(s.Twips.width(), s.Twips.height());
                EXPECT_NEAR(window.width(), stated.width(), 0.05 * stated.width()) << s.Simulator << " " << name;
                EXPECT_NEAR(window.height(), stated.height(), 0.05 * stated.height()) << s.Simulator << " " << name;
            }
    });
}

// No text is cut off: every label of one line is as high as a line of its font and as wide as its text.
TEST_P(WindowsFit, ShowTheirTextsWhole) {
    ForEachWindow(GetParam().second, [](const std::string& name, QWidget& window, Lab::WindowSet&) {
        Lab::SettleLayout(&window);
        for (const QLabel* label : window.findChildren<QLabel*>()) {
            const QString text = label->text();
            if (!label->isVisibleTo(&window) || text.trimmed().isEmpty() || text.contains('\n') || label->wordWrap() ||
                label->textFormat() == Qt::RichText || Qt::mightBeRichText(text))
                continue;
            const QFontMetrics metrics(label->font());
            const int frame = 2 * (label->frameWidth() + label->margin());
            const std::string what = std::string(GetParam().first) + " " + name + " " +
                                     label->objectName().toStdString() + " '" + text.toStdString() + "'";
            EXPECT_GE(label->height() + 1, metrics.height() + frame) << what;
            EXPECT_GE(label->width() + 1, metrics.horizontalAdvance(text) + frame) << what;
        }
    });
}

// The plots at the bottom of the time plots and the phase trajectory stand as far from the window's bottom edge as the
// contents from its sides where a window too high has them closer (4 px), so that their frame does not look cut.
TEST_P(WindowsFit, KeepTheMarginOfTheSidesUnderThePlots) {
    ForEachWindow(GetParam().second, [](const std::string& name, QWidget& window, Lab::WindowSet&) {
        if (name != "Plots" && name != "Phase") return;
        ASSERT_NE(dynamic_cast<Lab::SystView*>(&window), nullptr) << name;
        Lab::SettleLayout(&window);
        const QWidget* client = static_cast<QMainWindow&>(window).centralWidget();
        QRect contents;
        for (const QWidget* w : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->isVisibleTo(client)) contents |= w->geometry();
        const int left = contents.left(), right = client->width() - 1 - contents.right();
        const int bottom = client->height() - 1 - contents.bottom();
        const std::string what = std::string(GetParam().first) + " " + name;
        EXPECT_EQ(left, right) << what;
        EXPECT_GE(bottom, std::min(left, 4)) << what;
    });
}

// The value boxes of the tutorial's properties stand equally tall, whether their name has a unit line under it or not.
TEST_P(WindowsFit, TheTutorialsValueBoxesStandAlike) {
    ForEachWindow(GetParam().second, [](const std::string& name, QWidget& window, Lab::WindowSet&) {
        if (name != "Tutor") return;
        auto* frame = window.findChild<QGroupBox*>("Frame_Prop");
        ASSERT_NE(frame, nullptr);
        frame->show(); // the contents page hides it
        Lab::SettleLayout(&window);
        std::vector<const QLabel*> values;
        for (const QLabel* label : frame->findChildren<QLabel*>())
            if (label->frameShape() == QFrame::Panel) values.push_back(label);
        ASSERT_GE(values.size(), 2U) << GetParam().first;
        for (const QLabel* value : values)
            EXPECT_EQ(value->height(), values.front()->height())
                << GetParam().first << " " << value->objectName().toStdString();
    });
}

// A control is found by its name (by the program itself, its tests and anyone driving it), so no name may stand
// twice in one window.
TEST_P(WindowsFit, NamesEachControlOnce) {
    ForEachWindow(GetParam().second, [](const std::string& name, QWidget& window, Lab::WindowSet&) {
        std::map<QString, int> count;
        for (const QWidget* w : window.findChildren<QWidget*>())
            if (!w->objectName().isEmpty() && !w->objectName().startsWith("qt_")) ++count[w->objectName()];
        for (const auto& [control, n] : count)
            EXPECT_EQ(n, 1) << GetParam().first << " " << name << ": " << control.toStdString();
    });
}

// Every window shows the program's own icon in its title bar and task bar; the start window has the program's logo at
// its top left and its icon image in the panel, the tutorial's contents page the icon image too.
TEST_P(WindowsFit, CarryTheProgramsIconAndEmblems) {
    ForEachWindow(GetParam().second, [](const std::string& name, QWidget& window, Lab::WindowSet& windows) {
        ASSERT_FALSE(windows.Icon().isNull());
        EXPECT_EQ(window.windowIcon().cacheKey(), windows.Icon().cacheKey()) << GetParam().first << " " << name;
        std::vector<const char*> emblems;
        if (name == "Title") emblems = {"Picture5", "Image1"};
        if (name == "Tutor") emblems = {"Image1"};
        for (const char* emblem : emblems) {
            const auto* drawn = window.findChild<Toolkit::Emblem*>(emblem);
            ASSERT_NE(drawn, nullptr) << GetParam().first << " " << name << " " << emblem;
            EXPECT_TRUE(drawn->isVisibleTo(&window)) << GetParam().first << " " << name << " " << emblem;
        }
    });
}

// Settings and Options have the caption alone; Examples a close box only; the windows the user may resize (those
// that Zoom enlarges among them) minimise, maximise and close; lintumo's start window has no frame; every other window
// minimises and closes.
TEST_P(WindowsFit, HaveTheTitleBarOfTheirKind) {
    ForEachWindow(GetParam().second, [](const std::string& name, QWidget& window, Lab::WindowSet&) {
        const Qt::WindowFlags flags = window.windowFlags();
        const bool close = flags.testFlag(Qt::WindowCloseButtonHint) && flags.testFlag(Qt::WindowSystemMenuHint);
        const bool minimise = flags.testFlag(Qt::WindowMinimizeButtonHint);
        const bool maximise = flags.testFlag(Qt::WindowMaximizeButtonHint);
        const bool resizable = window.minimumSize() != window.maximumSize();
        const std::string what = std::string(GetParam().first) + " " + name;
        // Lintumo's start window is borderless.
        const bool borderless = name == "Title" && std::string(GetParam().first) == "lintumo";
        EXPECT_EQ(flags.testFlag(Qt::FramelessWindowHint), borderless) << what;
        if (borderless) return;
        EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint)) << what; // the window system adds no other button
        if (name == "Settings" || name == "Options") {
            EXPECT_FALSE(close || minimise || maximise || flags.testFlag(Qt::WindowSystemMenuHint)) << what;
            EXPECT_FALSE(resizable) << what;
        } else if (name == "Examples") {
            EXPECT_TRUE(close && !minimise && !maximise) << what;
        } else {
            EXPECT_TRUE(close && minimise) << what;
            EXPECT_EQ(maximise, resizable) << what;
        }
    });
}

// A window keeps one size whatever it shows: the tutorial from its contents through every page and back.
TEST_P(WindowsFit, KeepOneSizeThroughTheTutorial) {
    ForEachWindow(GetParam().second, [](const std::string& name, QWidget& window, Lab::WindowSet&) {
        auto* tutor = dynamic_cast<Lab::TutorWindow*>(&window);
        if (tutor == nullptr) return;
        // Each time laid out wholly, as the event loop does before the window is next painted.
        const auto settled = [tutor] {
            Lab::SettleLayout(tutor);
            QApplication::processEvents();
            return tutor->frameGeometry().size();
        };
        const QSize first = settled();
        for (int page = 0; page < tutor->PageCount(); ++page) {
            tutor->ShowPage(page);
            EXPECT_EQ(settled(), first) << GetParam().first << " " << name << " page " << page;
        }
        tutor->ShowContents();
        EXPECT_EQ(settled(), first) << GetParam().first << " " << name << " contents";
    });
}

// A view keeps its size when a row of its panel comes or changes its caption: the pendulum's revolution counter when
// it first revolves, dry friction's name of the friction when it is switched.
TEST(ViewSize, StaysWhenARowComesOrItsCaptionChanges) {
    const Walk::ProgramFolderScope folder;
    const auto settled = [](QWidget* window) {
        Lab::SettleLayout(window);
        QApplication::processEvents();
        return window->size();
    };
    Walk::RunOf<Pendulum::Program> pendulum;
    pendulum.P.Windows.Show(Lab::Win::Title);
    pendulum.P.Windows.SwitchTo(pendulum.P.Windows.Get(Lab::Win::Title), Lab::Win::Syst);
    Toolkit::Form* syst = pendulum.P.Windows.Get(Lab::Win::Syst);
    const QSize first = settled(syst);
    QTest::mouseClick(syst->findChild<QPushButton*>("Command_Skip"), Qt::LeftButton);
    ASSERT_TRUE(syst->findChild<QLabel*>("Label_RevL")->isVisibleTo(syst)) << "the default swing revolves";
    EXPECT_EQ(settled(syst), first) << "pendulum Syst";

    Walk::RunOf<Dry::Program> dry;
    Lab::WindowSet& windows = dry.P.Windows;
    windows.Show(Lab::Win::Title);
    windows.SwitchTo(windows.Get(Lab::Win::Title), Lab::Win::Energy);
    Toolkit::Form* energy = windows.Get(Lab::Win::Energy);
    const QSize withFriction = settled(energy);
    dry.P.S.FrictionOn = !dry.P.S.FrictionOn;
    Lab::ApplySession(dry.P.S, dry.P.M);
    dry.P.Windows.Tell(Core::FormCode::St);
    windows.SwitchTo(energy, Lab::Win::Syst);
    windows.SwitchTo(windows.Get(Lab::Win::Syst), Lab::Win::Energy);
    EXPECT_EQ(settled(energy), withFriction) << "dry Energy";
}

// Each program's icon shows its own device.
TEST(ProgramIcons, DifferFromOneAnother) {
    const std::pair<const char*, Walk::ProgramMaker> programs[] = {
        {"torsion", Walk::MakerOf<Torsion::Program>()},  {"dry", Walk::MakerOf<Dry::Program>()},
        {"force", Walk::MakerOf<Force::Program>()},      {"square", Walk::MakerOf<Square::Program>()},
        {"gorvel", Walk::MakerOf<Gorvel::Program>()},    {"lintumo", Walk::MakerOf<Lintum::Program>()},
        {"pendulum", Walk::MakerOf<Pendulum::Program>()}};
    std::map<std::string, QImage> images;
    for (const auto& [name, make] : programs) {
        const QImage image = make()->Windows().Icon().pixmap(64).toImage();
        for (const auto& [other, seen] : images) EXPECT_NE(image, seen) << name << " and " << other;
        images[name] = image;
    }
}

// What an energy window's design states: the device's frame, the counters beside it from the top, and the commands:
// all in one row under the panel and the right column, or Go, Restart and Input under the properties and
// Erase, Options and Exit under the time scale and the legend.
struct EnergyDesign {
    const char* DeviceCaption;
    std::vector<const char*> Counters;
    std::vector<const char*> PanelCommands; // under the properties; empty when all stand in one row
    std::vector<const char*> Commands;      // the row under the time scale and legend, or the one row of all
};

const std::map<std::string, EnergyDesign>& EnergyDesigns() {
    static const std::vector<const char*> free{"Command_Go",    "Command_Step",    "Command_Restart", "Command_Change",
                                               "Command_Erase", "Command_Options", "Command_Exit"};
    static const std::vector<const char*> inPanel{"Command_Go", "Command_Restart", "Command_Change"};
    static const std::vector<const char*> right{"Command_Erase", "Command_Options", "Command_Exit"};
    static const std::map<std::string, EnergyDesign> designs{
        {"torsion", {"Torsion Pendulum", {"Label_T", "Label7", "Label22"}, {}, free}},
        {"dry", {"Torsion Pendulum", {"Label_T", "Label7", "Label22"}, {}, free}},
        {"force", {"Torsion Pendulum", {"Label_T", "Label_O", "Label22", "Label_RevR"}, inPanel, right}},
        {"square", {"Torsion Pendulum", {"Label_T", "Label_O", "Label22", "Label_RevR"}, inPanel, right}},
        {"gorvel", {"Torsion Pendulum", {"Label_T", "Label_O"}, inPanel, right}},
        {"lintumo", {"Torsion Pendulum", {"Label_T", "Label_O"}, inPanel, right}},
        {"pendulum",
         {"Pendulum",
          {"Label7", "Label22", "Label_T", "Label_Rev", "Label1"},
          {},
          {"Command_Go", "Command_Restart", "Command_Change", "Command_Erase", "Command_Options", "Command_Exit"}}},
    };
    return designs;
}

TEST_P(WindowsFit, TheEnergyWindowFollowsItsDesign) {
    const EnergyDesign& design = EnergyDesigns().at(GetParam().first);
    ForEachWindow(GetParam().second, [&](const std::string& name, QWidget& window, Lab::WindowSet&) {
        if (name != "Energy") return;
        auto at = [&](const char* control) {
            QWidget* w = window.findChild<QWidget*>(control);
            EXPECT_NE(w, nullptr) << control;
            return w ? QRect(w->mapTo(&window, QPoint(0, 0)), w->size()) : QRect();
        };
        auto frame = [&](const char* control, const char* caption, std::vector<const char*> inside) {
            auto* f = window.findChild<QGroupBox*>(control);
            ASSERT_NE(f, nullptr) << control;
            EXPECT_EQ(f->title().toStdString(), caption);
            for (const char* c : inside) EXPECT_TRUE(f->isAncestorOf(window.findChild<QWidget*>(c))) << c;
        };
        for (const char* gone : {"Command_Rest", "Command_Exit_Ph"})
            EXPECT_EQ(window.findChild<QWidget*>(gone), nullptr) << gone;
        frame("Frame3D1", design.DeviceCaption, {"Pic_Osc1", "Label_Pos", "Label_Neg"});
        std::vector<const char*> conditions{"Quality_Value", "Angle_Value", "Velocity_Value"};
        if (window.findChild<QWidget*>("Label_Info")) conditions.push_back("Label_Info");
        frame("Frame3D5", "Properties and Initial Conditions", conditions);
        // Across the top: the device, the counters, the properties, the Animation frame.
        const char* first = design.Counters.front();
        EXPECT_LT(at("Frame3D1").right(), at(first).left());
        EXPECT_LT(at(first).right(), at("Frame3D5").left());
        EXPECT_LT(at("Frame3D5").right(), at("Frame3D6").left());
        for (size_t i = 1; i < design.Counters.size(); ++i)
            EXPECT_LT(at(design.Counters[i - 1]).bottom(), at(design.Counters[i]).top()) << design.Counters[i];
        // The Animation frame over the time scale, the legend beside that.
        EXPECT_LT(at("Frame3D6").bottom(), at("Frame3D7").top());
        EXPECT_LT(at("Frame3D7").right(), at("Frame3D8").left());
        auto inRow = [&](const std::vector<const char*>& row) {
            for (size_t i = 1; i < row.size(); ++i) {
                EXPECT_EQ(at(row[i]).top(), at(row[0]).top()) << row[i];
                EXPECT_LT(at(row[i - 1]).right(), at(row[i]).left()) << row[i];
            }
        };
        inRow(design.Commands);
        inRow(design.PanelCommands);
        for (const char* c : design.PanelCommands) {
            EXPECT_GT(at(c).top(), at("Velocity_Value").bottom()) << c;
            EXPECT_GE(at(c).left(), at("Frame3D5").left() - 2) << c;
            EXPECT_LE(at(c).right(), at("Frame3D5").right() + 2) << c;
        }
        const bool oneRow = design.PanelCommands.empty();
        for (const char* c : design.Commands) {
            EXPECT_GT(at(c).top(), at("Frame3D7").bottom()) << c;
            EXPECT_GT(at(c).top(), at("Frame3D8").bottom()) << c;
            if (oneRow) {
                EXPECT_GT(at(c).top(), at("Frame3D5").bottom()) << c;
            } else {
                EXPECT_GT(at(c).left(), at("Frame3D5").right()) << c;
            }
        }
        if (oneRow) {
            EXPECT_GT(at(design.Commands.front()).left(), at(design.Counters.back()).right());
        }
        // The four pictures under all of it: the well over the phase plane, the energies over the time plots.
        EXPECT_GT(at("P").top(), at("Frame3D1").bottom());
        EXPECT_GT(at("Frame3D3").top(), at(design.Commands.back()).bottom());
        EXPECT_LT(at("P").bottom(), at("Frame3D2").top());
        EXPECT_LT(at("Frame3D3").bottom(), at("Frame3D4").top());
        EXPECT_LT(at("P").right(), at("Frame3D3").left());
    });
}

// The dials of the energy and spectrum windows carry no figures around them, which would cost the room of a row:
// only the parametric energy window shows its 180, between the turning angles.
TEST_P(WindowsFit, EnergyAndSpectrumDialsGoWithoutFigures) {
    ForEachWindow(GetParam().second, [](const std::string& name, QWidget& window, Lab::WindowSet&) {
        if (name != "Energy" && name != "Spectr") return;
        const bool under = name == "Energy" && std::string(GetParam().first) == "gorvel";
        for (const char* figure : {"Label_0", "Label_270", "Label_90", "Label_180"}) {
            const QWidget* shown = window.findChild<QWidget*>(figure);
            if (shown == nullptr) continue; // a dial drawn without any figure labels
            EXPECT_EQ(shown->isVisibleTo(&window), under && std::string(figure) == "Label_180")
                << GetParam().first << " " << name << " " << figure;
        }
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
