// The desktop's services: starting another program and opening a document, both by full path and without a shell.
// A test replaces them with a DesktopScope and records what would have been started or opened.
#pragma once

#include <QString>

class QWidget;

namespace Toolkit {

class Desktop {
public:
    virtual ~Desktop() = default;
    // Starts the program file as a new process in its own folder, without arguments, and does not wait for it.
    // False when the file is missing or cannot be started.
    virtual bool StartProgram(const QString& path);
    // Opens the document with the desktop's own opener. False when nothing could open it.
    virtual bool OpenDocument(const QString& path);
};

// The desktop in force.
Desktop& TheDesktop();

// Puts a desktop in force for its lifetime.
class DesktopScope {
public:
    explicit DesktopScope(Desktop& desktop);
    ~DesktopScope();
    DesktopScope(const DesktopScope&) = delete;
    DesktopScope& operator=(const DesktopScope&) = delete;

private:
    Desktop* Previous;
};

// Opens a manual that ships in the program's folder. A missing file, or one that nothing can open, is reported in a
// box titled `title` that names the file.
void OpenManual(QWidget* parent, const QString& fileName, const QString& title);

} // namespace Toolkit
