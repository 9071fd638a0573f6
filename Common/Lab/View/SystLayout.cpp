#include "Common/Lab/View/SystLayout.h"

#include "Common/Lab/View/SystView.h"
#include "Common/Toolkit/Controls.h"
#include "Common/Toolkit/Form.h"
#include "Common/Toolkit/Look.h"
#include "Common/Toolkit/Picture.h"
#include "Common/Toolkit/Sizes.h"
#include "Common/Toolkit/Wiring.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace Lab {

namespace {

const QColor TurningBlue(0, 0, 192);

// Moves `widget` among its parent's children (the order in which the window's controls are found) to just after
// `after`.
void PlaceAfter(QWidget* widget, QWidget* after) {
    const QObjectList& children = widget->parentWidget()->children();
    for (qsizetype i = children.indexOf(after) + 1; i < children.size(); ++i) {
        auto* next = qobject_cast<QWidget*>(children[i]);
        if (next == nullptr || next == widget) continue;
        widget->stackUnder(next);
        return;
    }
}

QString Q(const char* text) {
    return QString::fromUtf8(text ? text : "");
}

void Sunken(QFrame* frame) {
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setLineWidth(1);
}

} // namespace

SystLayout::SystLayout(Toolkit::Form& window, const SystLayoutSpec& spec, ViewKind view,
                       const Core::DisplayOptions& options, const SystActions& actions)
    : Window(window)
    , Design(spec)
    , View(view)
    , Options(options)
    , Actions(actions) {
    auto* client = new QWidget(&Window);
    client->setObjectName("Form");
    auto* column = new QVBoxLayout(client);
    column->setContentsMargins(Toolkit::Px(150), Toolkit::Px(90), Toolkit::Px(150), Toolkit::Px(90));
    column->setSpacing(Toolkit::Px(90));
    if (spec.Heading) {
        QLabel* heading = Toolkit::Label(client, "Label22", Q(spec.Heading));
        heading->setFont(Toolkit::Font(Toolkit::Face::Sans, 10, true));
        heading->setAlignment(Qt::AlignCenter);
        column->addWidget(heading);
    }
    QFrame* outer = Toolkit::Panel(client, "Frame3D1");
    auto* row = new QHBoxLayout(outer);
    row->setContentsMargins(Toolkit::Px(60), Toolkit::Px(60), Toolkit::Px(60), Toolkit::Px(60));
    row->setSpacing(Toolkit::Px(180));
    row->addWidget(BuildPanel(outer), 0);
    row->addWidget(BuildDialColumn(outer), 1);
    column->addWidget(outer, 1);
    WindowColumn = column;
    Body = outer;
    Label_Hot = Toolkit::Label(client, "Label_Hot", Q(spec.HintAtStart));
    Label_Hot->setFont(Toolkit::Font(Toolkit::Face::Sans, 10));
    Label_Hot->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Label_Hot->setMinimumHeight(QFontMetrics(Label_Hot->font()).height() + 6);
    column->addWidget(Label_Hot);
    // Only the physical-system view has a line of hints; the plot views leave the room to their pictures.
    Label_Hot->setVisible(View == ViewKind::Syst);
    Window.setCentralWidget(client);
    ContextOwners.push_back(client);
    ContextOwners.push_back(outer);
    ContextOwners.push_back(Label_Hot);
}

SystLayout::~SystLayout() = default;

