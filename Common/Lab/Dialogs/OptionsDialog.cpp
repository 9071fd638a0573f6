#include "Common/Lab/Dialogs/OptionsDialog.h"

#include "Common/Core/ModelBasics.h"
#include "Common/Core/NumberPattern.h"
#include "Common/Lab/Dialogs/DialogMetrics.h"
#include "Common/Lab/View/SystLayout.h"
#include "Common/Lab/Windows/WindowSet.h"
#include "Common/Toolkit/Boxes.h"
#include "Common/Toolkit/Controls.h"
#include "Common/Toolkit/Menus.h"
#include "Common/Toolkit/Program.h"
#include "Common/Toolkit/Sizes.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace Lab {

namespace {

QString Q(const char* text) {
    return QString::fromUtf8(text);
}

using DialogMetrics::BoxWidth;
using DialogMetrics::FrameMargin;

// A maximum written with as many places as its size needs.
std::string ByMagnitude(double value, bool fiveSteps) {
    const char* pattern = value >= 1                     ? "##0.0"
                          : value >= 0.1                 ? "0.0#"
                          : value >= 0.01                ? "0.0##"
                          : !fiveSteps || value >= 0.001 ? "0.0###"
                                                         : "0.0#####";
    return Core::WithBlank(Core::Format(value, pattern));
}

} // namespace

OptionsDialog::OptionsDialog(const OptionsPage& page, const Core::DisplayOptions& options, Apply apply, QWidget* parent)
    : Toolkit::Form(Win::Options.Text(), parent)
    , Page(page)
    , Options(options)
    , ApplyEdits(std::move(apply))
    , Edits(options) {
    setWindowTitle(Q(page.Caption));
    SetTitleButtons(TitleButtons::None);
    Build();
}

OptionsDialog::~OptionsDialog() = default;

std::string OptionsDialog::AutoAngleText(double degrees) const {
    return ByMagnitude(degrees, false);
}

std::string OptionsDialog::AutoVelocityText(double velocity) const {
    return ByMagnitude(velocity, true);
}

