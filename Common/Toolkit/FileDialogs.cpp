#include "Common/Toolkit/FileDialogs.h"

#include "Common/Toolkit/Program.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

namespace Toolkit {

namespace {

FileDialogSeam* Seam = nullptr;

// "Caption|pattern|Caption|pattern" in Qt's form "Caption (pattern);;Caption (pattern)"; a caption that already
// names its pattern keeps it.
QString QtFilter(const std::string& filter) {
    const QStringList parts = QString::fromStdString(filter).split('|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString caption = parts[i];
        filters << (caption.contains('(') ? caption : caption + " (" + parts[i + 1] + ")");
    }
    return filters.join(";;");
}

} // namespace

std::optional<std::string> AskFileName(QWidget* parent, const FileDialogText& dialog) {
    ModalScope open;
    if (Seam) return Seam->Next(dialog);
    const QString title = QString::fromStdString(dialog.Title);
    const QString initial = QString::fromStdString(dialog.InitialName);
    const QString filter = QtFilter(dialog.Filter);
    QString chosen = dialog.Save ? QFileDialog::getSaveFileName(parent, title, initial, filter)
                                 : QFileDialog::getOpenFileName(parent, title, initial, filter);
    if (chosen.isEmpty()) return std::nullopt;
    if (dialog.Save && !dialog.DefaultExtension.empty() && QFileInfo(chosen).suffix().isEmpty())
        chosen += "." + QString::fromStdString(dialog.DefaultExtension);
    return chosen.toStdString();
}

FileDialogSeam::FileDialogSeam()
    : Previous(Seam) {
    Seam = this;
}

FileDialogSeam::~FileDialogSeam() {
    Seam = Previous;
}

std::optional<std::string> FileDialogSeam::Next(const FileDialogText& dialog) {
    Shown.push_back(dialog);
    if (Answers.empty()) return std::nullopt;
    auto answer = std::move(Answers.front());
    Answers.pop_front();
    return answer;
}

} // namespace Toolkit