QWidget* SystLayout::BuildFrame(QWidget* parent, const char* name, const char* caption,
                                const std::vector<ValueRow>& rows) {
    QGroupBox* frame = Toolkit::Frame(parent, name, Q(caption));
    frame->setFont(Toolkit::Font(Toolkit::Face::Sans, 9, true));
    auto* grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(Toolkit::Px(60));
    grid->setVerticalSpacing(Toolkit::Px(45));
    const QFont font = Toolkit::Font(Toolkit::Face::Sans, 9);
    int line = 0;
    for (const ValueRow& r : rows) {
        QLabel* label = Toolkit::Label(frame, r.NameLabel, Q(r.Name));
        label->setFont(font);
        QLabel* value = Toolkit::Label(frame, r.ValueLabel);
        value->setFont(Toolkit::Font(Toolkit::Face::Sans, 9, true));
        value->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        value->setMinimumWidth(Toolkit::Px(1100));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed); // a unit on two lines leaves it one high
        ValueBoxes.push_back(value);
        RowNames.push_back(label);
        if (r.OpensSettings) {
            value->setCursor(Qt::PointingHandCursor);
            Toolkit::OnClick(value, Actions.Input);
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

QWidget* SystLayout::BuildPanel(QWidget* parent) {
    auto* panel = new QFrame(parent);
    panel->setObjectName("Panel3D1");
    Sunken(panel);
    auto* column = new QVBoxLayout;
    QBoxLayout* second = column;
    if (Design.Panel == PanelLayout::Apart) {
        panel->setLayout(column);
        column->setContentsMargins(Toolkit::Px(60), Toolkit::Px(60), Toolkit::Px(60), Toolkit::Px(60));
        SecondHolder = new QFrame(&Window);
        SecondHolder->setObjectName("Panel3D2");
        Sunken(static_cast<QFrame*>(SecondHolder));
        ContextOwners.push_back(SecondHolder);
        second = new QHBoxLayout(SecondHolder);
        second->setContentsMargins(Toolkit::Px(120), Toolkit::Px(90), Toolkit::Px(120), Toolkit::Px(90));
        second->setSpacing(Toolkit::Px(180));
    } else if (Design.Panel == PanelLayout::TwoColumns) {
        auto* columns = new QHBoxLayout(panel);
        columns->setContentsMargins(Toolkit::Px(60), Toolkit::Px(60), Toolkit::Px(60), Toolkit::Px(60));
        columns->setSpacing(Toolkit::Px(150));
        second = new QVBoxLayout;
        second->setSpacing(Toolkit::Px(120));
        columns->addLayout(column, 3);
        columns->addLayout(second, 2);
    } else {
        panel->setLayout(column);
        column->setContentsMargins(Toolkit::Px(60), Toolkit::Px(60), Toolkit::Px(60), Toolkit::Px(60));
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
        info->setFont(Toolkit::Font(Toolkit::Face::Sans, 9));
        info->setWordWrap(true);
        info->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        info->setMinimumHeight(QFontMetrics(info->font()).lineSpacing() * 3 + 4);
        Sunken(info);
        column->addWidget(info);
        ContextOwners.push_back(info);
    }

    PanelColumn = column;
    ButtonGrid = new QGridLayout;
    const QFont buttonFont = Toolkit::Font(Toolkit::Face::Sans, 9, true);
    auto button = [&](const char* name, const char* caption, std::function<void()> act) {
        QPushButton* b = Toolkit::Button(panel, name, Q(caption), std::move(act));
        b->setFont(buttonFont);
        b->setMinimumSize(Toolkit::PxSize(1100, 450));
        PlaceButton(b);
        LastButton = b;
        return b;
    };
    Command_Go = button("Command_Go", Design.GoAccessKey ? "&Go" : "Go", Actions.GoOrPause);
    if (Design.StepButton) Command_Step = button("Command_Step", "Step", Actions.Step);
    button(Design.RestartButton, Design.RestartCaption, Actions.Restart);
    button("Command_Change", Design.InputCaption, Actions.Input)->setEnabled(Actions.HaveSettings);
    if (Design.OptionsButton) button("Command_Options", "Options", Actions.Options)->setEnabled(Actions.HaveOptions);
    column->addLayout(ButtonGrid);

    // An upright bar is tall: with two columns it stands in the first, under the buttons.
    const bool underButtons = Design.Speed.Upright && second != column;
    QWidget* animation = BuildAnimation(panel);
    if (underButtons) column->addWidget(animation);
    if (second != column) {
        column->addStretch(1);
        SecondColumn = second;
    }
    if (!underButtons) second->addWidget(animation);
    AnimationFrame = animation;
    second->addStretch(1);
    // One column shares the room its window has to spare between its groups, not all under the last.
    if (second == column)
        for (int at = column->count() - 2; at > 0; --at) column->insertStretch(at, 1);
    return panel;
}

// The Animation frame with the speed bar and the skip row.
QGroupBox* SystLayout::BuildAnimation(QWidget* panel) {
    QGroupBox* anim = Toolkit::Frame(panel, Design.AnimationFrame, Q("Animation"));
    Frame_Anim = anim;
    anim->setFont(Toolkit::Font(Toolkit::Face::Sans, 9, true));
    ContextOwners.push_back(anim);
    const QFont font = Toolkit::Font(Toolkit::Face::Sans, 9);
    SlowLabel = Toolkit::Label(anim, Design.SlowLabel, "Slow Down");
    FastLabel = Toolkit::Label(anim, Design.FastLabel, "Speed Up");
    SlowLabel->setFont(font);
    FastLabel->setFont(font);
    Speed_Scroll = new SpeedBar(anim, Design.SpeedBar, Design.Speed, Options.SpeedValue,
                                [this](int speed) { Actions.Speed(speed); });
    if (Design.Speed.Upright) {
        Speed_Scroll->setMinimumHeight(Toolkit::Px(1200));
    } else {
        Speed_Scroll->setMinimumWidth(Toolkit::Px(Design.Panel == PanelLayout::OneColumn ? 2400 : 1500));
    }
    QGridLayout* grid = SpeedGrid();
    const int skipRow = grid->rowCount();
    AnimationGrid = grid;
    SkipRow = skipRow;
    // The skip row under the speed bar.
    Command_Skip = Toolkit::Button(anim, "Command_Skip", Q("Skip over"), Actions.Skip);
    Command_Skip->setFont(Toolkit::Font(Toolkit::Face::Sans, 9, true));
    SkipControls = std::make_unique<SkipBox>(anim, Options, Actions.ChooseSkip, Design.Skip, Command_Skip,
                                             View == ViewKind::Syst ? "Skip_Spin" : "Spin_Skip");
    SkipControls->Box()->setFixedWidth(Toolkit::Px(700));
    SkipControls->Box()->setFont(font);
    SkipUnit = Toolkit::Label(anim, Design.SkipUnitLabel, Q(Design.SkipUnit));
    SkipUnit->setFont(font);
    PlaceSkipRow(grid, skipRow);
    Pic_Wait = new WaitBar(anim, "Pic_Wait", Toolkit::PxSize(1300, 320));
    if (Design.WaitBarWhileSkipping) {
        QSizePolicy keep = Pic_Wait->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        Pic_Wait->setSizePolicy(keep);
        Pic_Wait->hide();
    }
    grid->addWidget(Pic_Wait, skipRow + 1, 1, 1, 3, Qt::AlignLeft);
    return anim;
}

void SystLayout::SkipUnitUnderRow() {
    // The row of the box, its arrows and its unit (PlaceSkipRow): the bar takes the unit's place.
    QLayout* row = nullptr;
    for (int i = 0; i < AnimationGrid->count() && row == nullptr; ++i)
        if (QLayout* l = AnimationGrid->itemAt(i)->layout(); l && l->indexOf(SkipUnit) >= 0) row = l;
    auto* beside = qobject_cast<QBoxLayout*>(row);
    if (beside == nullptr) return; // the skip row stands in a frame of its own
    AnimationGrid->removeWidget(Pic_Wait);
    beside->removeWidget(SkipUnit);
    beside->insertWidget(beside->indexOf(SkipControls->Spin()) + 1, Pic_Wait, 0, Qt::AlignVCenter);
    AnimationGrid->addWidget(SkipUnit, SkipRow + 1, 0, 1, 5, Qt::AlignLeft);
    SkipUnit->setWordWrap(false);
    UnitUnderRow = true;
}

void SystLayout::ColouredSpeedLabels() {
    for (auto [label, colour] : {std::pair{SlowLabel, QColor(0, 0, 255)}, std::pair{FastLabel, QColor(255, 0, 0)}}) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, colour);
        label->setPalette(palette);
    }
}

