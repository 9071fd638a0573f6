#include "Common/Lab/Plots/TimeScaleBox.h"

#include "Common/Core/NumberReader.h"
#include "Common/Core/Rounding.h"
#include "Common/Lab/Help/HelpTexts.h"
#include "Common/Toolkit/Boxes.h"
#include "Common/Toolkit/Controls.h"
#include "Common/Toolkit/Look.h"
#include "Common/Toolkit/Program.h"
#include "Common/Toolkit/Sizes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace Lab {

namespace {

QString Blanked(int n) {
    return QString(" %1").arg(n);
}

} // namespace

TimeScaleBox::TimeScaleBox(QWidget* parent, const TimeScaleRules& rules, std::function<void()> onEdit,
                           std::function<void(int)> onApply, std::function<QWidget*()> enterTarget)
    : Rules(rules)
    , OnEdit(std::move(onEdit))
    , OnApply(std::move(onApply))
    , EnterTarget(std::move(enterTarget))
    , Frame3D7(Toolkit::Frame(parent, "Frame3D7", "Time Scale"))
    , Text_N1(Toolkit::TextBox(Frame3D7, "Text_N1"))
    , Spin_N1(new Toolkit::SpinButton(
          Frame3D7, "Spin_N1", [this] { Step(+1); }, [this] { Step(-1); }))
    , Label14(Toolkit::Label(Frame3D7, rules.UnitLabel, QString::fromUtf8(rules.Unit))) {
    Frame3D7->setFont(Toolkit::Font(Toolkit::Face::Sans, 9, true));
    Text_N1->setFont(Toolkit::Font(Toolkit::Face::Sans, 12, true));
    Text_N1->setAlignment(Qt::AlignCenter);
    Text_N1->setFixedWidth(Toolkit::Px(600));
    Label14->setFont(Toolkit::Font(Toolkit::Face::Sans, 9));
    auto* grid = new QGridLayout(Frame3D7);
    grid->setHorizontalSpacing(Toolkit::Px(45));
    grid->setVerticalSpacing(Toolkit::Px(30));
    grid->addWidget(Text_N1, 0, 0, Qt::AlignRight);
    grid->addWidget(Spin_N1, 0, 1, Qt::AlignLeft);
    grid->addWidget(Label14, 1, 0, 1, 2, Qt::AlignHCenter);
    Toolkit::OnGotFocus(Text_N1, [this] {
        if (OnEdit) OnEdit();
    });
    Toolkit::OnKeyPress(Text_N1, [this](char32_t key) { return Key(key); });
    Toolkit::OnLostFocus(Text_N1, [this] { Apply(); });
    Show(rules.Minimum);
}

std::string TimeScaleBox::Text() const {
    return Blanked(Periods).toStdString();
}

void TimeScaleBox::Show(int periods) {
    Periods = periods;
    Text_N1->setText(Blanked(periods));
}

char32_t TimeScaleBox::Key(char32_t key) {
    if (key == 8 || key == 9) return key; // Backspace, Tab (to the next control)
    if (key == 13) {
        if (QWidget* next = EnterTarget ? EnterTarget() : nullptr)
            next->setFocus(Qt::TabFocusReason);
        else
            Apply();
        return 0;
    }
    if (key >= U'0' && key <= U'9') {
        if (Text_N1->cursorPosition() == 0 && !Text_N1->hasSelectedText()) {
            Text_N1->clear();
            return key;
        }
        const QString kept = Text_N1->text().trimmed();
        if (!Text_N1->hasSelectedText() && kept.size() >= Rules.MaxDigits) {
            if (Rules.BeepTooLong) Toolkit::Beep();
            return 0;
        }
        return key;
    }
    if (Rules.DigitWarning == nullptr) return 0; // dropped without a word
    // The key is dropped, so the box keeps the text it had: the last one accepted.
    Toolkit::ShowBox(Text_N1,
                     {WarningTitle.data(), Rules.DigitWarning, Core::BoxIcon::Exclamation, Core::BoxButtons::Ok});
    Text_N1->setFocus(Qt::OtherFocusReason);
    return 0;
}

void TimeScaleBox::Apply() {
    const double v = Core::ReadLeadingNumber(Text_N1->text().toStdString()).value_or(0);
    const bool inRange = v >= Rules.Minimum && v <= Rules.Maximum;
    Show(inRange ? Core::RoundToInt(v) : v < Rules.Minimum ? Rules.Minimum : Rules.Maximum);
    if (!inRange)
        Toolkit::ShowBox(Text_N1,
                         {Rules.RangeTitle, Rules.RangeText, Core::BoxIcon::Information, Core::BoxButtons::Ok});
    if (OnApply) OnApply(Periods);
}

void TimeScaleBox::Step(int by) {
    if (OnEdit) OnEdit();
    const int n = Core::RoundToInt(Core::ReadLeadingNumber(Text_N1->text().toStdString()).value_or(0));
    const int top = Rules.SpinMaximum > 0 ? Rules.SpinMaximum : Rules.Maximum;
    if ((by > 0 && n >= top) || (by < 0 && n <= Rules.Minimum)) return;
    Text_N1->setText(Blanked(n + by));
    Text_N1->setFocus(Qt::OtherFocusReason);
}

} // namespace Lab
