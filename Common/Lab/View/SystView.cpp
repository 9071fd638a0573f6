#include "Common/Lab/View/SystView.h"

#include "Common/Core/NumberPattern.h"
#include "Common/Lab/Help/ShowHelp.h"
#include "Common/Lab/Windows/WindowSet.h"
#include "Common/Toolkit/Boxes.h"
#include "Common/Toolkit/Controls.h"
#include "Common/Toolkit/Look.h"
#include "Common/Toolkit/Menus.h"
#include "Common/Toolkit/Picture.h"
#include "Common/Toolkit/Program.h"
#include "Common/Toolkit/Sizes.h"
#include "Common/Toolkit/Wiring.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace Lab {

namespace {

QString Q(const char* text) {
    return QString::fromUtf8(text ? text : "");
}

constexpr const char* SpectrumCaption = "Spe&ctrum";

} // namespace

SystView::SystView(WindowSet& windows, const SystSpec& spec, Physics& physics)
    : Form(spec.Name.Text())
    , Set(windows)
    , Design(spec)
    , Physic(physics)
    , Anim(physics, *this, this, BreakKeeper::Physics)
    , Layout(*this, spec.Layout, spec.View, windows.Shared().Options,
             {.GoOrPause = [this] { GoOrPause(); },
              .Step = [this] { StepOnce(); },
              .Restart = [this] { Restart(); },
              .Input = [this] { OpenSettings(); },
              .Options = [this] { OpenOptions(); },
              .Skip = [this] { SkipOver(); },
              .Exit = [this] { Leave(Win::Title); },
              .Run = [this](SystCommand command) { Run(command); },
              .Speed = [this](int speed) { SpeedChanged(speed); },
              .ChooseSkip = [this](int periods) { Shared().ChooseSkip(periods); },
              .DrawDial = [this] { DrawSystDial(); },
              .HaveSettings = windows.Offers(Win::Settings),
              .HaveOptions = windows.Offers(Win::Options)})
    , Label_Hot(Layout.Label_Hot)
    , Command_Go(Layout.Command_Go)
    , Dial(std::make_unique<Device>(*Layout.Pic_Osc1, spec.Layout.Geometry))
    , Glide(std::make_unique<NeedleGlide>(this, *Dial))
    , ContextOwners(Layout.ContextOwners) {
    setWindowTitle(Q(spec.Caption));
    SetResizable(!spec.ResizeMinTwips.isEmpty());
    BuildMenus();
    BuildContextMenu();
    AddHints();
    Anim.Timer().OnTick([this] { Tick(); });
}

SystView::~SystView() = default;

