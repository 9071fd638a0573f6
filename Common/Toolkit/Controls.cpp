#include "Common/Toolkit/Controls.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QShortcutEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstdlib>
#include <utility>

namespace Toolkit {

namespace {

// The handlers of one control, kept in an event filter that is the control's child.
class Hooks : public QObject {
public:
    explicit Hooks(QWidget* control)
        : QObject(control) {
        setObjectName("Hooks");
        control->installEventFilter(this);
    }

    std::function<void()> Click, GotFocus, LostFocus;
    std::function<void(QPointF)> MouseMove;
    std::function<char32_t(char32_t)> KeyPress;
    QMenu* Context = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* control = static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (Context && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) return true;
            break;
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // The middle button pastes the selection into a text box, past its key filter.
            if (KeyPress && mouse->button() == Qt::MiddleButton && qobject_cast<QLineEdit*>(control)) return true;
            if (Context && mouse->button() == Qt::RightButton) {
                Context->popup(mouse->globalPosition().toPoint());
                return true;
            }
            if (Click && mouse->button() == Qt::LeftButton && control->rect().contains(mouse->position().toPoint()))
                Click();
            break;
        }
        case QEvent::MouseMove:
            if (MouseMove) MouseMove(static_cast<QMouseEvent*>(event)->position());
            break;
        case QEvent::FocusIn:
            if (GotFocus && !FromMenu(static_cast<QFocusEvent*>(event)->reason())) GotFocus();
            break;
        case QEvent::FocusOut:
            if (LostFocus && ToAnotherControl(static_cast<QFocusEvent*>(event)->reason()) && StaysInWindow(control))
                LostFocus();
            break;
        case QEvent::KeyPress:
            if (KeyPress) return FilterKey(control, static_cast<QKeyEvent*>(event));
            break;
        case QEvent::Shortcut:
            // An access key that a menu-bar entry shares would only move the focus; it presses the button.
            if (auto* button = qobject_cast<QAbstractButton*>(control);
                button && static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
                button->setFocus(Qt::ShortcutFocusReason);
                button->click();
                return true;
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    // The focus comes back from a menu or popup that had borrowed it.
    static bool FromMenu(Qt::FocusReason reason) {
        return reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason;
    }

    // Focus moved by the user or by code between controls, not by a window, popup or menu coming in front.
    static bool ToAnotherControl(Qt::FocusReason reason) {
        return reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
               reason == Qt::ShortcutFocusReason || reason == Qt::OtherFocusReason;
    }

    static bool StaysInWindow(QWidget* control) {
        // Qt has already moved the focus when it tells the old control.
        const QWidget* next = QApplication::focusWidget();
        return next && next != control && next->window() == control->window();
    }

    // What a key types for the key filter; 0 for a key the filter never sees (Tab, arrows, Ctrl and Alt keys).
    static char32_t TypedKey(QKeyEvent* key) {
        switch (key->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return 0; // moves the focus on; a key filter never sees it
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Escape:
            return 27;
        default:
            if (key->text().isEmpty() || key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return 0;
            return key->text().toUcs4().value(0);
        }
    }

    // The keys that change a text box's text without typing a character: cut, paste, undo and the deletions of
    // words and lines. The key filter sees each as the control character its Ctrl key types (Ctrl+X: 24), so that a
    // filter that takes only the keys it knows refuses it too, and the text it had stays.
    static char32_t EditingKey(QWidget* control, QKeyEvent* key) {
        if (!qobject_cast<QLineEdit*>(control)) return 0;
        static constexpr std::pair<QKeySequence::StandardKey, char32_t> Edits[] = {
            {QKeySequence::Cut, 24},
            {QKeySequence::Paste, 22},
            {QKeySequence::Undo, 26},
            {QKeySequence::Redo, 25},
            {QKeySequence::DeleteEndOfLine, 11},
            {QKeySequence::DeleteCompleteLine, 21},
            {QKeySequence::DeleteStartOfWord, 127},
            {QKeySequence::DeleteEndOfWord, 127},
        };
        for (const auto& [edit, code] : Edits)
            if (key->matches(edit)) return code;
        // Ctrl+Backspace deletes the word before the caret whatever the platform's bindings say.
        if (key->key() == Qt::Key_Backspace && key->modifiers() & Qt::ControlModifier) return 127;
        return 0;
    }

    bool FilterKey(QWidget* control, QKeyEvent* key) {
        const char32_t editing = EditingKey(control, key);
        const char32_t typed = editing ? editing : TypedKey(key);
        if (typed == 0) return false;
        const char32_t kept = KeyPress(typed);
        if (kept == typed) return false;
        if (kept == 0) return true;
        // A replaced character goes on as if it had been typed.
        const QString text = QString::fromUcs4(&kept, 1);
        QKeyEvent replaced(QEvent::KeyPress, 0, key->modifiers(), text);
        SendUnfiltered(control, &replaced);
        return true;
    }

    void SendUnfiltered(QWidget* control, QKeyEvent* replaced) {
        control->removeEventFilter(this);
        QApplication::sendEvent(control, replaced);
        control->installEventFilter(this);
    }
};

Hooks& HooksOf(QWidget* control) {
    for (QObject* child : control->children())
        if (auto* hooks = dynamic_cast<Hooks*>(child)) return *hooks;
    return *new Hooks(control);
}

template <class Widget>
Widget* Named(Widget* widget, const char* name) {
    widget->setObjectName(name);
    return widget;
}

} // namespace

QString OnTwoLines(const QString& caption) {
    const QString text = caption.trimmed();
    qsizetype at = -1;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == ' ' && (at < 0 || std::abs(2 * i - text.size()) < std::abs(2 * at - text.size()))) at = i;
    return at < 0 ? caption : text.left(at) + '\n' + text.mid(at + 1);
}

QPushButton* Button(QWidget* parent, const char* name, const QString& caption, std::function<void()> onClick) {
    auto* button = Named(new QPushButton(caption, parent), name);
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setFocusPolicy(Qt::StrongFocus);
    HooksOf(button);
    if (onClick) QObject::connect(button, &QPushButton::clicked, button, [onClick] { onClick(); });
    return button;
}

QLabel* Label(QWidget* parent, const char* name, const QString& text) {
    auto* label = Named(new QLabel(text, parent), name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QGroupBox* Frame(QWidget* parent, const char* name, const QString& caption) {
    return Named(new QGroupBox(caption, parent), name);
}

QFrame* Panel(QWidget* parent, const char* name) {
    auto* panel = Named(new QFrame(parent), name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(2);
    return panel;
}

QLineEdit* TextBox(QWidget* parent, const char* name, const QString& text) {
    return Named(new QLineEdit(text, parent), name);
}

QPlainTextEdit* TextArea(QWidget* parent, const char* name, const QString& text) {
    auto* area = Named(new QPlainTextEdit(text, parent), name);
    area->setTabChangesFocus(true);
    return area;
}

QScrollBar* ScrollBar(QWidget* parent, const char* name, ScrollRange range, std::function<void(int)> onChange) {
    auto* bar = Named(new QScrollBar(Qt::Horizontal, parent), name);
    bar->setRange(range.Min, range.Max);
    bar->setSingleStep(range.SmallChange);
    bar->setPageStep(range.LargeChange);
    bar->setValue(range.Value);
    // valueChanged comes from code and from the user alike, and only on a real change.
    if (onChange) QObject::connect(bar, &QScrollBar::valueChanged, bar, onChange);
    return bar;
}

QCheckBox* CheckBox(QWidget* parent, const char* name, const QString& caption, std::function<void(bool)> onChange) {
    auto* box = Named(new QCheckBox(caption, parent), name);
    if (onChange) QObject::connect(box, &QCheckBox::toggled, box, onChange);
    return box;
}

QRadioButton* OptionButton(QWidget* parent, const char* name, const QString& caption, std::function<void()> onChosen) {
    auto* option = Named(new QRadioButton(caption, parent), name);
    if (onChosen)
        QObject::connect(option, &QRadioButton::toggled, option, [onChosen](bool on) {
            if (on) onChosen();
        });
    return option;
}

QRadioButton* ClickOptionButton(QWidget* parent, const char* name, const QString& caption,
                                std::function<void()> onChosen) {
    auto* option = Named(new QRadioButton(caption, parent), name);
    QObject::connect(option, &QRadioButton::clicked, option, [onChosen](bool on) {
        if (on) onChosen();
    });
    return option;
}

QListWidget* ListBox(QWidget* parent, const char* name, std::function<void(int)> onChange) {
    auto* list = Named(new QListWidget(parent), name);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    if (onChange) QObject::connect(list, &QListWidget::currentRowChanged, list, onChange);
    return list;
}

SpinButton::SpinButton(QWidget* parent, const char* name, std::function<void()> onUp, std::function<void()> onDown)
    : QWidget(parent) {
    setObjectName(name);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (auto [arrow, handler, part] :
         {std::tuple{Qt::UpArrow, onUp, "Up"}, std::tuple{Qt::DownArrow, onDown, "Down"}}) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString(name) + "_" + part);
        button->setArrowType(arrow);
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setFixedSize(16, 11);
        if (handler) QObject::connect(button, &QToolButton::clicked, button, handler);
        layout->addWidget(button);
    }
}

void OnClick(QWidget* control, std::function<void()> handler) {
    HooksOf(control).Click = std::move(handler);
}

void OnMouseMove(QWidget* control, std::function<void(QPointF)> handler) {
    control->setMouseTracking(true);
    HooksOf(control).MouseMove = std::move(handler);
}

void OnGotFocus(QWidget* control, std::function<void()> handler) {
    HooksOf(control).GotFocus = std::move(handler);
}

void OnLostFocus(QWidget* control, std::function<void()> handler) {
    HooksOf(control).LostFocus = std::move(handler);
}

void OnKeyPress(QWidget* control, std::function<char32_t(char32_t)> handler) {
    HooksOf(control).KeyPress = std::move(handler);
    if (qobject_cast<QLineEdit*>(control)) {
        control->setContextMenuPolicy(Qt::NoContextMenu);
        control->setAcceptDrops(false);
    }
}

void OnContextMenu(QWidget* control, QMenu* menu) {
    control->setContextMenuPolicy(Qt::PreventContextMenu);
    HooksOf(control).Context = menu;
}

} // namespace Toolkit
