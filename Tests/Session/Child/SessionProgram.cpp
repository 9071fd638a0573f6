// A simulator left by a student in the middle of a session, for the test that ends it as the desktop does: the
// parametric-excitation program set up as its main does, a plot printed on a sheet that is not ejected, and the custom
// set of examples edited and not saved. It prints "ready" once it stands so, and runs until it is ended.
//
//     vib_session FOLDER [settings]    the folder the program works in (the example sets, the sheet's file); with
//                                      "settings", the Settings dialog is open over the view when it is ready
#include "Common/Lab/Examples/ExamplesWindow.h"
#include "Common/Lab/Print/PrintSet.h"
#include "Common/Toolkit/Boxes.h"
#include "Common/Toolkit/Printer.h"
#include "Common/Toolkit/Program.h"
#include "Gorvel/ExampleSet.h"
#include "Gorvel/Program.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) return 2;
    const bool settings = argc == 3 && QString(argv[2]) == "settings";
    QApplication app(argc, argv);
    Toolkit::SetUpProgram(app, "Gorvel");
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir::setCurrent(folder);
    // The sheet goes to plots.pdf in the folder, as from the printer dialog of a machine without a printer.
    Toolkit::PrinterSeam printer(QDir(folder).filePath("plots.pdf").toStdString());
    Gorvel::Program program;
    program.Windows.Show(Lab::Win::Title);
    program.Windows.Show(Lab::Win::Syst);

    auto* print = dynamic_cast<Lab::PrintSet*>(program.Windows.Get(Lab::Win::PrintSet));
    program.Windows.Show(Lab::Win::PrintSet);
    print->Go();
    if (print->SheetEmpty()) return 3;

    auto* examples = dynamic_cast<Lab::ExamplesWindow*>(program.Windows.Get(Lab::Win::Examples));
    {
        Toolkit::BoxSeam answers; // the student confirms the removal; nothing answers boxes afterwards
        program.Windows.Show(Lab::Win::Examples);
        examples->ChooseSet(Lab::ExamplesWindow::SetKind::Custom);
        answers.Answer(Core::BoxAnswer::Ok);
        examples->Remove();
    }
    if (!examples->Changed()) return 4;

    const auto ready = [] {
        std::puts("ready");
        std::fflush(stdout);
    };
    if (settings)
        QTimer::singleShot(0, [&] {
            QTimer::singleShot(0, ready); // once the dialog is shown and waits for the student
            program.Windows.ShowModal(Lab::Win::Settings, program.Windows.Get(Lab::Win::Syst));
        });
    else
        ready();
    return app.exec();
}
