#include "Common/Lab/View/SkipBox.h"

#include "Common/Core/NumberReader.h"
#include "Common/Core/Rounding.h"
#include "Common/Lab/Help/HelpTexts.h"
#include "Common/Toolkit/Boxes.h"
#include "Common/Toolkit/Controls.h"
#include "Common/Toolkit/Program.h"

#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <utility>

namespace Lab {

namespace {

std::string Blanked(int n) {
    return " " + std::to_string(n);
}

} // namespace

SkipBox::SkipBox(QWidget* parent, const Core::DisplayOptions& options, std::function<void(int periods)> choose,
                 const SkipRules& rules, QPushButton* skipButton, const char* spinName)
    : Options(options)
    , Choose(std::move(choose))
    , Rules(rules)
    , Skip(Toolkit::TextBox(parent, "Skip"))
    , Skip_Spin(new Toolkit::SpinButton(
          parent, spinName, [this] { Step(+1); }, [this] { Step(-1); })) {
    Skip->setMaxLength(6);
    Toolkit::OnGotFocus(Skip, [this] { FocusText = Skip->text(); });
    Toolkit::OnKeyPress(Skip, [this, skipButton](char32_t key) -> char32_t {
        if (key == 8 || key == 9) return key; // Backspace, Tab (to the next control)
        if (key >= U'0' && key <= U'9') {
            if (Rules.MaxDigits <= 0 || Skip->hasSelectedText()) return key;
            if (Skip->cursorPosition() == 0) {
                Skip->clear();
                return key;
            }
            if (Skip->text().trimmed().size() < Rules.MaxDigits) return key;
            Toolkit::Beep();
            return 0;
        }
        if (key == 13) {
            skipButton->setFocus(Qt::TabFocusReason);
            return 0;
        }
        Toolkit::ShowBox(Skip,
                         {WarningTitle.data(), Rules.DigitWarning, Core::BoxIcon::Exclamation, Core::BoxButtons::Ok});
        Skip->setText(FocusText);
        Skip->setFocus(Qt::OtherFocusReason);
        return 0;
    });
    Toolkit::OnLostFocus(Skip, [this] { Check(); });
}

void SkipBox::ShowSkipText() {
    Skip->setText(QString::fromStdString(Options.SkipText));
    FocusText = Skip->text();
}

void SkipBox::ShowSkipPeriods() {
    Skip->setText(QString::number(Options.SkipPeriods));
}

void SkipBox::Check() {
    const double v = Core::ReadLeadingNumber(Skip->text().toStdString()).value_or(0);
    const bool inRange = v >= Rules.Minimum && v <= SkipMaximum;
    Choose(inRange ? Core::RoundToInt(v) : v < Rules.Minimum ? Rules.Minimum : SkipMaximum);
    Skip->setText(QString::fromStdString(Options.SkipText));
    FocusText = Skip->text();
    if (!inRange)
        Toolkit::ShowBox(Skip, {Rules.RangeTitle, Rules.RangeText, Core::BoxIcon::Information, Core::BoxButtons::Ok});
}

void SkipBox::Step(int by) {
    const int n = int(Core::ReadLeadingNumber(Skip->text().toStdString()).value_or(0));
    if ((by < 0 && n > Rules.Minimum) || (by > 0 && n < SkipMaximum))
        Skip->setText(QString::fromStdString(Blanked(n + by)));
    Skip->setFocus(Qt::OtherFocusReason);
}

WaitBar::WaitBar(QWidget* parent, const char* name, QSize size)
    : QWidget(parent)
    , Size(size) {
    setObjectName(name);
    setFixedSize(size);
}

void WaitBar::Start(int periods) {
    Periods = std::max(periods, 1);
    Done = 0;
    Active = true;
    repaint();
}

void WaitBar::Fill(int done) {
    Done = done;
    repaint();
}

void WaitBar::Clear() {
    Active = false;
    Done = 0;
    update();
}

void WaitBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (!Active) return;
    painter.fillRect(rect(), Qt::white);
    const int w = Core::RoundToInt(double(width()) / Periods);
    painter.fillRect(QRect(0, 0, std::min(w * Done, width()), height()), QColor(0, 0, 255));
}

} // namespace Lab
