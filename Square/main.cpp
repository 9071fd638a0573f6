#include "Common/Toolkit/Program.h"
#include "Square/Program.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Toolkit::SetUpProgram(app, "Square");
    Square::Program program;
    program.Windows.Show("Title");
    return app.exec();
}
