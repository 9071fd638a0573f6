// What the tests on a real desktop ask the X server and its window manager about the program's windows, through the
// display's own clients (xprop, xwininfo, xdotool), so that they see what the student sees rather than what Qt
// believes.
#pragma once

#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>

namespace OnDesktop {

// Runs an X client of this display; true when it worked, with what it said in `said`.
inline bool RunClient(const QString& program, const QStringList& arguments, QString* said = nullptr) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(20000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return false;
    if (said) *said = QString::fromUtf8(process.readAllStandardOutput());
    return true;
}

// What an X client of this display says; empty when it fails.
inline QString Ask(const QString& program, const QStringList& arguments) {
    QString said;
    RunClient(program, arguments, &said);
    return said;
}

inline QString Id(const QWidget* window) {
    return QString::number(window->winId());
}

inline QString Properties(const QWidget* window) {
    return Ask("xprop", {"-id", Id(window), "WM_STATE", "_NET_WM_STATE"});
}

// On the screen as the window manager keeps it: mapped, in the normal state, not hidden.
inline bool OnScreen(const QWidget* window) {
    const QString properties = Properties(window);
    return properties.contains("window state: Normal") && !properties.contains("_NET_WM_STATE_HIDDEN") &&
           Ask("xwininfo", {"-id", Id(window)}).contains("Map State: IsViewable");
}

// The window the window manager holds active.
inline bool Active(const QWidget* window) {
    return Ask("xprop", {"-root", "_NET_ACTIVE_WINDOW"}).contains(QString::number(window->winId(), 16).prepend("0x"));
}

// Where the window's frame stands on the screen and its size, title bar and borders included, as the window manager
// framed it: nothing while the window is not on the screen or not framed yet.
inline std::optional<QRect> FrameOnScreen(const QWidget* window) {
    const QString info = Ask("xwininfo", {"-id", Id(window)});
    if (!info.contains("Map State: IsViewable")) return std::nullopt;
    const auto number = [&info](const char* label) -> std::optional<int> {
        const auto found = QRegularExpression(QString(label) + R"(:\s*(-?\d+))").match(info);
        if (!found.hasMatch()) return std::nullopt;
        return found.captured(1).toInt();
    };
    const auto x = number("Absolute upper-left X"), y = number("Absolute upper-left Y");
    const auto width = number("Width"), height = number("Height");
    // _NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom
    const auto extents = QRegularExpression(R"(= (\d+), (\d+), (\d+), (\d+))")
                             .match(Ask("xprop", {"-id", Id(window), "_NET_FRAME_EXTENTS"}));
    if (!x || !y || !width || !height || !extents.hasMatch()) return std::nullopt;
    const int left = extents.captured(1).toInt(), right = extents.captured(2).toInt();
    const int top = extents.captured(3).toInt(), bottom = extents.captured(4).toInt();
    return QRect(*x - left, *y - top, *width + left + right, *height + top + bottom);
}

// The window manager that manages the display (tools/on-desktop.sh names it).
inline QString WindowManager() {
    return qEnvironmentVariable("VIB_DESKTOP_WM", "openbox");
}

} // namespace OnDesktop