void SystView::BuildMenus() {
    auto* bar = new QMenuBar(this);
    bar->setObjectName("MenuBar");
    const HelpTexts& help = Shared().Help;
    for (SystMenu menu : Design.Menus.Bar) {
        switch (menu) {
        case SystMenu::File: {
            QMenu* file = Toolkit::AddMenu(bar, "Mnu_File", "&File");
            if (Design.Menus.FilePrint) {
                Toolkit::AddItem(file, "Mnu_Print", "&Print", [this] {
                    Pause();
                    SetGoCaption("Go");
                    Set.ShowOver(Win::PrintSet, this);
                })->setEnabled(Set.Offers(Win::PrintSet));
                Toolkit::AddSeparator(file, "Mnu_Sep_File");
            }
            Toolkit::AddItem(file, "Mnu_Exit", "&Exit", [this] { FileExit(); });
            break;
        }
        case SystMenu::Tutorial:
            Toolkit::AddCommand(bar, "Mnu_Tutorial", "&Tutorial", [this] {
                Leave(Win::Tutor);
            })->setEnabled(Set.Offers(Win::Tutor));
            break;
        case SystMenu::Examples: {
            QMenu* examples = Toolkit::AddMenu(bar, "Mnu_Examples", Q(Design.Menus.ExamplesCaption), [this] {
                if (Design.Menus.PauseForExamples == ExamplesPause::OnMenu) {
                    Pause();
                    SetGoCaption("Go");
                }
                OpeningExamples();
            });
            for (const ExampleMenu& group : Design.Menus.Examples) {
                QMenu* into = group.Name ? Toolkit::AddMenu(examples, group.Name, Q(group.Caption)) : examples;
                for (const ExampleItem& item : group.Items) {
                    const int index = ExampleCount++;
                    Toolkit::AddItem(into, item.Name, Q(item.Caption), [this, index] { ChooseExample(index); });
                }
            }
            break;
        }
        case SystMenu::ExamplesWindow:
            Toolkit::AddCommand(bar, "Mnu_Examples", Q(Design.Menus.ExamplesCaption), [this] {
                Pause();
                SetGoCaption("Go");
                OpeningExamples();
                Set.ShowOver(Win::Examples, this);
            })->setEnabled(Set.Offers(Win::Examples));
            break;
        case SystMenu::View: {
            QMenu* view = Toolkit::AddMenu(bar, "Mnu_View", "&View", [this] {
                Pause();
                SetGoCaption("Go");
            });
            for (const ViewItem& item : Design.Menus.ViewMenu) {
                if (item.Caption == nullptr) {
                    Toolkit::AddSeparator(view, item.Name);
                    continue;
                }
                if (!item.Opens) {
                    Toolkit::WiringFault("window of menu item", item.Name, this);
                    continue;
                }
                Toolkit::AddItem(view, item.Name, Q(item.Caption), [this, opens = *item.Opens] {
                    Leave(opens);
                })->setEnabled(Set.Offers(*item.Opens));
            }
            break;
        }
        case SystMenu::Settings:
            Toolkit::AddCommand(bar, "Mnu_Settings", "&Settings", [this] {
                OpenSettings();
            })->setEnabled(Set.Offers(Win::Settings));
            break;
        case SystMenu::Options:
            Toolkit::AddCommand(bar, "Mnu_Options", "&Options", [this] {
                OpenOptions();
            })->setEnabled(Set.Offers(Win::Options));
            break;
        case SystMenu::Explanation:
            Toolkit::AddCommand(bar, "Mnu_Explanation", Q(Design.Menus.ExplanationCaption),
                                [this] { Run(SystCommand::Explain); });
            break;
        case SystMenu::Manual:
            Toolkit::AddCommand(bar, "Mnu_Manual", Q(Design.Menus.ManualCaption),
                                [this, &help] { OfferManual(this, help); });
            break;
        case SystMenu::Help:
            AddHelpItems(Toolkit::AddMenu(bar, "Mnu_Help", "&Help"), Design.Menus.HelpMenu, help, this);
            break;
        case SystMenu::Quit:
            Toolkit::AddCommand(bar, "Mnu_Quit", "&Quit", [] { Toolkit::EndProgram(); });
            break;
        case SystMenu::Zoom:
            Toolkit::AddCommand(bar, "Mnu_Zoom", "&Zoom", [this] { ZoomWindow(); });
            break;
        case SystMenu::Blank:
            Toolkit::AddCommand(bar, "Mnu_Int", "", [] {});
            break;
        case SystMenu::Spectrum:
            // Disabled until the view finds a motion worth analysing; the window it leads to must exist all the same.
            Set.Offers(Win::Spectr);
            Toolkit::AddCommand(bar, "Mnu_Spectrum", Q(SpectrumCaption), [this] {
                Leave(Win::Spectr);
            })->setEnabled(false);
            break;
        }
    }
    setMenuBar(bar);
}