void SystLayout::AnimationBesideDial() {
    // Out of the panel, and the stretches between its groups with it: its spare room stays under its last group.
    PanelColumn->removeWidget(Frame_Anim);
    if (SecondColumn) SecondColumn->removeWidget(Frame_Anim);
    if (SecondColumn == nullptr)
        for (int at = PanelColumn->count() - 2; at > 0; --at)
            if (QLayoutItem* item = PanelColumn->itemAt(at); item->spacerItem()) delete PanelColumn->takeAt(at);
    DialGrid->addWidget(Frame_Anim, 1, 0, Qt::AlignLeft); // as high as the dial
    PlaceAfter(Frame_Anim, LastTurning);
}

void SystLayout::ExitUnderResults() {
    if (SecondColumn == nullptr) return;
    DeviceColumn->removeWidget(ExitButton);
    SecondColumn->addWidget(ExitButton, 0, Qt::AlignRight);
    PlaceAfter(ExitButton, PanelEnd);
}

void SystLayout::ExitBesideDial() {
    DeviceColumn->removeWidget(ExitButton);
    DialGrid->addWidget(ExitButton, 1, 2, Qt::AlignRight | Qt::AlignBottom);
}

void SystLayout::PlaceSkipRow(QGridLayout* grid, int row) {
    grid->addWidget(Command_Skip, row, 0);
    // The box, its arrows and its unit close together, whatever width the speed bar gives the columns.
    auto* beside = new QHBoxLayout;
    beside->setSpacing(Toolkit::Px(60));
    beside->addWidget(SkipControls->Box());
    beside->addWidget(SkipControls->Spin());
    beside->addWidget(SkipUnit);
    beside->addStretch(1);
    grid->addLayout(beside, row, 1, 1, 4);
}

