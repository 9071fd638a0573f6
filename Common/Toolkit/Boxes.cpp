#include "Common/Toolkit/Boxes.h"

#include "Common/Toolkit/Program.h"

#include <QApplication>
#include <QFontMetrics>
#include <QInputDialog>
#include <QMessageBox>

#include <algorithm>

namespace Toolkit {

namespace {

BoxSeam* Seam = nullptr;

QMessageBox::Icon IconOf(Core::BoxIcon icon) {
    switch (icon) {
    case Core::BoxIcon::Information:
        return QMessageBox::Information;
    case Core::BoxIcon::Exclamation:
        return QMessageBox::Warning;
    case Core::BoxIcon::Question:
        return QMessageBox::Question;
    case Core::BoxIcon::Critical:
        return QMessageBox::Critical;
    case Core::BoxIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ButtonsOf(Core::BoxButtons buttons) {
    switch (buttons) {
    case Core::BoxButtons::Ok:
        return QMessageBox::Ok;
    case Core::BoxButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case Core::BoxButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case Core::BoxButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Core::BoxButtons::RetryCancel:
        return QMessageBox::Retry | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

Core::BoxAnswer FirstAnswer(Core::BoxButtons buttons) {
    switch (buttons) {
    case Core::BoxButtons::YesNo:
    case Core::BoxButtons::YesNoCancel:
        return Core::BoxAnswer::Yes;
    case Core::BoxButtons::RetryCancel:
        return Core::BoxAnswer::Retry;
    case Core::BoxButtons::Ok:
    case Core::BoxButtons::OkCancel:
        break;
    }
    return Core::BoxAnswer::Ok;
}

Core::BoxAnswer AnswerOf(int button, Core::BoxButtons buttons) {
    switch (button) {
    case QMessageBox::Ok:
        return Core::BoxAnswer::Ok;
    case QMessageBox::Cancel:
        return Core::BoxAnswer::Cancel;
    case QMessageBox::Yes:
        return Core::BoxAnswer::Yes;
    case QMessageBox::No:
        return Core::BoxAnswer::No;
    case QMessageBox::Retry:
        return Core::BoxAnswer::Retry;
    default:
        break;
    }
    if (buttons == Core::BoxButtons::YesNo) return Core::BoxAnswer::No;
    return buttons == Core::BoxButtons::Ok ? Core::BoxAnswer::Ok : Core::BoxAnswer::Cancel;
}

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// Beside a title the window manager draws the window's icon and up to four buttons, and it centres the title
// between them: the room they take, on each side.
constexpr int TitleBarSide = 90;

// The least width of a window whose title bar shows `title` whole.
int TitleRoom(const std::string& title) {
    QFont font = QApplication::font();
    font.setBold(true); // title bars write in bold, a little wider than the program's own face
    return QFontMetrics(font).horizontalAdvance(Q(title)) + 2 * TitleBarSide;
}

} // namespace

Core::BoxAnswer ShowBox(QWidget* parent, const Core::BoxText& box) {
    ModalScope open;
    if (Seam) return Seam->Next(box);
    QMessageBox message(IconOf(box.Icon), Q(box.Title), Q(box.Text), ButtonsOf(box.Buttons), parent);
    message.setObjectName("MessageBox");
    message.setTextFormat(Qt::PlainText);
    if (box.Buttons == Core::BoxButtons::YesNo) message.setEscapeButton(QMessageBox::No);
    return AnswerOf(message.exec(), box.Buttons);
}

std::optional<std::string> InputBox(QWidget* parent, const std::string& prompt, const std::string& title,
                                    const std::string& defaultText) {
    ModalScope open;
    if (Seam) return Seam->NextInput({prompt, title, defaultText});
    QInputDialog dialog(parent);
    dialog.setObjectName("InputBox");
    dialog.setWindowTitle(Q(title));
    dialog.setLabelText(Q(prompt));
    dialog.setTextValue(Q(defaultText));
    // The title bar shows the whole title (the dialog's layout would reset a least width, but keeps a size set).
    const QSize hint = dialog.sizeHint();
    dialog.resize(std::max(hint.width(), TitleRoom(title)), hint.height());
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue().toStdString();
}

BoxSeam::BoxSeam()
    : Previous(Seam) {
    Seam = this;
}

BoxSeam::~BoxSeam() {
    Seam = Previous;
}

Core::BoxAnswer BoxSeam::Next(const Core::BoxText& box) {
    Shown.push_back(box);
    if (WhileOpen) WhileOpen();
    if (Answers.empty()) return FirstAnswer(box.Buttons);
    const Core::BoxAnswer answer = Answers.front();
    Answers.pop_front();
    return answer;
}

std::optional<std::string> BoxSeam::NextInput(const Input& input) {
    Inputs.push_back(input);
    if (WhileOpen) WhileOpen();
    if (InputAnswers.empty()) return input.Default;
    std::optional<std::string> answer = std::move(InputAnswers.front());
    InputAnswers.pop_front();
    return answer;
}

} // namespace Toolkit