void SystView::BuildContextMenu() {
    Mnu_Context = Toolkit::PopupMenu(this, "Mnu_Context");
    Mnu_Context->setTitle("Context Menu");
    int k = 0;
    for (const ContextItem& item : Design.Menus.Context) {
        if (item.Command == SystCommand::Separator) {
            Toolkit::AddSeparator(Mnu_Context);
            continue;
        }
        const std::string name = "Mnu_Context_" + std::to_string(k++);
        QAction* action = Toolkit::AddItem(Mnu_Context, "", Q(item.Caption), [this, c = item.Command] { Run(c); });
        action->setObjectName(QString::fromStdString(name));
        if (item.Command == SystCommand::StartPause) ContextStartPause = action;
        if (item.Command == SystCommand::Step) ContextStep = action;
        if (item.Command == SystCommand::ResetTimer || item.Command == SystCommand::ResetCounter)
            ResetActions.push_back(action);
        if (item.Command == SystCommand::Input) action->setEnabled(Set.Offers(Win::Settings));
        if (item.Command == SystCommand::Options) action->setEnabled(Set.Offers(Win::Options));
    }
    for (QWidget* owner : ContextOwners) Toolkit::OnContextMenu(owner, Mnu_Context);
}

void SystView::Run(SystCommand command) {
    switch (command) {
    case SystCommand::StartPause:
        GoOrPause();
        break;
    case SystCommand::Step:
        StepFromContext();
        break;
    case SystCommand::Restart:
        Restart();
        break;
    case SystCommand::Explain:
        ShowExplanation(this, Shared().Explain(Design.View));
        break;
    case SystCommand::Input:
        OpenSettings();
        break;
    case SystCommand::Options:
        OpenOptions();
        break;
    case SystCommand::Exit:
        Leave(Win::Title);
        break;
    case SystCommand::ResetTimer:
        if (!SystRunning()) ResetTimer();
        break;
    case SystCommand::ResetCounter:
        if (!SystRunning()) ResetCounters();
        break;
    case SystCommand::Erase:
        if (EraseSweep) EraseSweep();
        break;
    case SystCommand::Separator:
        break;
    }
}

void SystView::AddHints() {
    if (Label_Hot->isHidden()) return;
    HintOn(centralWidget(), [] { return QString(); });
    HintOn(Command_Go, [this] { return Q(SystRunning() ? Design.Layout.GoHintRunning : Design.Layout.GoHintPaused); });
    for (const Hint& h : Design.Layout.Hints)
        if (auto* control = Toolkit::Named<QWidget>(*this, h.Control, "control with a hint"))
            HintOn(control, [text = Q(h.Text)] { return text; });
}

// A move over a control reaches its frames too; the innermost control with a hint of its own has the say.
void SystView::HintOn(QWidget* control, std::function<QString()> text) {
    Hinted.push_back(control);
    Toolkit::OnMouseMove(control, [this, control, text = std::move(text)](QPointF at) {
        for (QWidget* w = control->childAt(at.toPoint()); w != nullptr && w != control; w = w->parentWidget())
            if (std::find(Hinted.begin(), Hinted.end(), w) != Hinted.end()) return;
        Label_Hot->setText(text());
    });
}

const SharedState& SystView::Shared() const {
    return Set.Shared();
}

QLabel* SystView::Find(const char* name) const {
    return Toolkit::Named<QLabel>(*this, name, "label");
}

QPushButton* SystView::Button(const char* name) const {
    return Toolkit::Named<QPushButton>(*this, name, "button");
}

void SystView::EnableSpectrum(bool enabled) {
    if (QAction* spectrum = Action("Mnu_Spectrum")) spectrum->setEnabled(enabled && Set.Offers(Win::Spectr));
}

QAction* SystView::Action(const char* name) const {
    return Toolkit::Named<QAction>(*this, name, "menu item");
}

void SystView::SetText(const char* label, const std::string& text) {
    if (QLabel* l = Find(label)) {
        const QString q = QString::fromStdString(text);
        if (l->text() != q) l->setText(q);
    }
}

void ReplaceRule(std::vector<ValueRow>& rows, const RowRule& from, const RowRule& to) {
    for (ValueRow& r : rows)
        if (r.ValueLabel.Rule == &from) {
            r.ValueLabel = to;
            return;
        }
    Toolkit::WiringFault("row", from.Label, nullptr);
}

