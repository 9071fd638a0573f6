#include "Common/Toolkit/Program.h"
#include "Force/Program.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Toolkit::SetUpProgram(app, "Force");
    Force::Program program;
    program.Windows.Show("Title");
    return app.exec();
}