void OptionsDialog::Build() {
    auto* central = new QWidget(this);
    central->setObjectName("Panel3D1");
    setCentralWidget(central);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(FrameMargin, FrameMargin, FrameMargin, FrameMargin);
    column->setSpacing(FrameMargin);

    QGroupBox* plotting = Toolkit::Frame(central, "Frame3D1", Q(Page.PlottingFrame));
    auto* grid = new QGridLayout(plotting);
    grid->setContentsMargins(FrameMargin, FrameMargin, FrameMargin, FrameMargin);
    grid->setVerticalSpacing(2);
    grid->addWidget(Toolkit::Label(plotting, "Label4", "Background:"), 0, 0);
    Dark =
        Toolkit::CheckBox(plotting, Page.DarkName, Q(Page.DarkCaption), [this](bool on) { Edits.DarkBackground = on; });
    grid->addWidget(Dark, 0, 1);
    grid->addWidget(Toolkit::Label(plotting, "Label5", "Plot Lines:"), 1, 0);
    Thin = Toolkit::CheckBox(plotting, Page.ThinName, Q(Page.ThinCaption), [this](bool on) { Edits.ThinLines = on; });
    grid->addWidget(Thin, 1, 1);
    grid->addWidget(Toolkit::Label(plotting, "Label1", "After all space for the plots is used:"), 2, 0, 1, 2);
    const char* names[] = {"Option_Go", "Option_Erase", "Option_Pause"};
    const char* captions[] = {"Go on drawing new plots over the old ones", "Erase old plots and go on",
                              "Pause and wait for a command"};
    auto* afterFull = new QWidget(plotting);
    auto* afterFullColumn = new QVBoxLayout(afterFull);
    afterFullColumn->setContentsMargins(12, 0, 0, 0);
    for (int mode = 0; mode < 3; ++mode) {
        AfterFull[mode] = Toolkit::OptionButton(afterFull, names[mode], Q(captions[mode]),
                                                [this, mode] { Edits.AfterFullMode = Core::AfterFull(mode); });
        afterFullColumn->addWidget(AfterFull[mode]);
    }
    grid->addWidget(afterFull, 3, 0, 1, 2);
    column->addWidget(plotting);

    PartsLayout = new QVBoxLayout;
    column->addLayout(PartsLayout);

    QGroupBox* scales = Toolkit::Frame(central, "Frame3D2", "Scales of the Plots");
    auto* scaleGrid = new QGridLayout(scales);
    scaleGrid->setContentsMargins(FrameMargin, FrameMargin, FrameMargin, FrameMargin);
    scaleGrid->setVerticalSpacing(2);
    auto* choice = new QWidget(scales);
    auto* choiceRow = new QHBoxLayout(choice);
    choiceRow->setContentsMargins(0, 0, 0, 0);
    Auto = Toolkit::OptionButton(choice, "Option_Auto", "Auto", [this] { ChooseScale(true); });
    Custom = Toolkit::OptionButton(choice, "Option_Custom", "Custom", [this] { ChooseScale(false); });
    choiceRow->addWidget(Auto);
    choiceRow->addWidget(Custom);
    scaleGrid->addWidget(choice, 0, 0, 1, 2);
    auto toOk = [this] { OkButton->setFocus(); };
    Angle = std::make_unique<NumberBox>(scales, Page.MaxAngle.Field, nullptr, toOk);
    Velocity = std::make_unique<NumberBox>(scales, Page.MaxVelocity.Field, nullptr, toOk);
    AngleLabel = Toolkit::Label(scales, Page.MaxAngle.NameLabel, Q(Page.MaxAngle.Name));
    VelocityLabel = Toolkit::Label(scales, Page.MaxVelocity.NameLabel, Q(Page.MaxVelocity.Name));
    int line = 1;
    for (auto [label, box] : {std::pair{AngleLabel, Angle.get()}, std::pair{VelocityLabel, Velocity.get()}}) {
        box->Box()->setFixedWidth(BoxWidth);
        scaleGrid->addWidget(label, line, 0);
        scaleGrid->addWidget(box->Box(), line, 1);
        scaleGrid->addWidget(box->Bar(), line + 1, 0, 1, 2);
        line += 2;
    }
    column->addWidget(scales);

    QGroupBox* confirm = Toolkit::Frame(central, "Frame3D3", "Confirm");
    auto* buttons = new QHBoxLayout(confirm);
    buttons->setContentsMargins(FrameMargin, FrameMargin, FrameMargin, FrameMargin);
    OkButton = Toolkit::Button(confirm, "Command_OK", "OK", [this] { Ok(); });
    buttons->addWidget(OkButton);
    buttons->addWidget(
        Toolkit::Button(confirm, "Command_Help", "Help", [this] { Toolkit::ShowBox(this, Page.PanelHelp); }));
    buttons->addWidget(Toolkit::Button(confirm, "Command_Cancel", "Cancel", [this] { Cancel(); }));
    column->addWidget(confirm);

    QMenuBar* bar = menuBar();
    Toolkit::AddCommand(bar, "Mnu_Instr", "&Instructions", [this] { Toolkit::ShowBox(this, Page.PanelHelp); });
    Toolkit::AddCommand(bar, "Mnu_Return", Q(Page.ReturnCaption), [this] { Ok(); });
    Toolkit::AddCommand(bar, "Mnu_Quit", "&Quit", [this] { Quit(); });

    if (!Page.WindowTwips.isEmpty())
        central->setMinimumSize(Toolkit::PxSize(Page.WindowTwips.width(), Page.WindowTwips.height()) -
                                QSize(0, bar->sizeHint().height()));
}

void OptionsDialog::AddPart(std::unique_ptr<OptionsPart> part) {
    part->Copy = &Edits;
    PartsLayout->addWidget(part->Widget());
    Parts.push_back(std::move(part));
}

// A dialog whose rows need more than its stated width has its widest choices of several words on two lines, the
// widest first, until it fits; if that leaves it no narrower, they keep their one line. It is then held at its
// stated size unless its rows need more.
void OptionsDialog::FitStatedWidth() {
    if (Page.WindowTwips.isEmpty()) return;
    QWidget* rows = centralWidget();
    const QSize stated = rows->minimumSize();
    auto needed = [&] {
        // Before the first showing no change of a caption reaches the layouts above it by itself.
        for (QWidget* widget : findChildren<QWidget*>()) widget->updateGeometry();
        for (QLayout* layout : findChildren<QLayout*>()) layout->invalidate();
        SettleLayout(this);
        return rows->minimumSizeHint().width();
    };
    const int whole = needed();
    std::vector<std::pair<QAbstractButton*, QString>> wrapped;
    while (needed() > stated.width() && wrapped.size() < 4) {
        QAbstractButton* widest = nullptr;
        for (QAbstractButton* choice : findChildren<QAbstractButton*>()) {
            const bool caption = qobject_cast<QRadioButton*>(choice) || qobject_cast<QCheckBox*>(choice);
            if (caption && choice->isVisibleTo(this) && choice->text().trimmed().contains(' ') &&
                !choice->text().contains('\n') && (!widest || choice->sizeHint().width() > widest->sizeHint().width()))
                widest = choice;
        }
        if (!widest) break;
        wrapped.emplace_back(widest, widest->text());
        widest->setText(Toolkit::OnTwoLines(widest->text()));
    }
    if (needed() >= whole)
        for (auto& [choice, text] : wrapped) choice->setText(text);
    rows->setMaximumSize(stated.expandedTo(QSize(needed(), rows->minimumSizeHint().height())));
    SettleLayout(this);
}