std::vector<const RowRule*> SystView::ReadingRules() const {
    std::vector<const RowRule*> rules;
    for (const std::vector<ValueRow>* rows :
         {&Design.Layout.Properties, &Design.Layout.Initial, &Design.Layout.Results})
        for (const ValueRow& r : *rows) {
            const RowRule* rule = r.ValueLabel.Rule;
            if (rule == nullptr)
                Toolkit::WiringFault("row rule", r.ValueLabel.Name ? r.ValueLabel.Name : "(no name)", this);
            else if (!rule->Own)
                rules.push_back(rule);
        }
    return rules;
}

void SystView::LacksRule(const RowRule& listed) const {
    Toolkit::WiringFault("row rule reading these values", listed.Label, this);
}

void SystView::SetRow(const RowRule& row, const std::string& text) {
    for (const std::vector<ValueRow>* rows :
         {&Design.Layout.Properties, &Design.Layout.Initial, &Design.Layout.Results})
        for (const ValueRow& r : *rows)
            if (r.ValueLabel.Rule == &row) {
                SetText(row.Label, text);
                return;
            }
    Toolkit::WiringFault("row", row.Label, this);
}

void SystView::SetTexts(const std::vector<std::pair<const char*, std::string>>& texts) {
    for (const auto& [label, text] : texts) SetText(label, text);
}

void SystView::ShowLabels(std::initializer_list<const char*> labels, bool visible) {
    for (const char* name : labels) {
        QLabel* l = Find(name);
        if (l == nullptr) continue;
        QSizePolicy keep = l->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        l->setSizePolicy(keep);
        l->setVisible(visible);
    }
}

// --- Load and activation ---

void SystView::Load() {
    Toolkit::WaitCursor wait;
    SetGoCaption("Start");
    Layout.Skipping().ShowSkipText();
    // The stated size, or the least that holds the window's texts when they cannot fit it.
    const QSize stated = Toolkit::PxSize(Design.WindowTwips.width(), Design.WindowTwips.height());
    Layout.FitSize(stated);
    // Every layout learns its children's sizes anew (it keeps those it saw before the texts were fitted). A window
    // of fixed size keeps its size when a text changes later; a resizable one is held at its least size below.
    for (QWidget* w : findChildren<QWidget*>()) w->updateGeometry();
    for (QLayout* layout : findChildren<QLayout*>()) layout->invalidate();
    SettleLayout(this);
    Layout.FitHeight(stated);
    if (!IsResizable()) {
        const QSize room = stated.boundedTo(Toolkit::SmallScreenClient) - QSize(0, menuBar()->sizeHint().height());
        centralWidget()->setMinimumSize(room.expandedTo(centralWidget()->minimumSizeHint()));
        // A fixed window is as wide as that, not as its texts would like on one line (its height follows).
        centralWidget()->setMaximumWidth(centralWidget()->minimumWidth());
    }
    adjustSize();
    if (IsResizable()) {
        const QSize least(Toolkit::Px(Design.ResizeMinTwips.width()), Toolkit::Px(Design.ResizeMinTwips.height()));
        setMinimumSize(minimumSizeHint().expandedTo(least));
        resize(minimumSize());
    }
    Toolkit::CenterOnScreen(this);
    Shared().SetColorScheme();
    ShowSystProperties();
    DrawSystDial();
    Pause();
    Layout.Speed_Scroll->SetSpeed(Shared().Options.SpeedValue);
    Anim.TimeFrames();
}

void SystView::Activate() {
    Activated(Set.Arrive(Design.Code));
}

