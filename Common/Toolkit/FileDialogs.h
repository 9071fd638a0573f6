// The common dialogs to open and to save a file. They are real Qt (QFileDialog) and modal; while one is open no
// timer ticks and no window takes it for an Activate. A test installs a FileDialogSeam: the dialogs are then
// recorded, not shown, and answered from the seam.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace Toolkit {

struct FileDialogText {
    std::string Title;
    std::string Filter;           // "Data files (*.dat)|*.dat|All files (*.*)|*.*": pairs of caption and pattern
    std::string InitialName = {}; // preset file name
    std::string DefaultExtension = {};
    bool Save = false;
};

// The chosen path; nothing when the dialog was cancelled. A saved name without an extension gets the default one.
std::optional<std::string> AskFileName(QWidget* parent, const FileDialogText& dialog);

// Answers file dialogs for a test for its lifetime; unqueued dialogs are cancelled.
class FileDialogSeam {
public:
    FileDialogSeam();
    ~FileDialogSeam();
    FileDialogSeam(const FileDialogSeam&) = delete;
    FileDialogSeam& operator=(const FileDialogSeam&) = delete;

    void Answer(std::optional<std::string> path) { Answers.push_back(std::move(path)); }

    std::vector<FileDialogText> Shown;
    std::optional<std::string> Next(const FileDialogText& dialog);

private:
    std::deque<std::optional<std::string>> Answers;
    FileDialogSeam* Previous;
};

} // namespace Toolkit
