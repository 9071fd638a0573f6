#include "Common/Toolkit/Program.h"
#include "Envel/Emblem.h"
#include "Envel/Envelope.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Toolkit::SetUpProgram(app, "Oscillations");
    QApplication::setOrganizationName("Vibrarium");
    QApplication::setApplicationVersion("5.00");
    QApplication::setWindowIcon(Toolkit::EmblemIcon(Envel::DrawEmblem));
    Envel::Envelope envelope;
    envelope.show();
    return app.exec();
}