void SystView::Activated(Core::FormCode reason) {
    Toolkit::WaitCursor wait;
    Pause();
    Glide->Stop();
    const SharedState& shared = Shared();
    const bool always = Design.Behaviour.Return == SystReturn::Restart;
    const bool changed = RestartsOn(reason);
    Anim.ComeBack(always, changed);
    SetGoCaption(always ? (reason == Core::FormCode::St ? "Start" : "Go") : changed ? "Start" : "Go");
    Layout.Skipping().ShowSkipText();
    EnableGo(!Anim.Broken());
    Layout.Speed_Scroll->SetSpeed(shared.Options.SpeedValue);
    Anim.TimeFrames();
    shared.SetColorScheme();
    ShowSystProperties();
    ShowCounters();
    ShowTurningAngles(true);
    DrawSystDial();
    if (!Design.Behaviour.GlideOnReturn) Phys().KeepShownAngle();
    GlideSystNeedle();
    if (Command_Go->isEnabled()) Command_Go->setFocus(Qt::OtherFocusReason);
}

void SystView::CloseBox() {
    if (Design.Behaviour.Close == SystClose::EndProgram) {
        Toolkit::EndProgram();
        return;
    }
    Leave(Win::Title);
    if (Design.Behaviour.Close == SystClose::ExitAndUnload && !isVisible()) Set.Unload(Design.Name);
}

void SystView::resizeEvent(QResizeEvent* event) {
    Form::resizeEvent(event);
    if (IsResizable() && Loaded() && !isMinimized()) ResizeWindow();
}

void SystView::changeEvent(QEvent* event) {
    Form::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    if (isMinimized())
        Minimised();
    else if (isVisible() && (static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized))
        Restored();
}

void SystView::Minimised() {
    Pause();
    SetGoCaption("Go");
}

// --- Commands ---

void SystView::Pause() {
    Anim.Pause();
}

void SystView::RunningChanged(bool running) {
    if (Layout.Command_Step) Layout.Command_Step->setEnabled(!running);
    if (ContextStep) ContextStep->setEnabled(!running);
    EnableResets(!running);
}

void SystView::EnableResets(bool enabled) {
    for (QWidget* b : Layout.ResetButtons) b->setEnabled(enabled);
    for (QAction* a : ResetActions) a->setEnabled(enabled);
}

void SystView::SetGoCaption(const char* caption) {
    const QString text = Q(caption);
    Command_Go->setText(Design.Layout.GoAccessKey && !text.contains('&') ? "&" + text : text);
}

void SystView::EnableGo(bool enabled) {
    Command_Go->setEnabled(enabled);
    if (ContextStartPause) ContextStartPause->setEnabled(enabled);
    if (Layout.Command_Step) Layout.Command_Step->setEnabled(enabled && !Anim.Running());
    if (ContextStep) ContextStep->setEnabled(enabled && !Anim.Running());
}

void SystView::GoOrPause() {
    if (Anim.Running()) {
        Anim.PauseShown();
        return;
    }
    if (Anim.Broken()) return;
    Glide->Finish();
    BeforeGo();
    Anim.Go();
}

void SystView::RunOn() {
    Anim.RunOn();
}

void SystView::StepOnce() {
    if (Anim.Running() || Anim.Broken()) return;
    Glide->Stop();
    BeforeGo();
    Anim.RunFrames(Design.Behaviour.FramesPerTick);
}

void SystView::Restart() {
    Toolkit::WaitCursor wait;
    Anim.Restart();
    GlideSystNeedle();
    EnableGo(true);
    SetGoCaption("Go");
    Command_Go->setFocus(Qt::OtherFocusReason);
}

void SystView::ResetSystMotion() {
    Anim.StartAgain();
}

void SystView::ResetTimer() {
    Anim.ResetTimer();
}

void SystView::ResetCounters() {
    Anim.ResetCounters();
}

void SystView::EndSkip() {
    Anim.NewPeriodStart();
}

void SystView::AddHint(QWidget* control, const char* text) {
    HintOn(control, [text = Q(text)] { return text; });
}

QPushButton* SystView::AddCommandButton(const char* name, const char* caption, std::function<void()> onClick) {
    return Layout.AddCommandButton(name, caption, std::move(onClick));
}

QPushButton* SystView::AddSecondRowButton(SystCommand command, const char* name, const char* caption) {
    return Layout.AddSecondRowButton(command, name, caption);
}

