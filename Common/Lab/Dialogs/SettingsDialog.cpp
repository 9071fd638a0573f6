#include "Common/Lab/Dialogs/SettingsDialog.h"

#include "Common/Core/ModelBasics.h"
#include "Common/Lab/Dialogs/DialogMetrics.h"
#include "Common/Lab/Windows/WindowSet.h"
#include "Common/Toolkit/Boxes.h"
#include "Common/Toolkit/Controls.h"
#include "Common/Toolkit/Look.h"
#include "Common/Toolkit/Menus.h"
#include "Common/Toolkit/Program.h"
#include "Common/Toolkit/Sizes.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cmath>

namespace Lab {

namespace {

QString Q(const char* text) {
    return QString::fromUtf8(text);
}

using DialogMetrics::BoxWidth;
using DialogMetrics::FrameMargin;
using DialogMetrics::InformationWidth;

// The text with the blanks beside a sign of relation made fast, so that a line wraps between expressions such as
// "0.428  <  T  <  0.545" or "m > 6.67%", never inside one.
QString WholeExpressions(const std::string& text) {
    QString shown = QString::fromStdString(text);
    auto relation = [&](qsizetype at) {
        return at >= 0 && at < shown.size() && QStringLiteral("<>=").contains(shown[at]);
    };
    for (qsizetype start = 0; start < shown.size();) {
        if (shown[start] != ' ') {
            ++start;
            continue;
        }
        qsizetype end = start;
        while (end < shown.size() && shown[end] == ' ') ++end;
        if (relation(start - 1) || relation(end))
            for (qsizetype i = start; i < end; ++i) shown[i] = QChar::Nbsp;
        start = end;
    }
    return shown;
}

} // namespace

SettingsDialog::SettingsDialog(const SettingsPage& page, Source session, QWidget* parent)
    : Toolkit::Form(Win::Settings.Text(), parent)
    , Page(page)
    , SessionTexts(std::move(session)) {
    setWindowTitle(Q(page.Caption));
    SetTitleButtons(TitleButtons::None);
    Build();
}

SettingsDialog::~SettingsDialog() = default;

const SettingsRow& SettingsDialog::RowOf(std::size_t row) const {
    if (row < Page.Properties.size()) return Page.Properties[row];
    if (row == Page.Properties.size()) return Page.Quality;
    return Page.Initial.at(row - Page.Properties.size() - 1);
}

QWidget* SettingsDialog::BuildRows(QWidget* parent, const char* frameName, const char* caption, std::size_t first,
                                   std::size_t count) {
    QGroupBox* frame = Toolkit::Frame(parent, frameName, Q(caption));
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(FrameMargin, FrameMargin, FrameMargin, FrameMargin);
    grid->setVerticalSpacing(2);
    int line = 0;
    auto addRow = [&](std::size_t row, QLabel* nameLabel) {
        const SettingsRow& description = RowOf(row);
        NumberBox& box = *Rows[row];
        box.Box()->setParent(frame);
        box.Bar()->setParent(frame);
        if (!nameLabel) nameLabel = Toolkit::Label(frame, description.NameLabel, Q(description.Name));
        nameLabel->setFont(Toolkit::Font(Toolkit::Face::Sans, 9, true));
        grid->addWidget(nameLabel, line, 0);
        grid->addWidget(Toolkit::Label(frame, description.UnitLabel, Q(description.Unit)), line + 1, 0);
        box.Box()->setFixedWidth(BoxWidth);
        grid->addWidget(box.Box(), line, 1, 2, 1);
        grid->addWidget(box.Bar(), line + 2, 0, 1, 2);
        grid->setRowMinimumHeight(line + 3, 6);
        line += 4;
    };
    for (std::size_t row = first; row < first + count; ++row) addRow(row, nullptr);
    if (first == 0) {
        FrictionBox =
            Toolkit::CheckBox(frame, "Check3D1", Q(Page.Friction.Caption), [this](bool on) { FrictionClicked(on); });
        Toolkit::OnGotFocus(FrictionBox, [this] { Focused = 6; });
        Toolkit::OnLostFocus(FrictionBox, [this] { Rows[QualityRow()]->Box()->setEnabled(EditFrictionOn); });
        grid->addWidget(FrictionBox, line++, 0, 1, 2);
        QualityLabel = Toolkit::Label(frame, "Label_Quality", Q(Page.Friction.QualityOn));
        addRow(QualityRow(), QualityLabel);
    }
    return frame;
}

void SettingsDialog::Build() {
    auto* central = new QWidget(this);
    central->setObjectName("Panel3D1");
    setCentralWidget(central);
    const std::size_t count = Page.Properties.size() + 1 + Page.Initial.size();
    for (std::size_t row = 0; row < count; ++row) {
        const int code = RowOf(row).Code;
        Rows.push_back(std::make_unique<NumberBox>(
            central, RowOf(row).Field, [this, code] { Focused = code; }, [this] { OkButton->setFocus(); }));
    }

    auto* columns = new QHBoxLayout(central);
    columns->setContentsMargins(FrameMargin, FrameMargin, FrameMargin, FrameMargin);
    columns->setSpacing(FrameMargin);
    auto* left = new QVBoxLayout;
    left->setSpacing(FrameMargin);
    columns->addLayout(left);
    left->addWidget(BuildRows(central, "Frame3D1", "Properties", 0, Page.Properties.size()));
    left->addWidget(BuildRows(central, "Frame3D2", "Initial Conditions", QualityRow() + 1, Page.Initial.size()));

    QGroupBox* confirm = Toolkit::Frame(central, "Frame3D3", "Confirm");
    auto* buttons = new QHBoxLayout(confirm);
    OkButton = Toolkit::Button(confirm, "Command_OK", "OK", [this] { Ok(); });
    QPushButton* help = Toolkit::Button(confirm, "Command_Help", "Help", [this] { Help(); });
    QPushButton* cancel = Toolkit::Button(confirm, "Command_Cancel", "Cancel", [this] { Cancel(); });
    Toolkit::OnGotFocus(OkButton, [this] { Focused = 0; });
    Toolkit::OnGotFocus(cancel, [this] { Focused = 0; });
    for (QPushButton* button : {OkButton, help, cancel}) buttons->addWidget(button);
    left->addWidget(confirm);
    left->addStretch();

    if (Page.InformationPanel) {
        QGroupBox* info = Toolkit::Frame(central, "Frame_Info", "Information");
        info->setFixedWidth(InformationWidth);
        auto* lines = new QVBoxLayout(info);
        const char* names[] = {"Label_Info1", "Label_Info2", "Label_Info3"};
        for (int i = 0; i < 3; ++i) {
            InfoLabels[i] = Toolkit::Label(info, names[i]);
            InfoLabels[i]->setWordWrap(true);
            InfoLabels[i]->setAlignment(Qt::AlignTop | Qt::AlignLeft);
            InfoLabels[i]->setFont(Toolkit::Font(Toolkit::Face::Sans, 9));
            lines->addWidget(InfoLabels[i]);
        }
        lines->addStretch();
        QPushButton* refresh =
            Toolkit::Button(info, "Command_Refresh", "Refresh Information", [this] { RefreshInformation(); });
        Toolkit::OnGotFocus(refresh, [this] { Focused = 0; });
        lines->addWidget(refresh);
        columns->addWidget(info);
    }

    QMenuBar* bar = menuBar();
    Toolkit::AddCommand(bar, "Mnu_Instr", "&Instructions", [this] { Toolkit::ShowBox(this, Page.PanelHelp); });
    Toolkit::AddCommand(bar, "Mnu_Return", "&Return", [this] { Ok(); });
    Toolkit::AddCommand(bar, "Mnu_Quit", "&Quit", [this] { Quit(); });

    if (!Page.WindowTwips.isEmpty())
        central->setMinimumSize(Toolkit::PxSize(Page.WindowTwips.width(), Page.WindowTwips.height()) -
                                QSize(0, bar->sizeHint().height()));
}

void SettingsDialog::Activate() {
    const SettingsEdits shown = SessionTexts();
    EditFrictionOn = shown.FrictionOn;
    for (std::size_t row = 0; row < Rows.size(); ++row) Rows[row]->SetValue(shown.Texts.at(row));
    FrictionBox->setChecked(EditFrictionOn);
    ShowFrictionState(EditFrictionOn);
    if (!EditFrictionOn && Page.Friction.QualityOffAtActivate)
        QualityLabel->setText(Q(Page.Friction.QualityOffAtActivate));
    Focused = 0;
    OkButton->setFocus();
    if (Page.InformationPanel) RefreshInformation();
}

bool SettingsDialog::event(QEvent* event) {
    // Queued, so that a field the code refocuses after the box is forgotten as well.
    if (event->type() == QEvent::WindowActivate && Page.ForgetFieldWhenCovered)
        QMetaObject::invokeMethod(
            this, [this] { Focused = 0; }, Qt::QueuedConnection);
    return Toolkit::Form::event(event);
}

void SettingsDialog::ShowFrictionState(bool on) {
    NumberBox& quality = *Rows[QualityRow()];
    QualityLabel->setText(Q(on ? Page.Friction.QualityOn : Page.Friction.QualityOff));
    quality.SetEnabled(on);
    if (on)
        quality.Box()->setText(QString::fromStdString(quality.Text()));
    else if (Page.Friction.OffText)
        quality.Box()->setText(Q(*Page.Friction.OffText));
}

void SettingsDialog::FrictionClicked(bool on) {
    EditFrictionOn = on;
    ShowFrictionState(on);
    if (on && Page.Friction.FocusQualityWhenTicked && isVisible()) Rows[QualityRow()]->Box()->setFocus();
}

SettingsEdits SettingsDialog::Edits() const {
    SettingsEdits edits{.Texts = {}, .FrictionOn = EditFrictionOn};
    for (const auto& row : Rows) edits.Texts.push_back(row->Text());
    return edits;
}

std::optional<Refusal> SettingsDialog::RowCheck(const SettingsEdits& edits, std::size_t row) const {
    if (row == QualityRow() && !edits.FrictionOn) return std::nullopt;
    const OkCheck& check = RowOf(row).Ok;
    if (check.Refusal.Text.empty()) return std::nullopt;
    const double value = check.Magnitude ? std::fabs(edits.Value(row)) : edits.Value(row);
    if (value >= check.Min && value <= check.Max) return std::nullopt;
    return Refusal{check.Refusal, int(row)};
}

std::optional<Refusal> SettingsDialog::Refuse(const SettingsEdits& edits) const {
    for (std::size_t row = 0; row < Rows.size(); ++row)
        if (auto refusal = RowCheck(edits, row)) return refusal;
    return std::nullopt;
}

void SettingsDialog::SettleAll() {
    for (const auto& row : Rows) row->Settle();
}

void SettingsDialog::Ok() {
    SettleAll();
    const SettingsEdits edits = Edits();
    if (const auto refusal = Refuse(edits)) {
        Toolkit::ShowBox(this, refusal->Box);
        if (refusal->FocusRow >= 0) Rows[std::size_t(refusal->FocusRow)]->Box()->setFocus();
        return;
    }
    if (edits != SessionTexts()) {
        SetResult(ResultFor(Core::FormCode::St));
        std::optional<Core::BoxText> tooHard;
        {
            Toolkit::WaitCursor wait;
            tooHard = Apply(edits);
        }
        if (tooHard) {
            Toolkit::ShowBox(this, *tooHard);
            return;
        }
    }
    hide();
}

void SettingsDialog::Cancel() {
    hide();
}

void SettingsDialog::Help() {
    if (Focused == 6) {
        Toolkit::ShowBox(this, Page.Friction.Help);
        FrictionBox->setFocus();
        return;
    }
    for (std::size_t row = 0; row < Rows.size(); ++row) {
        if (Focused != 0 && RowOf(row).Code == Focused && !RowOf(row).Help.Text.empty()) {
            Toolkit::ShowBox(this, RowOf(row).Help);
            Rows[row]->Box()->setFocus();
            return;
        }
    }
    Toolkit::ShowBox(this, Page.PanelHelp);
    OkButton->setFocus();
}

void SettingsDialog::RefreshInformation() {
    SettleAll();
    const Information info = Inform(Edits());
    for (int i = 0; i < 3; ++i) InfoLabels[i]->setText(WholeExpressions(info.Texts[i]));
    InfoLabels[0]->setFont(Toolkit::Font(Toolkit::Face::Sans, info.FirstFontSize));
}

void SettingsDialog::Quit() {
    Toolkit::EndProgram();
}

} // namespace Lab
