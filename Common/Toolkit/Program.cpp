#include "Common/Toolkit/Program.h"

#include "Common/Core/NumberLocale.h"
#include "Common/Toolkit/Look.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QScreen>
#include <QWidget>

namespace Toolkit {

namespace {
int OpenModals = 0;
EndSeam* Ending = nullptr;
EndRequest* Requests = nullptr;
} // namespace

void SetUpProgram(QApplication& app, const QString& name) {
    QApplication::setApplicationName(name);
    app.setQuitOnLastWindowClosed(false);
    ApplyLook(app);
    const QString point = QLocale::system().decimalPoint();
    Core::SetDecimalSign(point == "," ? ',' : '.');
    QDir::setCurrent(ProgramFolder());
}

EndRequest::EndRequest(std::function<void()> request)
    : Request(std::move(request))
    , Previous(Requests) {
    Requests = this;
}

EndRequest::~EndRequest() {
    for (EndRequest** at = &Requests; *at; at = &(*at)->Previous)
        if (*at == this) {
            *at = Previous;
            break;
        }
}

void EndProgram() {
    for (EndRequest* request = Requests; request; request = request->Previous) request->Request();
    if (Ending)
        ++Ending->Calls;
    else
        QCoreApplication::exit(0);
}

EndSeam::EndSeam()
    : Previous(Ending) {
    Ending = this;
}

EndSeam::~EndSeam() {
    Ending = Previous;
}

QString ProgramFolder() {
    return QCoreApplication::applicationDirPath();
}

QString InProgramFolder(const QString& fileName) {
    return QDir(ProgramFolder()).filePath(fileName);
}

void PumpEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

WaitCursor::WaitCursor() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor() {
    QApplication::restoreOverrideCursor();
}

ModalScope::ModalScope() {
    ++OpenModals;
}

ModalScope::~ModalScope() {
    --OpenModals;
}

bool ModalScope::Open() {
    return OpenModals > 0;
}

QSize ScreenSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().size() : QSize(1024, 768);
}

void CenterOnScreen(QWidget* window) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QSize size = window->frameGeometry().size().expandedTo(window->sizeHint());
    window->move(area.left() + (area.width() - size.width()) / 2, area.top() + (area.height() - size.height()) / 2);
}

void Beep() {
    QApplication::beep();
}

} // namespace Toolkit