void SystView::AddPanelWidget(QWidget* widget) {
    Layout.AddPanelWidget(widget);
}

void SystView::AddBelow(QWidget* widget) {
    Layout.AddBelow(widget);
}

void SystView::EmbedBody(QWidget* holder, QGridLayout* grid, int row, int column, int rowSpan, int columnSpan) {
    Layout.EmbedBody(holder, grid, row, column, rowSpan, columnSpan);
}

void SystView::SkipRowInFrame(const char* name, const char* caption) {
    for (QWidget* frame : Layout.SkipRowInFrame(name, caption)) AddContextOwner(frame);
}

void SystView::AnimationUnderButtons() {
    Layout.AnimationUnderButtons();
}

void SystView::AddUnderDevice(QWidget* widget) {
    Layout.AddUnderDevice(widget);
}

void SystView::ZoomToScreen(bool zoomed, const std::function<void(QSize spare)>& grow,
                            const std::function<void()>& reset) {
    if (Anim.Running()) GoOrPause();
    if (isMinimized() || isMaximized()) return;
    reset();
    SettleLayout(this);
    // The plots take what the screen has to spare; the first growth may only fill the frames around them. The size
    // is measured from the layout, since the window system may not have applied the last resize yet.
    const QSize decoration(std::max(0, frameGeometry().width() - width()),
                           std::max(0, frameGeometry().height() - height()));
    for (int pass = 0; zoomed && pass < 2; ++pass) {
        const QSize spare = Toolkit::ScreenSize() - (sizeHint() + decoration);
        if (spare.width() <= 0 && spare.height() <= 0) break;
        grow(spare.expandedTo(QSize(0, 0)));
        SettleLayout(this);
    }
    if (zoomed) {
        // Up as far as the new height needs to stay wholly on the screen.
        const int room = Toolkit::ScreenSize().height() - (sizeHint().height() + decoration.height());
        move(0, std::clamp(y(), 0, std::max(0, room)));
        return;
    }
    // Centred once the window manager has given the window its smaller size.
    adjustSize();
    QTimer::singleShot(100, this, [this] { Toolkit::CenterOnScreen(this); });
}

void SystView::ZoomBySize(bool zoomed, bool wholeScreen) {
    if (Anim.Running()) GoOrPause();
    if (isMinimized()) return;
    if (!zoomed) {
        if (isMaximized()) showNormal();
        resize(minimumSize());
        QTimer::singleShot(100, this, [this] { Toolkit::CenterOnScreen(this); });
        return;
    }
    if (isMaximized()) return;
    const QSize decoration(std::max(0, frameGeometry().width() - width()),
                           std::max(0, frameGeometry().height() - height()));
    const QSize screen = Toolkit::ScreenSize();
    move(0, wholeScreen ? 0 : y());
    resize(screen.width() - decoration.width(), wholeScreen ? screen.height() - decoration.height() : height());
}

void SystView::AddContextOwner(QWidget* control) {
    Toolkit::OnContextMenu(control, Mnu_Context);
}

void SystView::SkipOver() {
    if (Layout.Skipping().Box()->hasFocus()) Layout.Skipping().Check();
    if (Anim.Broken()) {
        Toolkit::ShowBox(this, BrokenWarning());
        return;
    }
    const bool wasRunning = Anim.Running();
    bool broke = false;
    {
        Toolkit::WaitCursor wait;
        SetGoCaption("Wait");
        Glide->Stop();
        broke = !Anim.Skip(Shared().Options.SkipPeriods);
    }
    if (broke) {
        RedrawSystRotor();
        ShowBroken("Go");
        return;
    }
    AfterSkip(wasRunning);
}

void SystView::AfterSkip(bool wasRunning) {
    GlideSystNeedle();
    GoOnAfterSkip(wasRunning);
}

void SystView::GoOnAfterSkip(bool wasRunning) {
    if (wasRunning) {
        BeforeGo();
        RunOn();
    } else {
        SetGoCaption("Go");
    }
}

