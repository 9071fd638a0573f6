#include "Common/Toolkit/Program.h"

#include "Common/Core/NumberLocale.h"
#include "Common/Toolkit/Look.h"
#include "Common/Toolkit/Sizes.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QScreen>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace Toolkit {

namespace {
int OpenModals = 0;
EndSeam* Ending = nullptr;
EndRequest* Requests = nullptr;

// The event loop returns, and main returns from exec: the windows go as main's objects do, and an open sheet comes out
// whole as its printer goes.
void Quit() {
    if (Ending)
        ++Ending->Calls;
    else
        QCoreApplication::exit(0);
}

// The desktop's end of the session, a signal: its handler only writes a byte into this pipe, whose reading end the
// event loop watches, since nothing of Qt may run inside a signal handler.
int EndSignalPipe[2] = {-1, -1};

extern "C" void NoteEndSignal(int) {
    const int saved = errno;
    const char byte = 0;
    [[maybe_unused]] const ssize_t written = ::write(EndSignalPipe[1], &byte, 1);
    errno = saved;
}

// SIGTERM (a logout, a shutdown) and SIGHUP (the session gone) end the program as Quit does, but without the
// requests: nobody is left to answer a question, so unsaved example edits stay unsaved and the files on disk as they
// were.
void EndOnSessionSignals(QApplication& app) {
    if (EndSignalPipe[0] >= 0 || ::pipe2(EndSignalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    auto* notifier = new QSocketNotifier(EndSignalPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [] {
        char bytes[16];
        while (::read(EndSignalPipe[0], bytes, sizeof bytes) > 0) {
        }
        Quit();
    });
    struct sigaction action {};
    action.sa_handler = NoteEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGHUP}) ::sigaction(signal, &action, nullptr);
}

} // namespace

void SetUpProgram(QApplication& app, const QString& name) {
    QApplication::setApplicationName(name);
    app.setQuitOnLastWindowClosed(false);
    ApplyLook(app);
    const QString point = QLocale::system().decimalPoint();
    Core::SetDecimalSign(point == "," ? ',' : '.');
    QDir::setCurrent(ProgramFolder());
    EndOnSessionSignals(app);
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
    Quit();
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

namespace {

QRect AvailableArea(const QWidget* window) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// How long a centred window waits for the window manager's frame before it is kept on the screen with it, and the
// timer that waits.
constexpr int FrameWaitMs = 150;
constexpr const char* FrameCheckName = "FrameCheck";

// Moves a shown window whose frame pokes out of the screen back onto it, top edge first.
void KeepOnScreen(QWidget* window) {
    const QRect area = AvailableArea(window);
    if (area.isEmpty() || !window->isVisible() || window->isMaximized()) return;
    const QRect frame = window->frameGeometry();
    if (area.contains(frame)) return;
    const int x = std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width()));
    const int y = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
    window->move(x, y);
}

} // namespace

void CenterOnScreen(QWidget* window) {
    const QRect area = AvailableArea(window);
    if (area.isEmpty()) return;
    const QSize size = window->frameGeometry().size().expandedTo(window->sizeHint());
    window->move(area.left() + (area.width() - size.width()) / 2, area.top() + (area.height() - size.height()) / 2);
    // Before the window manager has framed the window its title bar is not counted: once it has, a window that
    // fits only just is moved wholly onto the screen.
    if (window->frameGeometry().size() == window->size()) {
        auto* check = window->findChild<QTimer*>(FrameCheckName, Qt::FindDirectChildrenOnly);
        if (check == nullptr) {
            check = new QTimer(window);
            check->setObjectName(FrameCheckName);
            check->setSingleShot(true);
            QObject::connect(check, &QTimer::timeout, window, [window] { KeepOnScreen(window); });
        }
        check->start(FrameWaitMs);
    }
}

bool AwaitsFrame(const QWidget* window) {
    const auto* check = window->findChild<QTimer*>(FrameCheckName, Qt::FindDirectChildrenOnly);
    return check != nullptr && check->isActive();
}

namespace {

// The frame a window will have: its own once framed, else its size with the decoration `like` has.
QSize FrameSize(const QWidget* window, const QWidget* like) {
    const QSize size = window->sizeHint().expandedTo(window->minimumSize());
    if (window->frameGeometry().size() != window->geometry().size()) return window->frameGeometry().size();
    return size + (like->frameGeometry().size() - like->geometry().size());
}

// Moves the window's frame to `at`, or as near as the screen of `opener` lets it stand wholly inside.
void MoveInside(QWidget* window, const QWidget* opener, QPoint at) {
    QRect area = AvailableArea(opener);
    if (area.isEmpty()) area = AvailableArea(window);
    const QSize frame = FrameSize(window, opener);
    if (!area.isEmpty()) {
        at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - frame.width())));
        at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - frame.height())));
    }
    window->move(at);
}

} // namespace

void PlaceByOpener(QWidget* window, const QWidget* opener, QPoint twips) {
    const QRect frame = opener->frameGeometry();
    // Where the opener's frame stands when it is centred on the screen the position was stated for.
    const QPoint centred((SmallScreen.width() - frame.width()) / 2, (SmallScreen.height() - frame.height()) / 2);
    MoveInside(window, opener, frame.topLeft() + PxPoint(twips.x(), twips.y()) - centred);
}

void CenterOver(QWidget* window, const QWidget* opener) {
    const QRect frame = opener->frameGeometry();
    const QSize size = FrameSize(window, opener);
    MoveInside(window, opener,
               frame.topLeft() + QPoint((frame.width() - size.width()) / 2, (frame.height() - size.height()) / 2));
}

void Beep() {
    QApplication::beep();
}

} // namespace Toolkit