std::vector<QWidget*> SystLayout::SkipRowInFrame(const char* name, const char* caption) {
    QBoxLayout* into = SecondColumn && SecondColumn->indexOf(Frame_Anim) >= 0 ? SecondColumn : PanelColumn;
    QWidget* holder = Frame_Anim->parentWidget();
    std::vector<QWidget*> frames;
    QBoxLayout* frameColumn = into;
    if (Design.Panel == PanelLayout::Apart) {
        // The two frames stand one over the other in the Animation frame's place.
        auto* stack = new QWidget(holder);
        stack->stackUnder(Frame_Anim);
        auto* layout = new QVBoxLayout(stack);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(Toolkit::Px(60));
        delete into->replaceWidget(Frame_Anim, stack);
        layout->addWidget(Frame_Anim);
        AnimationFrame = stack;
        frames.push_back(stack);
        holder = stack;
        frameColumn = layout;
    }
    QGroupBox* skipFrame = Toolkit::Frame(holder, name, Q(caption));
    PlaceAfter(skipFrame, Frame_Anim);
    skipFrame->setFont(Frame_Anim->font());
    frameColumn->insertWidget(frameColumn->indexOf(Frame_Anim) + 1, skipFrame);
    frames.insert(frames.begin(), skipFrame);
    // The row's controls move in the order they were made, which the window's order of controls follows, and stand
    // in one line with the progress bar at its end.
    const std::vector<QWidget*> row{Command_Skip, SkipControls->Box(), SkipControls->Spin(), SkipUnit, Pic_Wait};
    const QObjectList made = Frame_Anim->children();
    for (QObject* child : made)
        if (auto* w = qobject_cast<QWidget*>(child); w && std::ranges::find(row, w) != row.end())
            w->setParent(skipFrame);
    auto* grid = new QGridLayout(skipFrame);
    grid->setVerticalSpacing(Toolkit::Px(90));
    PlaceSkipRow(grid, 0);
    grid->addWidget(Pic_Wait, 0, 5, Qt::AlignLeft | Qt::AlignVCenter);
    // The Animation frame keeps the speed bar alone, in a grid of its own: the row's empty cells would still share
    // out its width.
    delete Frame_Anim->layout();
    SpeedGrid();
    return frames;
}

void SystLayout::AnimationUnderButtons() {
    QWidget* panel = PanelColumn->parentWidget();
    if (Frame_Anim->parentWidget() == panel) return;
    if (QLayout* from = Frame_Anim->parentWidget()->layout()) from->removeWidget(Frame_Anim);
    Frame_Anim->setParent(panel);
    PlaceAfter(Frame_Anim, LastButton);
    // Above the stretch that closes the panel's column.
    PanelColumn->insertWidget(PanelColumn->count() - 1, Frame_Anim);
    Frame_Anim->show();
}