void SystView::Leave(WindowId target) {
    if (!Set.Offers(target) || !MayLeaveFor(target)) return;
    Glide->Stop();
    Anim.DropPartialPeriod(StartsFromRestored(target));
    Set.SwitchTo(this, target);
}

void SystView::OpenSettings() {
    if (!Set.Offers(Win::Settings)) return;
    Anim.PauseForDialog();
    Set.ShowModal(Win::Settings, this, Design.SettingsAtTwips);
}

void SystView::OpenOptions() {
    if (!Set.Offers(Win::Options)) return;
    Anim.PauseForDialog();
    Set.ShowModal(Win::Options, this);
}

void SystView::ChooseExample(int index) {
    EnableGo(true);
    if (Design.Menus.PauseForExamples == ExamplesPause::OnItem) {
        Pause();
        SetGoCaption("Go");
    }
    Core::BoxText prompt = ExamplePrompt(index);
    if (prompt.Title.empty()) prompt.Title = "Example";
    prompt.Buttons = Core::BoxButtons::OkCancel;
    if (Toolkit::ShowBox(this, prompt) != Core::BoxAnswer::Ok) return;
    Toolkit::WaitCursor wait;
    ApplyExample(index);
}

void SystView::ApplyExample(int) {}

Core::BoxText SystView::ExamplePrompt(int) const {
    return {};
}

void SystView::SpeedChanged(int value) {
    Shared().ChooseSpeed(value);
    Anim.SpeedChanged(true);
}

// --- The animation ---

void SystView::Tick() {
    Anim.RunFrames(Design.Behaviour.FramesPerTick);
}

bool SystView::RunFrame() {
    return Anim.RunFrame();
}

void SystView::Break() {
    Anim.Break();
}

void SystView::Broke() {
    ShowBroken("Go");
}

void SystView::ShowBroken(const char* goCaption) {
    SetGoCaption(goCaption);
    EnableGo(false);
    Toolkit::ShowBox(this, BrokenWarning());
}

void SystView::SkipProgress(int done, int periods) {
    if (done > 0) {
        Layout.Pic_Wait->Fill(done);
        return;
    }
    if (Design.Layout.WaitBarWhileSkipping) Layout.Pic_Wait->show();
    Layout.Pic_Wait->Start(periods);
}

void SystView::SkipEnded() {
    Layout.Pic_Wait->Clear();
    if (Design.Layout.WaitBarWhileSkipping) Layout.Pic_Wait->hide();
}

void SystView::ShowCounters() {
    SetText(TimeRow.Label, std::to_string(Phys().Motion().PeriodCount));
}

void SystView::ShowTurningAngles(bool force) {
    const Core::TurningAngles& t = Phys().Motion().Turning;
    if (!force && TurningShown && t.Positive == ShownTurning.Positive && t.Negative == ShownTurning.Negative &&
        t.HavePositive == ShownTurning.HavePositive && t.HaveNegative == ShownTurning.HaveNegative)
        return;
    auto text = [this](bool have, double angle) {
        return have ? QString::fromStdString(TurningText(double(float(angle * 180 / 3.14159265358979323846))))
                    : QString();
    };
    Layout.Label_Pos->setText(text(t.HavePositive, t.Positive));
    Layout.Label_Neg->setText(text(t.HaveNegative, t.Negative));
    ShownTurning = t;
    TurningShown = true;
}

// --- Drawing ---

void SystView::DrawSystDial() {
    Dial->DrawDial(Shared().Colors, Shared().Options, Phys().Marks(), Phys().DeviceNow());
}

void SystView::RedrawSystRotor() {
    Dial->DrawMoving(Phys().DeviceNow());
}

void SystView::GlideSystNeedle() {
    Glide->Start(Phys().Motion().GlideStartAngle, Phys().DeviceNow(), Design.Behaviour.GlideStep);
}

} // namespace Lab
