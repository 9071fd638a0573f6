#include "Common/Toolkit/Form.h"

#include "Common/Toolkit/Program.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QLayout>
#include <QPointer>
#include <QTimer>

#include <vector>

namespace Toolkit {

namespace {

QPointer<Form> LastActivated;
std::vector<Form*> AllForms;

// Tells when a window has been hidden.
class HideWatcher : public QObject {
public:
    HideWatcher(QWidget* window, std::function<void()> onHide)
        : Window(window)
        , OnHide(std::move(onHide)) {
        Window->installEventFilter(this);
    }
    ~HideWatcher() override { Window->removeEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Not the hiding that minimising brings: the window is still shown.
        if (event->type() == QEvent::Hide && !event->spontaneous()) OnHide();
        return false;
    }

private:
    QWidget* Window;
    std::function<void()> OnHide;
};

// Whether a window of the program may stay minimised: not while it is modal, since the windows under it wait for it,
// nor a dialog whose title bar has no minimise button. Window managers differ: some (openbox) offer minimise to any
// dialog whatever its hints ask, and no window type makes them drop it.
bool MayStayMinimised(const QWidget* window) {
    if (window->isModal()) return false;
    const auto* form = dynamic_cast<const Form*>(window);
    return form == nullptr || form->MayBeMinimised();
}

// Brings a window that the window manager has minimised back at once, in front, unless it may stay so.
void BringBackIfMinimised(QWidget* window) {
    if (!window->isMinimized() || MayStayMinimised(window)) return;
    // Once the window manager's change has reached the window, so that asking for the normal state is a change.
    QTimer::singleShot(0, window, [window] {
        if (!window->isVisible() || !window->isMinimized() || MayStayMinimised(window)) return;
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        window->raise();
        window->activateWindow();
    });
}

// Watches every window of the program, the boxes and common dialogs among them, for the change to minimised.
class MinimiseWatcher : public QObject {
protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::WindowStateChange && object->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(object);
            if (widget->isWindow()) BringBackIfMinimised(widget);
        }
        return false;
    }
};

} // namespace

Form::Form(const char* name, QWidget* parent)
    : QMainWindow(parent) {
    setObjectName(name);
    if (parent) setWindowFlag(Qt::Window);
    AllForms.push_back(this);
    static const bool Watching =
        QObject::connect(qApp, &QGuiApplication::applicationStateChanged, qApp, [](Qt::ApplicationState state) {
            for (Form* form : AllForms)
                if (form->isVisible()) form->InFront(state == Qt::ApplicationActive);
        });
    (void)Watching;
    static MinimiseWatcher* const Minimising = [] {
        auto* watcher = new MinimiseWatcher;
        watcher->setParent(qApp);
        qApp->installEventFilter(watcher);
        return watcher;
    }();
    (void)Minimising;
}

Form::~Form() {
    std::erase(AllForms, this);
}

Form* Form::ActiveForm() {
    return LastActivated.data();
}

void Form::EnsureLoaded() {
    if (IsLoaded) return;
    IsLoaded = true;
    Load();
}

void Form::setVisible(bool visible) {
    const bool showing = visible && !isVisible();
    if (showing) {
        EnsureLoaded();
        ApplyTitleButtons();
        layout()->setSizeConstraint(Resizable ? QLayout::SetNoConstraint : QLayout::SetFixedSize);
    }
    QMainWindow::setVisible(visible);
    if (showing && isVisible()) FireActivate();
}

void Form::ShowInFront() {
    // A window hidden while minimised would show minimised again; one that is shown and minimised is mapped anew.
    if (windowState() & Qt::WindowMinimized) setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void Form::FireActivate() {
    Form* previous = LastActivated.data();
    LastActivated = this;
    if (previous && previous != this) previous->Deactivate();
    Activate();
}

bool Form::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && !ModalScope::Open() && LastActivated.data() != this) FireActivate();
    return QMainWindow::event(event);
}

void Form::closeEvent(QCloseEvent* event) {
    event->ignore();
    CloseBox();
}

void Form::SetResult(int result) {
    ModalResult = result;
    if (Report) Report(result);
}

void Form::ShowModal(std::function<void(int result)> report) {
    if (InModal) return;
    InModal = true;
    ModalResult = 0;
    Report = std::move(report);
    QPointer<QWidget> owner = QApplication::activeWindow();
    setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    HideWatcher watcher(this, [&loop] { loop.quit(); });
    // Each showing starts as the first did: the focus left in the dialog last time goes, so that the window takes the
    // first control of its tab order when it comes in front, unless its Activate puts the focus elsewhere.
    if (QWidget* left = focusWidget()) left->clearFocus();
    show();
    if (isVisible()) loop.exec();
    setWindowModality(Qt::NonModal);
    InModal = false;
    Report = nullptr;
    if (owner && owner->isVisible()) owner->activateWindow();
}

void Form::ApplyTitleButtons() {
    if (Buttons == TitleButtons::Frameless) {
        if (windowFlags() != (Qt::Window | Qt::FramelessWindowHint))
            setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        return;
    }
    Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    flags |= Buttons == TitleButtons::ByResizing ? Qt::Window : Qt::Dialog;
    if (Buttons != TitleButtons::None) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (Buttons == TitleButtons::ByResizing) flags |= Qt::WindowMinimizeButtonHint;
    if (Buttons == TitleButtons::ByResizing && Resizable) flags |= Qt::WindowMaximizeButtonHint;
    if (windowFlags() != flags) setWindowFlags(flags);
}

} // namespace Toolkit
