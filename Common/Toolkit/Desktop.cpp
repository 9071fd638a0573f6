#include "Common/Toolkit/Desktop.h"

#include "Common/Toolkit/Boxes.h"
#include "Common/Toolkit/Program.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace Toolkit {

namespace {
Desktop* Current = nullptr;
}

bool Desktop::StartProgram(const QString& path) {
    const QFileInfo file(path);
    if (!file.isFile() || !file.isExecutable()) return false;
    return QProcess::startDetached(file.absoluteFilePath(), {}, file.absolutePath());
}

bool Desktop::OpenDocument(const QString& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

Desktop& TheDesktop() {
    static Desktop system;
    return Current ? *Current : system;
}

DesktopScope::DesktopScope(Desktop& desktop)
    : Previous(Current) {
    Current = &desktop;
}

DesktopScope::~DesktopScope() {
    Current = Previous;
}

void OpenManual(QWidget* parent, const QString& fileName, const QString& title) {
    const QString path = InProgramFolder(fileName);
    QString fault;
    if (!QFileInfo(path).isFile())
        fault = "The file  " + path + "  was not found.";
    else if (!TheDesktop().OpenDocument(path))
        fault = "No program on this desktop could open the file  " + path + " .";
    if (fault.isEmpty()) return;
    ShowBox(parent, {title.toStdString(), fault.toStdString(), Core::BoxIcon::Exclamation, Core::BoxButtons::Ok});
}

} // namespace Toolkit