QGridLayout* SystLayout::SpeedGrid() {
    auto* grid = new QGridLayout(Frame_Anim);
    grid->setVerticalSpacing(Toolkit::Px(90));
    if (Design.Speed.Upright) {
        grid->addWidget(FastLabel, 0, 0, 1, 5, Qt::AlignHCenter);
        grid->addWidget(Speed_Scroll, 1, 0, 1, 5, Qt::AlignHCenter);
        grid->addWidget(SlowLabel, 2, 0, 1, 5, Qt::AlignHCenter);
        grid->setRowStretch(1, 1); // the bar takes the height the frame is given
    } else {
        grid->addWidget(SlowLabel, 0, 0);
        grid->addWidget(Speed_Scroll, 0, 1, 1, 3);
        grid->addWidget(FastLabel, 0, 4);
    }
    return grid;
}

QWidget* SystLayout::BuildDialColumn(QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(Toolkit::Px(60));
    auto* dial = new QGridLayout;
    dial->setSpacing(2);
    const QFont font = Toolkit::Font(Toolkit::Face::Sans, 9, true);
    auto mark = [&](const char* name, const char* text, bool shown) {
        QLabel* l = Toolkit::Label(box, name, text);
        l->setFont(font);
        l->setVisible(shown);
        return l;
    };
    const DialFigures& figures = Design.Figures;
    const bool fromBottom = MeasuredFromBottom(Design.Geometry);
    Pic_Osc1 = new Toolkit::Picture(box, "Pic_Osc1",
                                    Toolkit::PxSize(Design.PictureTwips.width(), Design.PictureTwips.height()));
    ContextOwners.push_back(Pic_Osc1);
    dial->addWidget(mark("Label_0", fromBottom ? "180" : "0", figures.Top), 0, 1, Qt::AlignHCenter | Qt::AlignBottom);
    dial->addWidget(mark("Label_270", "-90", figures.Left), 1, 0, Qt::AlignRight | Qt::AlignVCenter);
    dial->addWidget(Pic_Osc1, 1, 1);
    dial->addWidget(mark("Label_90", "90", figures.Right), 1, 2, Qt::AlignLeft | Qt::AlignVCenter);
    // The turning angles at either side of the figure under the dial.
    auto* turning = new QHBoxLayout;
    turning->setContentsMargins(0, 0, 0, 0);
    Label_Neg = Toolkit::Label(box, "Label_Neg");
    QLabel* under = mark("Label_180", fromBottom ? "0" : "180", figures.Bottom);
    Label_Pos = Toolkit::Label(box, "Label_Pos");
    for (QLabel* l : {Label_Neg, Label_Pos}) {
        l->setFont(Toolkit::Font(Toolkit::Face::Sans, 10, true));
        QPalette palette = l->palette();
        palette.setColor(QPalette::WindowText, TurningBlue);
        l->setPalette(palette);
        l->setMinimumWidth(Toolkit::Px(900));
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        l->setAlignment(Qt::AlignCenter);
    }
    QSizePolicy keep = under->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    under->setSizePolicy(keep);
    turning->addWidget(Label_Neg, 0, Qt::AlignBottom);
    turning->addStretch(1);
    turning->addWidget(under, 0, Qt::AlignTop);
    turning->addStretch(1);
    turning->addWidget(Label_Pos, 0, Qt::AlignBottom);
    dial->addLayout(turning, 2, 0, 1, 3);
    column->addLayout(dial);
    DeviceColumn = column;
    Pic_Osc1->OnRedraw(Actions.DrawDial);

    auto* results = new QGridLayout;
    results->setHorizontalSpacing(Toolkit::Px(120));
    // Apart, the results stand in the row under the panel, which they should not make higher than its frames.
    if (Design.Panel == PanelLayout::Apart) results->setVerticalSpacing(0);
    int line = 0;
    for (const ValueRow& r : Design.Results) {
        QLabel* name = Toolkit::Label(box, r.NameLabel, Q(r.Name));
        name->setFont(Toolkit::Font(Toolkit::Face::Sans, 9));
        QLabel* value = Toolkit::Label(box, r.ValueLabel);
        value->setFont(Toolkit::Font(Toolkit::Face::Sans, 9, true));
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
        alert->setFont(Toolkit::Font(Toolkit::Face::Sans, 10, true));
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
    column->addStretch(1);
    QPushButton* exit = Toolkit::Button(box, Design.ExitButton, Q(Design.ExitCaption), Actions.Exit);
    exit->setFont(Toolkit::Font(Toolkit::Face::Sans, 9, true));
    exit->setMinimumSize(Toolkit::PxSize(1100, 450));
    Toolkit::OnKeyPress(exit, [this](char32_t key) {
        if (key == 27) Actions.Exit();
        return key;
    });
    column->addWidget(exit, 0, Qt::AlignRight);
    ExitButton = exit;
    if (SecondColumn)
        for (QObject* child : SecondColumn->parentWidget()->children())
            if (auto* w = qobject_cast<QWidget*>(child)) PanelEnd = w;
    DialGrid = dial;
    LastTurning = Label_Pos;
    return box;
}

// A window larger than its size gives up a little of its room: first the margins around its body narrow, then the
// room between the panel, its columns and the dial, then its longest texts take two lines, the widest first, and
// last the skip unit. Every text stays whole: a label that wraps is never narrower than its longest word.
// The margin under the last row of a window brought closer: as wide as the sides', at most the narrowed sides' 4 px, so
// that the frame at the bottom does not look cut off by the window's edge.
int SystLayout::BottomMargin(const QMargins& margins) {
    return std::min(margins.left(), Toolkit::Px(60));
}

void SystLayout::FitSize(QSize most) {
    most = most.boundedTo(Toolkit::SmallScreenClient);
    // The window is not shown yet, so the layouts above a changed widget do not learn of its new size by themselves.
    auto reflow = [this](QWidget* from) {
        for (QWidget* w = from; w != nullptr; w = w->parentWidget()) {
            // Activation reaches the layouts nested in the widget's own, which keep their sizes otherwise.
            if (w->layout()) w->layout()->invalidate(), w->layout()->activate();
            w->updateGeometry();
            if (w == &Window) break;
        }
        SettleLayout(&Window);
    };
    auto wide = [this, &most] { return Window.sizeHint().width() - most.width(); };
    const int tallest = Toolkit::SmallScreenClient.height(); // a taller window would not fit a small screen
    reflow(&Window);
    QMargins margins = WindowColumn->contentsMargins();
    if (wide() > 0) margins.setLeft(Toolkit::Px(60)), margins.setRight(Toolkit::Px(60));
    if (Window.sizeHint().height() > most.height()) {
        margins.setTop(Toolkit::Px(30));
        margins.setBottom(BottomMargin(margins));
        WindowColumn->setSpacing(Toolkit::Px(45));
    }
    WindowColumn->setContentsMargins(margins);
    reflow(Window.centralWidget());
    auto narrow = [](QWidget* holder, int margin, int spacing) {
        if (holder == nullptr || holder->layout() == nullptr) return;
        QLayout* layout = holder->layout();
        const QMargins m = layout->contentsMargins();
        layout->setContentsMargins(margin, m.top(), margin, m.bottom());
        layout->setSpacing(spacing);
    };
    if (wide() > 0) {
        narrow(Body, Toolkit::Px(45), Toolkit::Px(60));
        narrow(Toolkit::Named<QFrame>(Window, "Panel3D1", "frame"), Toolkit::Px(45), Toolkit::Px(60));
        reflow(Body);
    }
    if (Window.sizeHint().height() > most.height()) {
        CloserRows();
        reflow(Body);
    }
    // Then the value boxes and the speed bar as narrow as their contents allow.
    if (wide() > 0) {
        for (QLabel* value : ValueBoxes) value->setMinimumWidth(Toolkit::Px(750));
        if (!Design.Speed.Upright) Speed_Scroll->setMinimumWidth(Toolkit::Px(900));
        // Skip over as wide as its caption.
        Command_Skip->setSizePolicy(QSizePolicy::Preferred, Command_Skip->sizePolicy().verticalPolicy());
        Command_Skip->setMinimumWidth(QFontMetrics(Command_Skip->font()).horizontalAdvance(Command_Skip->text()) +
                                      Toolkit::Px(180));
        reflow(Body);
    }
    // The texts of several words, widest first, each onto two lines (the skip unit last); the names of the value
    // rows stay on one line, since some change their text.
    QLabel* unit = Toolkit::NamedIfThere<QLabel>(*SkipControls->Box()->parentWidget(), Design.SkipUnitLabel);
    // A text takes two lines only where that makes the window narrower and leaves it no higher than it may be.
    std::vector<QLabel*> tried;
    auto wrap = [&](QLabel* label) {
        tried.push_back(label);
        const QSize before = Window.sizeHint();
        const int minWidth = label->minimumWidth(), maxWidth = label->maximumWidth(),
                  minHeight = label->minimumHeight();
        const bool wrapped = label->wordWrap();
        const QFontMetrics metrics(label->font());
        int longestWord = 0;
        for (const QString& word : label->text().split(' ', Qt::SkipEmptyParts))
            longestWord = std::max(longestWord, metrics.horizontalAdvance(word));
        const int whole = label->sizeHint().width();
        const int least = longestWord + 2 * (label->margin() + label->frameWidth()) + 2;
        const int most = std::max(least, whole / 2 + metrics.averageCharWidth() * 2);
        label->setWordWrap(true);
        label->setMaximumWidth(most);
        label->setMinimumWidth(std::min(most, least * 4 / 3)); // two lines, or three, not a column of words
        // Every line shows, however narrow the layout makes it.
        label->setMinimumHeight(label->heightForWidth(label->minimumWidth()));
        reflow(label);
        const QSize after = Window.sizeHint();
        if (after.width() < before.width() && after.height() <= std::max(before.height(), tallest)) return;
        label->setWordWrap(wrapped);
        label->setMinimumSize(minWidth, minHeight);
        label->setMaximumWidth(maxWidth);
        reflow(label);
    };
    auto wrappable = [&](QLabel* l) {
        if (l == Label_Hot || l == unit || !l->isVisibleTo(&Window)) return false;
        if (l->wordWrap() && l->maximumWidth() < QWIDGETSIZE_MAX) return false; // wraps at its width already
        if (std::ranges::find(RowNames, l) != RowNames.end() || std::ranges::find(tried, l) != tried.end())
            return false;
        const QString text = l->text().trimmed();
        return text.contains(' ') && !text.contains('\n') && !text.contains('<') &&
               l->sizeHint().width() >= Toolkit::Px(1200);
    };
    for (int wrapped = 0; wide() > 0 && wrapped < 16; ++wrapped) {
        QLabel* widest = nullptr;
        for (QLabel* l : Window.findChildren<QLabel*>())
            if (wrappable(l) && (widest == nullptr || l->sizeHint().width() > widest->sizeHint().width())) widest = l;
        if (widest == nullptr) break;
        wrap(widest);
    }
    if (unit && wide() > 0 && !UnitUnderRow) wrap(unit); // under the skip row it has a line of its own
}

// A window too high has its buttons lower and its value rows closer; the widths stay as they are.
void SystLayout::CloserRows() {
    for (QPushButton* b : Window.findChildren<QPushButton*>())
        if (b->minimumHeight() > Toolkit::Px(360)) b->setMinimumHeight(Toolkit::Px(360));
    for (QLabel* value : ValueBoxes)
        if (auto* grid = qobject_cast<QGridLayout*>(value->parentWidget()->layout())) grid->setVerticalSpacing(1);
    // The rows of the Animation frame closer too.
    if (QLayout* rows = Frame_Anim->layout()) {
        const QMargins m = rows->contentsMargins();
        rows->setContentsMargins(m.left(), Toolkit::Px(30), m.right(), Toolkit::Px(30));
        if (auto* grid = qobject_cast<QGridLayout*>(rows)) grid->setVerticalSpacing(Toolkit::Px(30));
    }
}

void SystLayout::FitHeight(QSize most) {
    most = most.boundedTo(Toolkit::SmallScreenClient);
    if (Window.sizeHint().height() <= most.height()) return;
    QMargins margins = WindowColumn->contentsMargins();
    margins.setTop(Toolkit::Px(30));
    margins.setBottom(BottomMargin(margins));
    WindowColumn->setContentsMargins(margins);
    WindowColumn->setSpacing(Toolkit::Px(45));
    CloserRows();
    // The frames of the panel and the rows under the dial closer together.
    for (QBoxLayout* column :
         {static_cast<QBoxLayout*>(PanelColumn), SecondColumn, static_cast<QBoxLayout*>(DeviceColumn)})
        if (column) column->setSpacing(std::min(column->spacing(), Toolkit::Px(45)));
    // The frames of the body hug their rows.
    for (QGroupBox* frame : Body->findChildren<QGroupBox*>())
        if (QLayout* rows = frame->layout()) {
            const QMargins m = rows->contentsMargins();
            rows->setContentsMargins(m.left(), std::min(m.top(), Toolkit::Px(45)), m.right(),
                                     std::min(m.bottom(), Toolkit::Px(45)));
        }
    for (QWidget* w : Window.findChildren<QWidget*>()) w->updateGeometry();
    for (QLayout* layout : Window.findChildren<QLayout*>()) layout->invalidate();
    SettleLayout(&Window);
    // A window still higher than its stated size allows (5 % more, and never more than a small screen) gives up the
    // wider margin at the bottom.
    const int allowed = std::min(most.height() * 105 / 100, Toolkit::SmallScreenClient.height());
    if (Window.sizeHint().height() > allowed && margins.bottom() > Toolkit::Px(30)) {
        margins.setBottom(Toolkit::Px(30));
        WindowColumn->setContentsMargins(margins);
        SettleLayout(&Window);
    }
}

QPushButton* SystLayout::AddCommandButton(const char* name, const char* caption, std::function<void()> onClick) {
    QPushButton* b = Toolkit::Button(PanelColumn->parentWidget(), name, Q(caption), std::move(onClick));
    b->setFont(Command_Go->font());
    b->setMinimumSize(Command_Go->minimumSize());
    PlaceButton(b);
    return b;
}

QPushButton* SystLayout::AddSecondRowButton(SystCommand command, const char* name, const char* caption) {
    QWidget* panel = PanelColumn->parentWidget();
    QPushButton* b = Toolkit::Button(panel, name, Q(caption), [this, command] { Actions.Run(command); });
    b->setFont(Command_Go->font());
    b->setMinimumSize(Command_Go->minimumSize());
    if (SecondRow == nullptr) {
        SecondRow = new QHBoxLayout;
        SecondRow->addStretch(1);
        PanelColumn->insertLayout(PanelColumn->indexOf(ButtonGrid) + 1, SecondRow);
    }
    SecondRow->insertWidget(SecondRow->count() - 1, b);
    if (command == SystCommand::ResetTimer || command == SystCommand::ResetCounter) ResetButtons.push_back(b);
    // Made after the rest of the window, it moves to its place in the panel's children and in the focus chain.
    PlaceAfter(b, LastButton);
    QWidget::setTabOrder(LastButton, b);
    LastButton = b;
    return b;
}

void SystLayout::PlaceButton(QPushButton* button) {
    const int perRow = Design.ButtonsPerRow > 0 ? Design.ButtonsPerRow : 1000;
    ButtonGrid->addWidget(button, PlacedButtons / perRow, PlacedButtons % perRow);
    ++PlacedButtons;
}

void SystLayout::AddPanelWidget(QWidget* widget) {
    // Above the Animation frame and the stretch under it (above the stretch when the frame stands elsewhere).
    QBoxLayout* into = SecondColumn ? SecondColumn : PanelColumn;
    const int at = into->indexOf(AnimationFrame);
    into->insertWidget(at >= 0 ? at : into->count() - 1, widget);
}

void SystLayout::EmbedBody(QWidget* holder, QGridLayout* grid, int row, int column, int rowSpan, int columnSpan) {
    const int at = WindowColumn->indexOf(Body);
    WindowColumn->removeWidget(Body);
    grid->addWidget(Body, row, column, rowSpan, columnSpan);
    WindowColumn->insertWidget(at, holder, 1);
}

void SystLayout::AddUnderDevice(QWidget* widget) {
    DeviceColumn->addWidget(widget);
}

void SettleLayout(QWidget* window) {
    for (int level = 0; level < 12; ++level) QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    window->layout()->activate();
}

void SystLayout::AddBelow(QWidget* widget) {
    WindowColumn->insertWidget(WindowColumn->count() - 1, widget);
}

} // namespace Lab
