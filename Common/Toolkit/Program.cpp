#include "Common/Toolkit/Program.h"

#include "Common/Core/NumberLocale.h"
#include "Common/Toolkit/Look.h"
#include "Common/Toolkit/Sizes.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLocale>
#include <QPointer>
#include <QScreen>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <optional>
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

// The frame of a window on the screen as the window manager last told it: the window system's own account of a
// shown window, which a widget's account may lag behind until the window manager's frame has reached it.
QRect FrameNow(const QWidget* window) {
    const QWindow* handle = window->windowHandle();
    if (handle == nullptr || !window->isVisible()) return window->frameGeometry();
    return handle->frameGeometry();
}

constexpr const char* FramePlacerName = "FramePlacer";
// How long a placed window waits for the window manager to frame it, and how often it looks.
constexpr int PlaceWaitMs = 3000;
constexpr int PlacePollMs = 10;

// Keeps the frame of a window at the place stated for it through its next showing: window managers frame a window
// anew each time it shows, and some count the title bar in the position asked for and some do not, or not every time,
// so the place is checked once the window manager has framed the window, and the window moved there if it stands
// elsewhere.
class FramePlacer : public QObject {
public:
    explicit FramePlacer(QWidget* window)
        : QObject(window)
        , Window(window) {
        setObjectName(FramePlacerName);
        Poll.setInterval(PlacePollMs);
        connect(&Poll, &QTimer::timeout, this, [this] { Check(); });
        window->installEventFilter(this);
    }

    // `target` tells where the frame is to stand; it is asked again once the window is framed, when what it reads of
    // the window manager's frames is known. `decoration` is what the window manager is likely to give the window
    // where it has not framed it yet.
    void Place(std::function<QPoint()> target, QMargins decoration) {
        Target = std::move(target);
        Armed = true;
        const QPoint at = Target();
        if (Window->isVisible()) {
            Window->move(at);
            Start();
            return;
        }
        // A hidden window is placed by where its inside goes, which means the same to every window manager: the
        // frame it had when last shown, else `decoration`, stands around it.
        const QMargins frame = Shown ? ShownDecoration : decoration;
        const QPoint inside = at + QPoint(frame.left(), frame.top());
        if (Window->testAttribute(Qt::WA_WState_Created))
            Window->setGeometry(QRect(inside, Window->size()));
        else
            Window->move(inside);
    }

    // Where the frame stood when the window was last on the screen, framed.
    std::optional<QPoint> Left() const { return LeftAt; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show && Armed) Start();
        if (event->type() == QEvent::Hide && !event->spontaneous()) Stop();
        if (event->type() == QEvent::Move) NoteWhere();
        return false;
    }

private:
    void Start() {
        Since.start();
        Still = 0;
        Poll.start();
    }
    void Stop() {
        Poll.stop();
        Armed = false;
    }
    bool Framed() const {
        const QWindow* handle = Window->windowHandle();
        return handle != nullptr && Window->isVisible() && !handle->frameMargins().isNull();
    }
    void NoteWhere() {
        if (!Framed()) return;
        LeftAt = Window->windowHandle()->framePosition();
        ShownDecoration = Window->windowHandle()->frameMargins();
        Shown = true;
    }
    void Check() {
        QWindow* handle = Window->windowHandle();
        if (Since.elapsed() > PlaceWaitMs) return Stop();
        if (!Framed()) return;
        NoteWhere();
        const QPoint wanted = Target();
        if (handle->framePosition() == wanted) {
            // Some window managers place a window once more a moment after they framed it.
            if (++Still >= 5) Stop();
            return;
        }
        Still = 0;
        // In the window system's own terms: the widget's account of its frame may still be that of the last showing.
        const QMargins margins = handle->frameMargins();
        handle->setPosition(wanted + QPoint(margins.left(), margins.top()));
    }

    QWidget* Window;
    std::function<QPoint()> Target;
    std::optional<QPoint> LeftAt;
    QMargins ShownDecoration;
    bool Shown = false;
    bool Armed = false;
    int Still = 0;
    QTimer Poll;
    QElapsedTimer Since;
};

// The decoration the window manager gives `window`: its own once framed, else that of `like` once framed, else none.
QMargins Decoration(const QWidget* window, const QWidget* like) {
    for (const QWidget* framed : {window, like})
        if (const QWindow* handle = framed->windowHandle(); handle && framed->isVisible())
            if (const QMargins margins = handle->frameMargins(); !margins.isNull()) return margins;
    return {};
}

// The frame of a shown `window`: where it stands, and its size with its decoration, or with that of `like` where the
// window manager has not told the window's own yet (a window shown a moment ago).
QRect FrameOf(const QWidget* window, const QWidget* like) {
    const QMargins decoration = Decoration(window, like);
    return {FrameNow(window).topLeft(), window->size().grownBy(decoration)};
}

// The frame `window` will have: its own once framed, else its size with the decoration `like` has.
QSize FrameSize(const QWidget* window, const QWidget* like) {
    if (window->isVisible()) return FrameOf(window, like).size();
    const QSize size = window->sizeHint().expandedTo(window->minimumSize());
    return size.grownBy(Decoration(like, like));
}

// `at` moved, where it has to be, so that the frame of `window` stands wholly inside the screen of `opener`.
QPoint Inside(const QWidget* window, const QWidget* opener, QPoint at) {
    QRect area = AvailableArea(opener);
    if (area.isEmpty()) area = AvailableArea(window);
    const QSize frame = FrameSize(window, opener);
    if (!area.isEmpty()) {
        at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - frame.width())));
        at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - frame.height())));
    }
    return at;
}

void Place(QWidget* window, std::function<QPoint()> target, QMargins decoration) {
    auto* placer = window->findChild<FramePlacer*>(FramePlacerName, Qt::FindDirectChildrenOnly);
    if (placer == nullptr) placer = new FramePlacer(window);
    placer->Place(std::move(target), decoration);
}

} // namespace

void PlaceFrame(QWidget* window, QPoint at) {
    Place(window, [at] { return at; }, {});
}

QPoint FramePosition(const QWidget* window) {
    if (!window->isVisible())
        if (const auto* placer = window->findChild<FramePlacer*>(FramePlacerName, Qt::FindDirectChildrenOnly))
            if (const auto left = placer->Left()) return *left;
    return FrameNow(window).topLeft();
}

void PlaceByOpener(QWidget* window, const QWidget* opener, QPoint twips) {
    Place(
        window,
        [window, by = QPointer<const QWidget>(opener), twips, last = QPoint()]() mutable {
            if (by) {
                const QRect frame = FrameOf(by, window);
                // Where the opener's frame stands when it is centred on the screen the position was stated for.
                const QPoint centred((SmallScreen.width() - frame.width()) / 2,
                                     (SmallScreen.height() - frame.height()) / 2);
                last = Inside(window, by, frame.topLeft() + PxPoint(twips.x(), twips.y()) - centred);
            }
            return last;
        },
        Decoration(opener, opener));
}

void CenterOver(QWidget* window, const QWidget* opener) {
    Place(
        window,
        [window, by = QPointer<const QWidget>(opener), last = QPoint()]() mutable {
            if (by) {
                const QRect frame = FrameOf(by, window);
                const QSize size = FrameSize(window, by);
                last = Inside(window, by,
                              frame.topLeft() +
                                  QPoint((frame.width() - size.width()) / 2, (frame.height() - size.height()) / 2));
            }
            return last;
        },
        Decoration(opener, opener));
}

void Beep() {
    QApplication::beep();
}

} // namespace Toolkit
