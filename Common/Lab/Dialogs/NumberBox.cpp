#include "Common/Lab/Dialogs/NumberBox.h"

#include "Common/Core/ModelBasics.h"
#include "Common/Core/NumberLocale.h"
#include "Common/Toolkit/Boxes.h"
#include "Common/Toolkit/Controls.h"
#include "Common/Toolkit/Look.h"
#include "Common/Toolkit/Program.h"

#include <QLineEdit>
#include <QScrollBar>

namespace Lab {

namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

NumberBox::NumberBox(QWidget* parent, const NumberField& field, std::function<void()> onFocus,
                     std::function<void()> onEnter)
    : Description(field)
    , Edit(Toolkit::TextBox(parent, field.Box))
    , Scroll(Toolkit::ScrollBar(parent, field.Bar,
                                {.Min = field.BarMin,
                                 .Max = field.BarMax,
                                 .SmallChange = field.SmallChange,
                                 .LargeChange = field.LargeChange,
                                 .Value = field.BarMin},
                                [this](int value) { BarMoved(value); }))
    , OnFocus(std::move(onFocus)) {
    Edit->setFont(Toolkit::Font(Toolkit::Face::Sans, 12, true));
    Edit->setContextMenuPolicy(Qt::NoContextMenu);
    SetColour(false);
    Toolkit::OnGotFocus(Edit, [this] { GotFocus(); });
    Toolkit::OnLostFocus(Edit, [this] { Settle(); });
    Toolkit::OnKeyPress(Edit, [this, onEnter = std::move(onEnter)](char32_t key) -> char32_t {
        const std::u32string text = Edit->text().toStdU32String();
        const char32_t kept =
            FilterKey(Description, text, Edit->cursorPosition(), Edit->hasSelectedText(), key, Core::DecimalSign());
        if (kept == 13) {
            if (onEnter) onEnter();
            return 0;
        }
        if (kept == 0) {
            if (const auto warning = KeyWarning(Description, text, key, Core::DecimalSign()))
                Toolkit::ShowBox(Edit->window(), *warning);
        }
        return kept;
    });
    Toolkit::OnGotFocus(Scroll, [this] {
        SetColour(true);
        if (OnFocus) OnFocus();
    });
    Toolkit::OnLostFocus(Scroll, [this] {
        SetColour(false);
        Working = Core::WithBlank(Edit->text().toStdString());
        Edit->setText(Q(Working));
    });
}

void NumberBox::SetColour(bool editing) {
    // Light yellow at rest, white while the number is being edited.
    Edit->setStyleSheet(editing ? "QLineEdit { background: #ffffff; }" : "QLineEdit { background: #ffff80; }");
}

void NumberBox::SetText(const std::string& text) {
    Working = text;
    Edit->setText(Q(text));
}

void NumberBox::SetValue(const std::string& text) {
    Scroll->setValue(BarValueOf(Description, Core::TextValue(text)));
    SetText(text);
}

void NumberBox::SetEnabled(bool enabled) {
    Edit->setEnabled(enabled);
    Scroll->setEnabled(enabled);
}

void NumberBox::GotFocus() {
    SetColour(true);
    QString text = Edit->text();
    while (text.startsWith(' ')) text.remove(0, 1);
    Edit->setText(text);
    Editing = true;
    if (OnFocus) OnFocus();
}

void NumberBox::Settle() {
    if (!Editing) return;
    Editing = false;
    LeaveBox();
    // Still in the box: what is typed next is settled again, by the next call or by leaving.
    if (Edit->hasFocus()) {
        Editing = true;
        SetColour(true);
    }
}

void NumberBox::LeaveBox() {
    SetColour(false);
    // Left as it was: the working text stays, so OK finds no change.
    if (Edit->text().trimmed().toStdString() == QString::fromStdString(Working).trimmed().toStdString()) {
        SetText(Working);
        return;
    }
    const LeaveResult result = Leave(Description, Edit->text().toStdString(), Working);
    if (result.BarValue) Scroll->setValue(*result.BarValue);
    SetText(result.Text);
    if (result.Beep) Toolkit::Beep();
    if (result.Warning) Toolkit::ShowBox(Edit->window(), *result.Warning);
    if (result.ZeroWarning) Toolkit::ShowBox(Edit->window(), *result.ZeroWarning);
    if (result.Refocus && !Edit->hasFocus()) Edit->setFocus(Qt::OtherFocusReason);
}

void NumberBox::BarMoved(int value) {
    SetText(BarText(Description, value));
}

} // namespace Lab