void OptionsDialog::Load() {
    FitStatedWidth();
    CommittedAngle = Core::WithBlank(Core::Format(Page.MaxAngle.Initial, Page.MaxAngle.InitialPattern));
    CommittedVelocity = Core::WithBlank(Core::Format(Page.MaxVelocity.Initial, Page.MaxVelocity.InitialPattern));
    StartMaxima = true;
    Dark->setChecked(Options.DarkBackground);
    Thin->setChecked(Options.ThinLines);
}

void OptionsDialog::Activate() {
    SetResult(ResultFor(Core::FormCode::Op));
    if (!std::exchange(Editing, true)) {
        Edits = Options;
        if (std::exchange(StartMaxima, false)) {
            Edits.CustomMaxAngle = float(Page.MaxAngle.Initial * Core::RadPerDeg);
            Edits.CustomMaxAngVelocity = float(Page.MaxVelocity.Initial);
        }
        for (const auto& part : Parts) part->Begin();
    }
    SavedAutoScale = Edits.AutoScale;
    Dark->setChecked(Edits.DarkBackground);
    Thin->setChecked(Edits.ThinLines);
    AfterFull[int(Edits.AfterFullMode)]->setChecked(true);
    for (const auto& part : Parts) part->Activate();
    (Edits.AutoScale ? Auto : Custom)->setChecked(true);
    ShowCustomControls(!Edits.AutoScale);
    if (Edits.AutoScale) {
        // The dormant custom maxima follow the automatic ones, so that Custom starts from the scales in use.
        if (const auto maxima = AutoMaxima()) {
            Edits.CustomMaxAngle = float(maxima->first * Core::RadPerDeg);
            Edits.CustomMaxAngVelocity = float(maxima->second);
            CommittedAngle = AutoAngleText(maxima->first);
            CommittedVelocity = AutoVelocityText(maxima->second);
        }
    }
    Angle->SetValue(CommittedAngle);
    Velocity->SetValue(CommittedVelocity);
}

void OptionsDialog::ChooseScale(bool automatic) {
    Edits.AutoScale = automatic;
    ShowCustomControls(!automatic);
}

void OptionsDialog::ShowCustomControls(bool enabled) {
    AngleLabel->setEnabled(enabled);
    VelocityLabel->setEnabled(enabled);
    Angle->SetEnabled(enabled);
    Velocity->SetEnabled(enabled);
}

void OptionsDialog::CommitMaximum(const MaximumRow& row, const NumberBox& box, std::string& committed, float& value,
                                  double toModel) {
    committed = box.Text();
    double x = Core::TextValue(committed);
    if (!(x >= row.CommitMin)) {
        x = row.CommitMin;
        committed = Core::WithBlank(Core::Format(x, row.Field.TypedPattern));
    }
    value = float(x * toModel);
}

void OptionsDialog::Ok() {
    Angle->Settle();
    Velocity->Settle();
    if (!Edits.AutoScale) {
        for (auto [row, box] : {std::pair{&Page.MaxAngle, Angle.get()}, std::pair{&Page.MaxVelocity, Velocity.get()}}) {
            if (Core::TextValue(box->Text()) > row->OkMax) {
                Toolkit::ShowBox(this, row->OkRefusal);
                box->Box()->setFocus();
                return;
            }
        }
        CommitMaximum(Page.MaxAngle, *Angle, CommittedAngle, Edits.CustomMaxAngle, Core::RadPerDeg);
        CommitMaximum(Page.MaxVelocity, *Velocity, CommittedVelocity, Edits.CustomMaxAngVelocity, 1);
        Angle->SetValue(CommittedAngle);
        Velocity->SetValue(CommittedVelocity);
    }
    for (const auto& part : Parts) part->Ok();
    ApplyEdits(Edits);
    Committed();
    hide();
}

void OptionsDialog::Cancel() {
    Edits.AutoScale = SavedAutoScale;
    (Edits.AutoScale ? Auto : Custom)->setChecked(true);
    Angle->SetValue(CommittedAngle);
    Velocity->SetValue(CommittedVelocity);
    for (const auto& part : Parts) part->Cancel();
    ApplyEdits(Edits);
    hide();
}

void OptionsDialog::setVisible(bool visible) {
    if (!visible) Editing = false;
    Toolkit::Form::setVisible(visible);
}

void OptionsDialog::Quit() {
    Toolkit::EndProgram();
}

} // namespace Lab
