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

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace Lab {

namespace {

const QColor TurningBlue(0, 0, 192);

QString Q(const char* text) {
    return QString::fromUtf8(text ? text : "");
}

void Sunken(QFrame* frame) {
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setLineWidth(1);
}

} // namespace

SystView::SystView(WindowSet& windows, const SystSpec& spec, Physics& physics)
    : Form(spec.Name)
    , Set(windows)
    , Design(spec)
    , Physic(physics)
    , Timer1(this, "Timer1") {
    setWindowTitle(Q(spec.Caption));
    SetResizable(!spec.ResizeMinTwips.isEmpty());
    auto* client = new QWidget(this);
    client->setObjectName("Form");
    auto* column = new QVBoxLayout(client);
    column->setContentsMargins(Toolkit::Px(150), Toolkit::Px(90), Toolkit::Px(150), Toolkit::Px(90));
    column->setSpacing(Toolkit::Px(90));
    if (spec.Heading) {
        QLabel* heading = Toolkit::Label(client, "Label22", Q(spec.Heading));
        heading->setFont(Toolkit::Font("Arial", 10, true));
        heading->setAlignment(Qt::AlignCenter);
        column->addWidget(heading);
    }
    auto* outer = new QFrame(client);
    outer->setObjectName("Frame3D1");
    outer->setFrameStyle(QFrame::Panel | QFrame::Raised);
    outer->setLineWidth(2);
    auto* row = new QHBoxLayout(outer);
    row->setContentsMargins(Toolkit::Px(120), Toolkit::Px(120), Toolkit::Px(120), Toolkit::Px(120));
    row->setSpacing(Toolkit::Px(180));
    row->addWidget(BuildPanel(outer), 0);
    row->addWidget(BuildDialColumn(outer), 1);
    column->addWidget(outer, 1);
    WindowColumn = column;
    Body = outer;
    Label_Hot = Toolkit::Label(client, "Label_Hot", Q(spec.HintAtStart));
    Label_Hot->setFont(Toolkit::Font("Arial", 10));
    Label_Hot->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Label_Hot->setMinimumHeight(QFontMetrics(Label_Hot->font()).height() + 6);
    column->addWidget(Label_Hot);
    // Only the physical-system view has a line of hints; the plot views leave the room to their pictures.
    Label_Hot->setVisible(spec.View == ViewKind::Syst);
    setCentralWidget(client);
    ContextOwners.push_back(client);
    ContextOwners.push_back(outer);
    ContextOwners.push_back(Label_Hot);
    BuildMenus();
    BuildContextMenu();
    AddHints();
    Timer1.OnTick([this] { Tick(); });
}

SystView::~SystView() = default;

QWidget* SystView::BuildFrame(QWidget* parent, const char* name, const char* caption,
                              const std::vector<ValueRow>& rows) {
    QGroupBox* frame = Toolkit::Frame(parent, name, Q(caption));
    frame->setFont(Toolkit::Font("Arial", 10, true));
    auto* grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(Toolkit::Px(60));
    grid->setVerticalSpacing(Toolkit::Px(45));
    const QFont font = Toolkit::Font("Arial", 10);
    int line = 0;
    for (const ValueRow& r : rows) {
        QLabel* label = Toolkit::Label(frame, r.NameLabel, Q(r.Name));
        label->setFont(font);
        QLabel* value = Toolkit::Label(frame, r.ValueLabel);
        value->setFont(Toolkit::Font("Arial", 10, true));
        value->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        value->setMinimumWidth(Toolkit::Px(1100));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (r.OpensSettings) {
            value->setCursor(Qt::PointingHandCursor);
            Toolkit::OnClick(value, [this] { OpenSettings(); });
        }
        grid->addWidget(label, line, 0);
        grid->addWidget(value, line, 1);
        if (r.UnitLabel) {
            QLabel* unit = Toolkit::Label(frame, r.UnitLabel, Q(r.Unit));
            unit->setFont(font);
            grid->addWidget(unit, line, 2);
        }
        ++line;
    }
    grid->setColumnStretch(2, 1);
    ContextOwners.push_back(frame);
    return frame;
}

QWidget* SystView::BuildPanel(QWidget* parent) {
    auto* panel = new QFrame(parent);
    panel->setObjectName("Panel3D1");
    Sunken(panel);
    auto* column = new QVBoxLayout;
    QBoxLayout* second = column;
    if (Design.Panel == PanelLayout::Apart) {
        panel->setLayout(column);
        column->setContentsMargins(Toolkit::Px(120), Toolkit::Px(120), Toolkit::Px(120), Toolkit::Px(120));
        SecondHolder = new QFrame(this);
        SecondHolder->setObjectName("Panel3D2");
        Sunken(static_cast<QFrame*>(SecondHolder));
        ContextOwners.push_back(SecondHolder);
        second = new QHBoxLayout(SecondHolder);
        second->setContentsMargins(Toolkit::Px(120), Toolkit::Px(90), Toolkit::Px(120), Toolkit::Px(90));
        second->setSpacing(Toolkit::Px(180));
    } else if (Design.Panel == PanelLayout::TwoColumns) {
        auto* columns = new QHBoxLayout(panel);
        columns->setContentsMargins(Toolkit::Px(120), Toolkit::Px(120), Toolkit::Px(120), Toolkit::Px(120));
        columns->setSpacing(Toolkit::Px(150));
        second = new QVBoxLayout;
        second->setSpacing(Toolkit::Px(120));
        columns->addLayout(column, 3);
        columns->addLayout(second, 2);
    } else {
        panel->setLayout(column);
        column->setContentsMargins(Toolkit::Px(120), Toolkit::Px(120), Toolkit::Px(120), Toolkit::Px(120));
    }
    column->setSpacing(Toolkit::Px(120));
    ContextOwners.push_back(panel);
    if (Design.ConditionsCaption) {
        std::vector<ValueRow> rows = Design.Properties;
        rows.insert(rows.end(), Design.Initial.begin(), Design.Initial.end());
        column->addWidget(BuildFrame(panel, Design.InitialFrame, Design.ConditionsCaption, rows));
    } else {
        if (!Design.Properties.empty())
            column->addWidget(BuildFrame(panel, Design.PropertiesFrame, "Properties", Design.Properties));
        column->addWidget(BuildFrame(panel, Design.InitialFrame, "Initial Conditions", Design.Initial));
    }
    if (Design.Info) {
        QLabel* info = Toolkit::Label(panel, "Label_Info", Q(Design.Info));
        info->setFont(Toolkit::Font("Arial", 9));
        info->setWordWrap(true);
        info->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        info->setMinimumHeight(QFontMetrics(info->font()).lineSpacing() * 3 + 4);
        Sunken(info);
        column->addWidget(info);
        ContextOwners.push_back(info);
    }

    PanelColumn = column;
    ButtonGrid = new QGridLayout;
    QHBoxLayout* buttons = nullptr;
    const QFont buttonFont = Toolkit::Font("Arial", 9, true);
    auto button = [&](const char* name, const char* caption, std::function<void()> act) {
        QPushButton* b = Toolkit::Button(panel, name, Q(caption), std::move(act));
        b->setFont(buttonFont);
        b->setMinimumSize(Toolkit::PxSize(1100, 450));
        if (buttons)
            buttons->addWidget(b);
        else
            PlaceButton(b);
        return b;
    };
    Command_Go = button("Command_Go", Design.GoAccessKey ? "&Go" : "Go", [this] { GoOrPause(); });
    if (Design.StepButton) Command_Step = button("Command_Step", "Step", [this] { StepOnce(); });
    button(Design.RestartButton, Design.RestartCaption, [this] { Restart(); });
    button("Command_Change", Design.InputCaption, [this] { OpenSettings(); })->setEnabled(Set.Exists("Settings"));
    if (Design.OptionsButton)
        button("Command_Options", "Options", [this] { OpenOptions(); })->setEnabled(Set.Exists("Options"));
    column->addLayout(ButtonGrid);
    if (!Design.MoreButtons.empty()) {
        buttons = new QHBoxLayout;
        for (const CommandButton& more : Design.MoreButtons) {
            QPushButton* b = button(more.Name, more.Caption, [this, c = more.Command] { Run(c); });
            if (more.Command == SystCommand::ResetTimer || more.Command == SystCommand::ResetCounter)
                ResetButtons.push_back(b);
        }
        buttons->addStretch(1);
        column->addLayout(buttons);
    }

    // An upright bar is tall: with two columns it stands in the first, under the buttons.
    const bool underButtons = Design.SpeedBarUpright && second != column;
    const std::vector<QWidget*> animation = BuildAnimation(panel);
    auto place = [&](QBoxLayout* into) {
        for (QWidget* frame : animation) into->addWidget(frame);
    };
    if (underButtons) place(column);
    if (second != column) {
        column->addStretch(1);
        SecondColumn = second;
    }
    if (!underButtons) place(second);
    AnimationFrame = animation.front();
    second->addStretch(1);
    return panel;
}

// The Animation frame with the speed bar and the skip row, and the skip row's own frame when the view gives it one:
// the frames to place, in their order.
std::vector<QWidget*> SystView::BuildAnimation(QWidget* panel) {
    QGroupBox* anim = Toolkit::Frame(panel, Design.AnimationFrame, Q(Design.AnimationCaption));
    anim->setFont(Toolkit::Font("Arial", 10, true));
    ContextOwners.push_back(anim);
    auto* grid = new QGridLayout(anim);
    grid->setVerticalSpacing(Toolkit::Px(90));
    const QFont font = Toolkit::Font("Arial", 10);
    QLabel* slow = Toolkit::Label(anim, Design.SlowLabel, "Slow Down");
    QLabel* fast = Toolkit::Label(anim, Design.FastLabel, "Speed Up");
    slow->setFont(font);
    fast->setFont(font);
    // A speed that falls from left to right runs on the bar as its negative, so the bar still grows to the right.
    const int sign = SpeedSign();
    Speed_Scroll = Toolkit::ScrollBar(anim, Design.SpeedBar,
                                      {.Min = std::min(sign * Design.SpeedMin, sign * Design.SpeedMax),
                                       .Max = std::max(sign * Design.SpeedMin, sign * Design.SpeedMax),
                                       .SmallChange = 1,
                                       .LargeChange = Design.SpeedLargeChange,
                                       .Value = sign * Shared().Options.SpeedValue},
                                      [this, sign](int value) { SpeedChanged(sign * value); });
    int skipRow = 1;
    if (Design.SpeedBarUpright) {
        Speed_Scroll->setOrientation(Qt::Vertical);
        Speed_Scroll->setMinimumHeight(Toolkit::Px(1200));
        grid->addWidget(fast, 0, 0, 1, 5, Qt::AlignHCenter);
        grid->addWidget(Speed_Scroll, 1, 0, 1, 5, Qt::AlignHCenter);
        grid->addWidget(slow, 2, 0, 1, 5, Qt::AlignHCenter);
        skipRow = 3;
    } else {
        Speed_Scroll->setMinimumWidth(Toolkit::Px(Design.Panel == PanelLayout::OneColumn ? 2400 : 1500));
        grid->addWidget(slow, 0, 0);
        grid->addWidget(Speed_Scroll, 0, 1, 1, 3);
        grid->addWidget(fast, 0, 4);
    }
    // The skip row: in the Animation frame under the speed bar, or in a frame of its own.
    QGroupBox* skipFrame = nullptr;
    QGroupBox* skipHolder = anim;
    QGridLayout* skipGrid = grid;
    if (Design.SkipFrameCaption) {
        skipFrame = Toolkit::Frame(panel, Design.SkipFrame, Q(Design.SkipFrameCaption));
        skipFrame->setFont(anim->font());
        ContextOwners.push_back(skipFrame);
        skipGrid = new QGridLayout(skipFrame);
        skipGrid->setVerticalSpacing(Toolkit::Px(90));
        skipHolder = skipFrame;
        skipRow = 0;
    }
    Command_Skip = Toolkit::Button(skipHolder, "Command_Skip", Q(Design.SkipCaption), [this] { SkipOver(); });
    Command_Skip->setFont(Toolkit::Font("Arial", 9, true));
    SkipControls = std::make_unique<SkipBox>(skipHolder, Shared().Options, Design.Skip, Command_Skip,
                                             Design.View == ViewKind::Syst ? "Skip_Spin" : "Spin_Skip");
    SkipControls->Box()->setFixedWidth(Toolkit::Px(700));
    SkipControls->Box()->setFont(font);
    QLabel* unit = Toolkit::Label(skipHolder, Design.SkipUnitLabel, Q(Design.SkipUnit));
    unit->setFont(font);
    skipGrid->addWidget(Command_Skip, skipRow, 0);
    skipGrid->addWidget(SkipControls->Box(), skipRow, 1);
    skipGrid->addWidget(SkipControls->Spin(), skipRow, 2);
    skipGrid->addWidget(unit, skipRow, 3, 1, 2);
    Pic_Wait = new WaitBar(skipHolder, "Pic_Wait", Toolkit::PxSize(1300, 320));
    if (Design.WaitBarWhileSkipping) {
        QSizePolicy keep = Pic_Wait->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        Pic_Wait->setSizePolicy(keep);
        Pic_Wait->hide();
    }
    // In a frame of its own the row is one line, the progress bar at its end.
    if (skipFrame)
        skipGrid->addWidget(Pic_Wait, skipRow, 5, Qt::AlignLeft | Qt::AlignVCenter);
    else
        skipGrid->addWidget(Pic_Wait, skipRow + 1, 1, 1, 3, Qt::AlignLeft);
    if (!skipFrame) return {anim};
    if (Design.Panel != PanelLayout::Apart) return {anim, skipFrame};
    // Apart, the two frames stand one over the other in the row's place of the Animation frame.
    auto* stack = new QWidget(panel);
    auto* layout = new QVBoxLayout(stack);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(Toolkit::Px(60));
    layout->addWidget(anim);
    layout->addWidget(skipFrame);
    ContextOwners.push_back(stack);
    return {stack};
}

QWidget* SystView::BuildDialColumn(QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(Toolkit::Px(60));
    auto* dial = new QGridLayout;
    dial->setSpacing(2);
    const QFont font = Toolkit::Font("Arial", 10, true);
    auto mark = [&](const char* name, const char* text, bool shown) {
        QLabel* l = Toolkit::Label(box, name, text);
        l->setFont(font);
        l->setVisible(shown);
        return l;
    };
    const DialFigures& figures = Design.Figures;
    const bool pendulum = Design.Geometry.Rotor == RotorKind::Pendulum;
    Pic_Osc1 = new Toolkit::Picture(box, "Pic_Osc1",
                                    Toolkit::PxSize(Design.PictureTwips.width(), Design.PictureTwips.height()));
    ContextOwners.push_back(Pic_Osc1);
    dial->addWidget(mark("Label_0", pendulum ? "180" : "0", figures.Top), 0, 1, Qt::AlignHCenter | Qt::AlignBottom);
    dial->addWidget(mark("Label_270", "-90", figures.Left), 1, 0, Qt::AlignRight | Qt::AlignVCenter);
    dial->addWidget(Pic_Osc1, 1, 1);
    dial->addWidget(mark("Label_90", "90", figures.Right), 1, 2, Qt::AlignLeft | Qt::AlignVCenter);
    dial->addWidget(mark("Label_180", pendulum ? "0" : "180", figures.Bottom), 2, 1, Qt::AlignHCenter | Qt::AlignTop);
    column->addLayout(dial);
    DeviceColumn = column;
    Dial = std::make_unique<Device>(*Pic_Osc1, Design.Geometry);
    Glide = std::make_unique<NeedleGlide>(this, *Dial);
    Pic_Osc1->OnRedraw([this] { DrawSystDial(); });

    auto* turning = new QHBoxLayout;
    Label_Neg = Toolkit::Label(box, "Label_Neg");
    Label_Pos = Toolkit::Label(box, "Label_Pos");
    for (QLabel* l : {Label_Neg, Label_Pos}) {
        l->setFont(Toolkit::Font("Arial", 10, true));
        QPalette palette = l->palette();
        palette.setColor(QPalette::WindowText, TurningBlue);
        l->setPalette(palette);
        l->setMinimumWidth(Toolkit::Px(900));
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        l->setAlignment(Qt::AlignCenter);
    }
    turning->addStretch(1);
    turning->addWidget(Label_Neg);
    turning->addStretch(2);
    turning->addWidget(Label_Pos);
    turning->addStretch(1);
    column->addLayout(turning);

    auto* results = new QGridLayout;
    results->setHorizontalSpacing(Toolkit::Px(120));
    // Apart, the results stand in the row under the panel, which they should not make higher than its frames.
    if (Design.Panel == PanelLayout::Apart) results->setVerticalSpacing(0);
    int line = 0;
    for (const ValueRow& r : Design.Results) {
        QLabel* name = Toolkit::Label(box, r.NameLabel, Q(r.Name));
        name->setFont(Toolkit::Font("Arial", 10));
        QLabel* value = Toolkit::Label(box, r.ValueLabel);
        value->setFont(Toolkit::Font("Arial", 10, true));
        value->setMinimumWidth(Toolkit::Px(1000));
        results->addWidget(name, line, 1, Qt::AlignRight);
        results->addWidget(value, line, 2, Qt::AlignLeft);
        ++line;
    }
    results->setColumnStretch(0, 1);
    results->setColumnStretch(3, 1);
    // In one layout only: a second parent is refused with a warning.
    if (Design.Panel == PanelLayout::OneColumn) {
        column->addLayout(results);
    } else {
        SecondColumn->insertLayout(SecondColumn->count() - 1, results);
        if (Design.Panel == PanelLayout::Apart) SecondColumn->setAlignment(results, Qt::AlignVCenter);
    }
    if (Design.Alert.Name) {
        QLabel* alert = Toolkit::Label(box, Design.Alert.Name, Q(Design.Alert.Text));
        alert->setFont(Toolkit::Font("Arial", 10, true));
        QPalette palette = alert->palette();
        palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
        palette.setColor(QPalette::Window, QColor(255, 255, 0));
        alert->setPalette(palette);
        alert->setAutoFillBackground(true);
        alert->setMargin(Toolkit::Px(30));
        QSizePolicy keep = alert->sizePolicy();
        keep.setRetainSizeWhenHidden(true); // the layout stays put when the warning comes and goes
        alert->setSizePolicy(keep);
        alert->hide();
        column->addWidget(alert, 0, Qt::AlignHCenter);
        ContextOwners.push_back(alert);
    }
    Label_Time = findChild<QLabel*>("Label_Time");
    column->addStretch(1);
    QPushButton* exit = Toolkit::Button(box, Design.ExitButton, Q(Design.ExitCaption), [this] { Leave("Title"); });
    exit->setFont(Toolkit::Font("Arial", 9, true));
    exit->setMinimumSize(Toolkit::PxSize(1100, 450));
    Toolkit::OnKeyPress(exit, [this](char32_t key) {
        if (key == 27) Leave("Title");
        return key;
    });
    column->addWidget(exit, 0, Qt::AlignRight);
    return box;
}

void SystView::BuildMenus() {
    auto* bar = new QMenuBar(this);
    bar->setObjectName("MenuBar");
    const HelpTexts& help = Shared().Help;
    for (SystMenu menu : Design.Menus) {
        switch (menu) {
        case SystMenu::File: {
            QMenu* file = Toolkit::AddMenu(bar, "Mnu_File", "&File");
            if (Design.FilePrint) {
                Toolkit::AddItem(file, "Mnu_Print", "&Print", [this] {
                    Pause();
                    SetGoCaption("Go");
                    Set.ShowOver("PrintSet", this);
                })->setEnabled(Set.Exists("PrintSet"));
                Toolkit::AddSeparator(file, "Mnu_Sep_File");
            }
            Toolkit::AddItem(file, "Mnu_Exit", "&Exit", [this] {
                if (Design.FileExit == SystClose::EndProgram)
                    Toolkit::EndProgram();
                else
                    Leave("Title");
            });
            break;
        }
        case SystMenu::Tutorial:
            Toolkit::AddCommand(bar, "Mnu_Tutorial", "&Tutorial", [this] {
                Leave("Tutor");
            })->setEnabled(Set.Exists("Tutor"));
            break;
        case SystMenu::Examples: {
            QMenu* examples = Toolkit::AddMenu(bar, "Mnu_Examples", Q(Design.ExamplesCaption), [this] {
                if (Design.PauseForExamples == ExamplesPause::OnMenu) {
                    Pause();
                    SetGoCaption("Go");
                }
                OpeningExamples();
            });
            for (const ExampleMenu& group : Design.Examples) {
                QMenu* into = group.Name ? Toolkit::AddMenu(examples, group.Name, Q(group.Caption)) : examples;
                for (const ExampleItem& item : group.Items) {
                    const int index = ExampleCount++;
                    Toolkit::AddItem(into, item.Name, Q(item.Caption), [this, index] { ChooseExample(index); });
                }
            }
            break;
        }
        case SystMenu::ExamplesWindow:
            Toolkit::AddCommand(bar, "Mnu_Examples", Q(Design.ExamplesCaption), [this] {
                Pause();
                SetGoCaption("Go");
                OpeningExamples();
                Set.ShowOver("Examples", this);
            })->setEnabled(Set.Exists("Examples"));
            break;
        case SystMenu::View: {
            QMenu* view = Toolkit::AddMenu(bar, "Mnu_View", "&View", [this] {
                Pause();
                SetGoCaption("Go");
            });
            for (const ViewItem& item : Design.ViewMenu) {
                if (item.Caption == nullptr) {
                    Toolkit::AddSeparator(view, item.Name);
                    continue;
                }
                Toolkit::AddItem(view, item.Name, Q(item.Caption), [this, opens = item.Opens] {
                    Leave(opens);
                })->setEnabled(Set.Exists(item.Opens));
            }
            break;
        }
        case SystMenu::Settings:
            Toolkit::AddCommand(bar, "Mnu_Settings", "&Settings", [this] {
                OpenSettings();
            })->setEnabled(Set.Exists("Settings"));
            break;
        case SystMenu::Options:
            Toolkit::AddCommand(bar, "Mnu_Options", "&Options", [this] {
                OpenOptions();
            })->setEnabled(Set.Exists("Options"));
            break;
        case SystMenu::Explanation:
            Toolkit::AddCommand(bar, "Mnu_Explanation", Q(Design.ExplanationCaption),
                                [this] { Run(SystCommand::Explain); });
            break;
        case SystMenu::Manual:
            Toolkit::AddCommand(bar, "Mnu_Manual", Q(Design.ManualCaption), [this, &help] { OfferManual(this, help); });
            break;
        case SystMenu::Help: {
            QMenu* menu = Toolkit::AddMenu(bar, "Mnu_Help", "&Help");
            for (const HelpItem& item : Design.HelpMenu) {
                if (item.Caption == nullptr) {
                    Toolkit::AddSeparator(menu, item.Name);
                } else if (item.Box == nullptr) {
                    Toolkit::AddItem(menu, item.Name, Q(item.Caption), [this, &help] { OfferManual(this, help); });
                } else {
                    Toolkit::AddItem(menu, item.Name, Q(item.Caption),
                                     [this, &help, box = item.Box] { ShowHelp(this, help.*box); });
                }
            }
            break;
        }
        case SystMenu::Quit:
            Toolkit::AddCommand(bar, "Mnu_Quit", "&Quit", [] { Toolkit::EndProgram(); });
            break;
        case SystMenu::Zoom:
            Toolkit::AddCommand(bar, "Mnu_Zoom", "&Zoom", [this] { ZoomWindow(); });
            break;
        case SystMenu::Spectrum:
            Toolkit::AddCommand(bar, "Mnu_Spectrum", Q(Design.SpectrumCaption), [this] {
                Leave("Spectr");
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
    for (const ContextItem& item : Design.Context) {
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
        if (item.Command == SystCommand::Input) action->setEnabled(Set.Exists("Settings"));
        if (item.Command == SystCommand::Options) action->setEnabled(Set.Exists("Options"));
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
        Leave("Title");
        break;
    case SystCommand::ResetTimer:
        if (!Running) ResetTimer();
        break;
    case SystCommand::ResetCounter:
        if (!Running) ResetCounters();
        break;
    case SystCommand::Erase:
    case SystCommand::Separator:
        break;
    }
}

void SystView::AddHints() {
    if (Label_Hot->isHidden()) return;
    HintOn(centralWidget(), [] { return QString(); });
    HintOn(Command_Go, [this] { return Q(Running ? Design.GoHintRunning : Design.GoHintPaused); });
    for (const Hint& h : Design.Hints)
        if (QWidget* control = findChild<QWidget*>(h.Control)) HintOn(control, [text = Q(h.Text)] { return text; });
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

SharedState& SystView::Shared() {
    return Set.Shared();
}

QLabel* SystView::Find(const char* name) const {
    return findChild<QLabel*>(name);
}

QPushButton* SystView::Button(const char* name) const {
    return findChild<QPushButton*>(name);
}

void SystView::EnableSpectrum(bool enabled) {
    if (QAction* spectrum = Action("Mnu_Spectrum")) spectrum->setEnabled(enabled && Set.Exists("Spectr"));
}

QAction* SystView::Action(const char* name) const {
    return findChild<QAction*>(name);
}

void SystView::SetText(const char* label, const std::string& text) {
    if (QLabel* l = Find(label)) {
        const QString q = QString::fromStdString(text);
        if (l->text() != q) l->setText(q);
    }
}

void SystView::SetTexts(const std::vector<std::pair<const char*, std::string>>& texts) {
    for (const auto& [label, text] : texts) SetText(label, text);
}

void SystView::ShowLabels(std::initializer_list<const char*> labels, bool visible) {
    for (const char* name : labels) {
        QLabel* l = name ? Find(name) : nullptr;
        if (l == nullptr) continue;
        QSizePolicy keep = l->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        l->setSizePolicy(keep);
        l->setVisible(visible);
    }
}

// --- Load and activation ---

// A window that would not fit a small screen gives up a little of its room: first the margins around its body
// narrow, then the skip unit takes two lines.
void SystView::FitSmallScreen() {
    const QSize most = Toolkit::SmallScreenClient;
    // The window is not shown yet, so the layouts above a changed widget do not learn of its new size by themselves.
    auto reflow = [this](QWidget* from) {
        for (QWidget* w = from; w != nullptr; w = w->parentWidget()) {
            // Activation reaches the layouts nested in the widget's own, which keep their sizes otherwise.
            if (w->layout()) w->layout()->invalidate(), w->layout()->activate();
            w->updateGeometry();
            if (w == this) break;
        }
        SettleLayout(this);
    };
    reflow(this);
    QMargins margins = WindowColumn->contentsMargins();
    if (sizeHint().width() > most.width()) margins.setLeft(Toolkit::Px(60)), margins.setRight(Toolkit::Px(60));
    if (sizeHint().height() > most.height()) {
        margins.setTop(Toolkit::Px(30));
        margins.setBottom(Toolkit::Px(30));
        WindowColumn->setSpacing(Toolkit::Px(45));
    }
    WindowColumn->setContentsMargins(margins);
    reflow(centralWidget());
    // Then the room between the panel, its columns and the dial.
    auto narrow = [](QWidget* holder, int margin, int spacing) {
        if (holder == nullptr || holder->layout() == nullptr) return;
        QLayout* layout = holder->layout();
        const QMargins m = layout->contentsMargins();
        layout->setContentsMargins(margin, m.top(), margin, m.bottom());
        layout->setSpacing(spacing);
    };
    if (sizeHint().width() > most.width()) {
        narrow(Body, Toolkit::Px(45), Toolkit::Px(60));
        narrow(findChild<QFrame*>("Panel3D1"), Toolkit::Px(45), Toolkit::Px(60));
        reflow(Body);
    }
    const int excess = sizeHint().width() - most.width();
    if (auto* unit = SkipControls->Box()->parentWidget()->findChild<QLabel*>(Design.SkipUnitLabel);
        unit && excess > 0) {
        unit->setWordWrap(true);
        unit->setMaximumWidth(std::max(Toolkit::Px(1300), unit->sizeHint().width() - excess));
        reflow(unit);
    }
}

void SystView::Load() {
    Toolkit::WaitCursor wait;
    Shared().LastFormCode = Design.Code;
    SetGoCaption("Start");
    SkipControls->ShowSkipText();
    FitSmallScreen();
    adjustSize();
    if (IsResizable()) {
        const QSize least(Toolkit::Px(Design.ResizeMinTwips.width()), Toolkit::Px(Design.ResizeMinTwips.height()));
        setMinimumSize(sizeHint().expandedTo(least));
        resize(minimumSize());
    }
    Toolkit::CenterOnScreen(this);
    Shared().SetColorScheme();
    ShowSystProperties();
    DrawSystDial();
    Pause();
    Speed_Scroll->setValue(SpeedSign() * Shared().Options.SpeedValue);
    Timer1.SetInterval(Phys().TimerInterval(false));
    SetSystTimeStep();
}

void SystView::Activate() {
    Toolkit::WaitCursor wait;
    Pause();
    Glide->Stop();
    SharedState& shared = Shared();
    const Core::FormCode code = shared.LastFormCode;
    Core::MotionState& m = Phys().Motion();
    if (Design.Return == SystReturn::Restart) {
        ResetSystMotion();
        SetGoCaption(code == Core::FormCode::St ? "Start" : "Go");
    } else if (std::find(Design.RestartCodes.begin(), Design.RestartCodes.end(), code) != Design.RestartCodes.end()) {
        m.Angle = m.GlideStartAngle;
        ResetSystMotion();
        SetGoCaption("Start");
    } else {
        Phys().ResumeMotion();
        SetGoCaption("Go");
    }
    SkipControls->ShowSkipText();
    shared.LastFormCode = Design.Code;
    m.FrameCount = 0;
    EnableGo(!Phys().Broken());
    Speed_Scroll->setValue(SpeedSign() * shared.Options.SpeedValue);
    Timer1.SetInterval(Phys().TimerInterval(false));
    SetSystTimeStep();
    shared.SetColorScheme();
    ShowSystProperties();
    ShowCounters();
    ShowTurningAngles(true);
    DrawSystDial();
    if (!Design.GlideOnReturn) m.GlideStartAngle = float(m.Angle);
    GlideSystNeedle();
    if (Command_Go->isEnabled()) Command_Go->setFocus(Qt::OtherFocusReason);
}

void SystView::CloseBox() {
    if (Design.Close == SystClose::EndProgram) {
        Toolkit::EndProgram();
        return;
    }
    Leave("Title");
    if (Design.Close == SystClose::ExitAndUnload && !isVisible()) Set.Unload(Design.Name);
}

void SystView::resizeEvent(QResizeEvent* event) {
    Form::resizeEvent(event);
    if (IsResizable() && Loaded() && !isMinimized()) ResizeWindow();
}

void SystView::changeEvent(QEvent* event) {
    Form::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    if (isMinimized()) {
        if (!Design.PauseWhenMinimised) return;
        Pause();
        SetGoCaption("Go");
    } else if (Design.RestoreActivates && isVisible() &&
               (static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized)) {
        Activate();
    }
}

// --- Commands ---

void SystView::Pause() {
    Running = false;
    Timer1.SetEnabled(false);
    if (Command_Step) Command_Step->setEnabled(true);
    if (ContextStep) ContextStep->setEnabled(true);
    EnableResets(true);
}

void SystView::EnableResets(bool enabled) {
    for (QWidget* b : ResetButtons) b->setEnabled(enabled);
    for (QAction* a : ResetActions) a->setEnabled(enabled);
}

void SystView::SetGoCaption(const char* caption) {
    const QString text = Q(caption);
    Command_Go->setText(Design.GoAccessKey && !text.contains('&') ? "&" + text : text);
}

void SystView::EnableGo(bool enabled) {
    Command_Go->setEnabled(enabled);
    if (ContextStartPause) ContextStartPause->setEnabled(enabled);
    if (Command_Step) Command_Step->setEnabled(enabled && !Running);
    if (ContextStep) ContextStep->setEnabled(enabled && !Running);
}

void SystView::GoOrPause() {
    if (Running) {
        Pause();
        SetGoCaption("Go");
        RedrawSystRotor();
        ShowCounters(); // a view may show its counters otherwise while paused
        return;
    }
    if (Phys().Broken()) return;
    Glide->Finish();
    BeforeGo();
    Phys().Motion().Reversals.Reset(Phys().Motion().Angle, Phys().Motion().AngVelocity);
    RunOn();
}

void SystView::RunOn() {
    Running = true;
    Timer1.SetEnabled(true);
    SetGoCaption("Pause");
    if (Command_Step) Command_Step->setEnabled(false);
    if (ContextStep) ContextStep->setEnabled(false);
    EnableResets(false);
}

void SystView::StepOnce() {
    if (Running || Phys().Broken()) return;
    Glide->Stop();
    BeforeGo();
    const int frames = Design.StepFrames > 0 ? Design.StepFrames : Design.FramesPerTick;
    for (int f = 0; f < frames; ++f)
        if (!RunFrame()) return;
}

void SystView::Restart() {
    Toolkit::WaitCursor wait;
    Pause();
    Phys().SetBroken(false);
    ResetSystMotion();
    GlideSystNeedle();
    EnableGo(true);
    SetGoCaption("Go");
    Command_Go->setFocus(Qt::OtherFocusReason);
}

void SystView::ResetSystMotion() {
    Phys().Motion().GlideStartAngle = float(Phys().Motion().Angle);
    Phys().RestartMotion();
    ShowCounters();
    ShowTurningAngles(true);
}

void SystView::ResetTimer() {
    Core::MotionState& m = Phys().Motion();
    m.FrameCount = m.PeriodCount = 0;
    m.SavePeriodStart();
    ShowCounters();
}

void SystView::ResetCounters() {
    Core::MotionState& m = Phys().Motion();
    m.OscCount = m.SavedOscCount = 0;
    m.RevolutionCount = m.SavedRevolutionCount = 0;
    ShowCounters();
}

void SystView::EndSkip() {
    Core::MotionState& m = Phys().Motion();
    Phys().SavePeriodStart();
    m.Reversals.Reset(m.Angle, m.AngVelocity);
}

QPushButton* SystView::AddCommandButton(const char* name, const char* caption, std::function<void()> onClick) {
    QPushButton* b = Toolkit::Button(PanelColumn->parentWidget(), name, Q(caption), std::move(onClick));
    b->setFont(Command_Go->font());
    b->setMinimumSize(Command_Go->minimumSize());
    PlaceButton(b);
    return b;
}

void SystView::PlaceButton(QPushButton* button) {
    const int perRow = Design.ButtonsPerRow > 0 ? Design.ButtonsPerRow : 1000;
    ButtonGrid->addWidget(button, PlacedButtons / perRow, PlacedButtons % perRow);
    ++PlacedButtons;
}

void SystView::AddPanelWidget(QWidget* widget) {
    // Above the Animation frame and the stretch under it (above the stretch when the frame stands elsewhere).
    QBoxLayout* into = SecondColumn ? SecondColumn : PanelColumn;
    const int at = into->indexOf(AnimationFrame);
    into->insertWidget(at >= 0 ? at : into->count() - 1, widget);
}

void SystView::AddHint(QWidget* control, const char* text) {
    HintOn(control, [text = Q(text)] { return text; });
}

void SystView::EmbedBody(QWidget* holder, QGridLayout* grid, int row, int column, int rowSpan, int columnSpan) {
    const int at = WindowColumn->indexOf(Body);
    WindowColumn->removeWidget(Body);
    grid->addWidget(Body, row, column, rowSpan, columnSpan);
    WindowColumn->insertWidget(at, holder, 1);
}

void SystView::AddUnderDevice(QWidget* widget) {
    DeviceColumn->addWidget(widget);
}

void SettleLayout(QWidget* window) {
    for (int level = 0; level < 12; ++level) QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    window->layout()->activate();
}

void SystView::ZoomToScreen(bool zoomed, const std::function<void(QSize spare)>& grow,
                            const std::function<void()>& reset) {
    if (Running) GoOrPause();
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
    if (Running) GoOrPause();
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

void SystView::AddBelow(QWidget* widget) {
    WindowColumn->insertWidget(WindowColumn->count() - 1, widget);
}

void SystView::AddContextOwner(QWidget* control) {
    Toolkit::OnContextMenu(control, Mnu_Context);
}

void SystView::SkipOver() {
    if (SkipControls->Box()->hasFocus()) SkipControls->Check();
    if (Phys().Broken()) {
        Toolkit::ShowBox(this, BrokenWarning());
        return;
    }
    const bool wasRunning = Running;
    bool broke = false;
    {
        Toolkit::WaitCursor wait;
        SetGoCaption("Wait");
        Pause();
        Glide->Stop();
        Core::MotionState& m = Phys().Motion();
        m.GlideStartAngle = float(m.Angle);
        Phys().RestoreSystState();
        const int periods = Shared().Options.SkipPeriods;
        if (Design.WaitBarWhileSkipping) Pic_Wait->show();
        Pic_Wait->Start(periods);
        for (int i = 1; i <= periods; ++i) {
            Pic_Wait->Fill(i);
            if (!Phys().SkipOnePeriod()) {
                broke = true;
                break;
            }
            Phys().SavePeriodStart(); // a break later in the skip comes back here, with these counters
        }
        Pic_Wait->Clear();
        if (Design.WaitBarWhileSkipping) Pic_Wait->hide();
        if (broke) {
            Phys().RestoreSystState();
        } else {
            EndSkip();
        }
        m.FrameCount = 0;
        ShowCounters();
    }
    if (broke) {
        Phys().SetBroken(true);
        RedrawSystRotor();
        SetGoCaption("Go");
        EnableGo(false);
        Toolkit::ShowBox(this, BrokenWarning());
        return;
    }
    if (Design.GlideAfterSkip)
        GlideSystNeedle();
    else
        RedrawSystRotor();
    if (wasRunning && Design.RunOnAfterSkip) {
        BeforeGo();
        RunOn();
    } else {
        SetGoCaption("Go");
    }
}

void SystView::Leave(const char* target) {
    if (!Set.Exists(target) || !MayLeaveFor(target)) return;
    Pause();
    Glide->Stop();
    Core::MotionState& m = Phys().Motion();
    m.GlideStartAngle = float(m.Angle);
    Phys().RestoreSystState();
    if (std::ranges::find(Design.GlideFromRestoredFor, target) != Design.GlideFromRestoredFor.end())
        m.GlideStartAngle = float(m.Angle);
    Set.SwitchTo(this, target);
}

void SystView::OpenSettings() {
    if (!Set.Exists("Settings")) return;
    Pause();
    Phys().Motion().GlideStartAngle = float(Phys().Motion().Angle);
    Set.ShowModal("Settings", this, Design.SettingsAtTwips);
}

void SystView::OpenOptions() {
    if (!Set.Exists("Options")) return;
    Pause();
    Phys().Motion().GlideStartAngle = float(Phys().Motion().Angle);
    Set.ShowModal("Options", this);
}

void SystView::ChooseExample(int index) {
    EnableGo(true);
    if (Design.PauseForExamples == ExamplesPause::OnItem) {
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
    Core::MotionState& m = Phys().Motion();
    Shared().Options.SpeedValue = value;
    const int before = Phys().Timing().FramesPerPeriod;
    SetSystTimeStep();
    const int after = Phys().Timing().FramesPerPeriod;
    // The part of the period already shown keeps its share of the period.
    if (before != after && before > 0) m.FrameCount = m.FrameCount * after / before;
    Timer1.SetInterval(Phys().TimerInterval(true));
}

// --- The animation ---

void SystView::Tick() {
    for (int f = 0; f < Design.FramesPerTick; ++f)
        if (!RunFrame()) return;
}

bool SystView::RunFrame() {
    const int subframes = Phys().Timing().SubframesPerFrame;
    for (int i = 0; i < subframes; ++i) Phys().AdvanceSubframe();
    RedrawSystRotor();
    ShowTurningAngles();
    Timer1.AddFrames(1);
    Phys().EndFrame();
    ShowCounters();
    if (Phys().PastBreakOnFrame()) {
        Break();
        return false;
    }
    return true;
}

void SystView::Break() {
    Pause();
    Phys().RestoreSystState();
    Phys().SetBroken(true);
    RedrawSystRotor();
    ShowCounters();
    SetGoCaption(Design.BreakCaption);
    EnableGo(false);
    Toolkit::ShowBox(this, BrokenWarning());
}

void SystView::ShowCounters() {
    SetText("Label_Time", std::to_string(Phys().Motion().PeriodCount));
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
    Label_Pos->setText(text(t.HavePositive, t.Positive));
    Label_Neg->setText(text(t.HaveNegative, t.Negative));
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
    Glide->Start(Phys().Motion().GlideStartAngle, Phys().DeviceNow(), Design.GlideStep);
}

} // namespace Lab
