#include "Gorvel/ManualSwitch.h"

#include "Common/Toolkit/Controls.h"
#include "Common/Toolkit/Look.h"
#include "Common/Toolkit/Sizes.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Gorvel {

namespace {

const char* const WeightsGoIn = "-->  <--";
const char* const WeightsGoOut = "<--  -->";

// A press of the mouse or of any key (but the ones that move the focus) on the manual button switches the weights.
class PressFilter : public QObject {
public:
    PressFilter(QObject* parent, std::function<void()> pressed)
        : QObject(parent)
        , Pressed(std::move(pressed)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) {
            Pressed();
            return false;
        }
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab || key->isAutoRepeat()) return false;
            Pressed();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> Pressed;
};

} // namespace

ManualSwitch::ManualSwitch(QWidget* parent, Control& control, const ManualLook& look, std::function<void()> switched)
    : S(control.Shared())
    , M(control.Rotor())
    , C(control)
    , Switched(std::move(switched))
    , Frame(new QWidget(parent)) {
    Frame->setObjectName("Frame_Manual");
    Check_Manl = Toolkit::CheckBox(Frame, look.Check, look.Stacked ? "" : look.Caption, [this](bool on) {
        const bool changed = S.ManualMode != on;
        C.SetManualMode(on);
        Show();
        if (changed && ModeChanged) ModeChanged(on);
    });
    Check_Manl->setFont(Toolkit::Font(Toolkit::Face::Sans, 10, true));
    Command_Manl = Toolkit::Button(Frame, look.Button, WeightsGoIn);
    Command_Manl->setFont(Toolkit::Font(Toolkit::Face::Fixed, 12, true));
    Command_Manl->setMinimumSize(Toolkit::PxSize(1500, 450));
    Command_Manl->setEnabled(false);
    Command_Manl->installEventFilter(new PressFilter(Command_Manl, [this] { Press(); }));
    if (look.Stacked) {
        auto* column = new QVBoxLayout(Frame);
        column->setContentsMargins(0, 0, 0, 0);
        QLabel* caption = Toolkit::Label(Frame, "Label_Manual", look.Caption);
        caption->setFont(Toolkit::Font(Toolkit::Face::Sans, 10, true));
        column->addWidget(caption);
        column->addWidget(Check_Manl);
        column->addWidget(Command_Manl, 0, Qt::AlignLeft);
        return;
    }
    auto* layout = new QHBoxLayout(Frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Check_Manl);
    layout->addStretch(1);
    layout->addWidget(Command_Manl);
}

void ManualSwitch::Show() {
    if (Check_Manl->isChecked() != S.ManualMode) Check_Manl->setChecked(S.ManualMode);
    Command_Manl->setEnabled(S.ManualMode);
    const QString arrows = M.InertiaState() == Inertia::Small ? WeightsGoOut : WeightsGoIn;
    if (Command_Manl->text() != arrows) Command_Manl->setText(arrows);
}

void ManualSwitch::Press() {
    if (!C.SwitchWeightsByHand()) return;
    Show();
    if (Switched) Switched();
}

} // namespace Gorvel
