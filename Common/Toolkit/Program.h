// The frame of every program: start-up, the end, and the small services the windows call between.
#pragma once

#include <functional>

#include <QPoint>
#include <QSize>
#include <QString>

class QApplication;
class QWidget;

namespace Toolkit {

// Prepares a program once its QApplication exists: the suite's look, the locale's decimal sign, the program's own
// folder as the current folder, and a program that keeps running when its last window is hidden (each window says
// what its close box does; the program ends through EndProgram). SIGTERM and SIGHUP, by which the desktop ends a
// session, end it as EndProgram does but run no EndRequest: they ask nothing.
void SetUpProgram(QApplication& app, const QString& name);

// Ends the program: the event loop returns and main returns from exec. While an EndSeam exists the calls are only
// counted, so that a test can see that a command would end the program.
void EndProgram();

// A request to run when the program is asked to end, before it ends, for as long as the object lives: a window that
// offers to save its edits. The program ends whatever the request does.
class EndRequest {
public:
    explicit EndRequest(std::function<void()> request);
    ~EndRequest();
    EndRequest(const EndRequest&) = delete;
    EndRequest& operator=(const EndRequest&) = delete;

private:
    std::function<void()> Request;
    EndRequest* Previous;
    friend void EndProgram();
};

class EndSeam {
public:
    EndSeam();
    ~EndSeam();
    EndSeam(const EndSeam&) = delete;
    EndSeam& operator=(const EndSeam&) = delete;
    int Calls = 0;

private:
    EndSeam* Previous;
};

// The folder of the program file, and a file name in it.
QString ProgramFolder();
QString InProgramFolder(const QString& fileName);

// Lets the event loop handle what is pending, inside long work.
void PumpEvents();

// The hourglass pointer for the lifetime of the object.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// Marks a box or a common dialog as open: timers hold their ticks and windows take no Activate from it.
class ModalScope {
public:
    ModalScope();
    ~ModalScope();
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;
    static bool Open();
};

// The available screen area's width and height in logical pixels, and centring a window on it.
QSize ScreenSize();
void CenterOnScreen(QWidget* window);
// Whether a window centred before the window manager framed it is still to be moved wholly onto the screen, as it
// is a moment later with its frame: a move made meanwhile may be undone then.
bool AwaitsFrame(const QWidget* window);
// Puts the frame of `window` (title bar and borders included) with its top left at `at`, for the showing to come or
// the one in course, on any window manager: it is checked once the window manager has framed the window, and the
// window moved there again if it stands elsewhere.
void PlaceFrame(QWidget* window, QPoint at);
// Where the frame of `window` stands, as the window system last told it; for a hidden window placed by PlaceFrame,
// where it stood when last on the screen.
QPoint FramePosition(const QWidget* window);
// Moves `window` to where a position stated for it (its frame's top left at `twips` on a 1024 x 768 screen on which
// `opener` stands centred) lies relative to `opener` now, on any screen, and keeps it wholly inside the screen.
void PlaceByOpener(QWidget* window, const QWidget* opener, QPoint twips);
// Centres `window` over `opener`, wholly inside the screen.
void CenterOver(QWidget* window, const QWidget* opener);

void Beep();

} // namespace Toolkit
