#include "Common/Toolkit/Program.h"
#include "Dry/Program.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Toolkit::SetUpProgram(app, "Dry");
    Dry::Program program;
    QApplication::setWindowIcon(program.Windows.Icon()); // the boxes' icon too
    program.Windows.Show(Lab::Win::Title);
    return app.exec();
}
