#include "Common/Toolkit/Program.h"
#include "Pendulum/Program.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Toolkit::SetUpProgram(app, "Pendulum");
    Pendulum::Program program;
    program.Windows.Show("Title");
    return app.exec();
}
