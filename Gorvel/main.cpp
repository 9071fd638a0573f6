#include "Common/Toolkit/Program.h"
#include "Gorvel/Program.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Toolkit::SetUpProgram(app, "Gorvel");
    Gorvel::Program program;
    program.Windows.Show("Title");
    return app.exec();
}
