#include "Common/Toolkit/Program.h"
#include "Torsion/Program.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Toolkit::SetUpProgram(app, "Torsion");
    Torsion::Program program;
    QApplication::setWindowIcon(program.Windows.Icon()); // the boxes' icon too
    program.Windows.Show(Lab::Win::Title);
    return app.exec();
}
