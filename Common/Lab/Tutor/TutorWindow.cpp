#include "Common/Lab/Tutor/TutorWindow.h"

#include "Common/Core/NumberPattern.h"
#include "Common/Lab/Help/ShowHelp.h"
#include "Common/Lab/View/LabelTexts.h"
#include "Common/Lab/Windows/WindowSet.h"
#include "Common/Toolkit/Boxes.h"
#include "Common/Toolkit/Controls.h"
#include "Common/Toolkit/Emblem.h"
#include "Common/Toolkit/Look.h"
#include "Common/Toolkit/Menus.h"
#include "Common/Toolkit/Picture.h"
#include "Common/Toolkit/Program.h"
#include "Common/Toolkit/RaisedLabel.h"
#include "Common/Toolkit/Sizes.h"
#include "Common/Toolkit/Wiring.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace Lab {

namespace {

QString Q(const char* text) {
    return QString::fromUtf8(text ? text : "");
}

void SetTextColor(QWidget* widget, QPalette::ColorRole role, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(role, color);
    widget->setPalette(palette);
}

void SetBack(QWidget* widget, const QColor& color) {
    widget->setAutoFillBackground(true);
    SetTextColor(widget, QPalette::Window, color);
}

const QColor PageYellow = Toolkit::Bgr(0xE0FFFF);
const QColor ValueYellow = Toolkit::Bgr(0x80FFFF);
const QColor Navy = Toolkit::Bgr(0x800000);
const QColor TurningBlue = Toolkit::Bgr(0xC00000);
const QColor FocusRed(255, 0, 0);
const QColor FocusBlue(0, 0, 255);

// Go's caption once the model came to rest by itself, and the hints of the speed bar and the contents page.
constexpr const char* StoppedCaption = "Repeat";
constexpr const char* AnimationHint = "Move the slide to speed up or to slow down the animation";
constexpr const char* ContentsPageHint = "Choose an item to study";

} // namespace

TutorWindow::TutorWindow(WindowSet& windows, const TutorSpec& spec, Physics& physics)
    : Form(Win::Tutor.Text())
    , Set(windows)
    , Design(spec)
    , Physic(physics)
    , Anim(physics, *this, this, BreakKeeper::Animation) {
    setWindowTitle(Q(spec.Caption));
    auto* client = new QWidget(this);
    client->setObjectName("Form");
    auto* column = new QVBoxLayout(client);
    column->setContentsMargins(Toolkit::Px(105), Toolkit::Px(90), Toolkit::Px(105), Toolkit::Px(90));
    QFrame* outer = Toolkit::Panel(client, "Frame3D1");
    auto* row = new QHBoxLayout(outer);
    row->setContentsMargins(Toolkit::Px(120), Toolkit::Px(90), Toolkit::Px(120), Toolkit::Px(90));
    row->setSpacing(Toolkit::Px(150));
    row->addWidget(BuildLeft(outer), 0);
    row->addWidget(BuildRight(outer), 1);
    column->addWidget(outer, 1);
    setCentralWidget(client);
    // The page text keeps one width, so the window has the size it was laid out in whatever the page.
    Label_1->setFixedWidth(std::max(Toolkit::Px(5532), Toolkit::Px(spec.WindowTwips.width()) -
                                                           Left->sizeHint().width() - Toolkit::Px(1500)));
    ContextOwners.push_back(client);
    ContextOwners.push_back(outer);
    BuildMenus();
    BuildContextMenu();
    AddHints();
    Anim.Timer().OnTick([this] { Tick(); });
}

TutorWindow::~TutorWindow() = default;

// --- Building ---

QWidget* TutorWindow::BuildLeft(QWidget* parent) {
    Left = new QWidget(parent);
    LeftColumn = new QVBoxLayout(Left);
    LeftColumn->setContentsMargins(0, 0, 0, 0);
    DeviceColumn = new QWidget(Left);
    auto* column = new QVBoxLayout(DeviceColumn);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(Toolkit::Px(60));
    const QFont bold = Toolkit::Font(Toolkit::Face::Sans, 12, true);
    auto mark = [&](const char* name, const char* text) {
        QLabel* l = Toolkit::Label(DeviceColumn, name, text);
        l->setFont(bold);
        column->addWidget(l, 0, Qt::AlignHCenter);
        return l;
    };
    mark("Label_0", MeasuredFromBottom(Design.Layout.Geometry) ? "180" : "0");
    Pic_Osc1 =
        new Toolkit::Picture(DeviceColumn, "Pic_Osc1",
                             Toolkit::PxSize(Design.Layout.PictureTwips.width(), Design.Layout.PictureTwips.height()));
    if (Design.Layout.RightFigure) {
        auto* beside = new QHBoxLayout;
        beside->setSpacing(2);
        QLabel* right = Toolkit::Label(DeviceColumn, "Label_90", "90");
        right->setFont(bold);
        // As wide a space on the left, so that the dial stays under 0 and over 180.
        beside->addStretch(1);
        beside->addSpacing(right->sizeHint().width() + 2);
        beside->addWidget(Pic_Osc1);
        beside->addWidget(right, 0, Qt::AlignVCenter);
        beside->addStretch(1);
        column->addLayout(beside);
    } else {
        column->addWidget(Pic_Osc1, 0, Qt::AlignHCenter);
    }
    ContextOwners.push_back(Pic_Osc1);
    Dial = std::make_unique<Device>(*Pic_Osc1, Design.Layout.Geometry);
    Glide = std::make_unique<NeedleGlide>(this, *Dial);
    Pic_Osc1->OnRedraw([this] { DrawTutorDial(); });
    auto* under = new QHBoxLayout;
    Label_Neg = Toolkit::Label(DeviceColumn, "Label_Neg");
    Label_Pos = Toolkit::Label(DeviceColumn, "Label_Pos");
    for (QLabel* l : {Label_Neg, Label_Pos}) {
        l->setFont(Toolkit::Font(Toolkit::Face::Sans, 10, true));
        SetTextColor(l, QPalette::WindowText, TurningBlue);
        l->setMinimumWidth(Toolkit::Px(900));
        l->setVisible(Design.Layout.TurningLabels);
    }
    Label_Neg->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label_Pos->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    under->addWidget(Label_Neg);
    under->addStretch(1);
    QLabel* bottom =
        Toolkit::Label(DeviceColumn, "Label_180", MeasuredFromBottom(Design.Layout.Geometry) ? "0" : "180");
    bottom->setFont(bold);
    under->addWidget(bottom);
    under->addStretch(1);
    under->addWidget(Label_Pos);
    column->addLayout(under);

    BelowColumn = new QVBoxLayout;
    BelowColumn->setContentsMargins(0, 0, 0, 0);
    QGroupBox* prop = Toolkit::Frame(DeviceColumn, "Frame_Prop", Q(Design.Layout.PropertiesCaption));
    prop->setFont(Toolkit::Font(Toolkit::Face::Sans, 10, true));
    auto* grid = new QGridLayout(prop);
    grid->setVerticalSpacing(Toolkit::Px(30));
    const QFont nameFont = Toolkit::Font(Toolkit::Face::Sans, 9, true);
    int line = 0;
    for (const ValueRow& r : Design.Layout.Properties) {
        QLabel* name = Toolkit::Label(prop, r.NameLabel, Q(r.Name));
        name->setFont(nameFont);
        SetBack(name, PageYellow);
        QLabel* value = Toolkit::Label(prop, r.ValueLabel);
        value->setFont(bold);
        SetBack(value, ValueYellow);
        value->setMinimumWidth(Toolkit::Px(1250));
        value->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // Whole, however little room the row's name leaves it.
        value->setMinimumHeight(QFontMetrics(value->font()).height() + 2 * value->frameWidth() + 2);
        auto* names = new QVBoxLayout;
        names->setSpacing(0);
        names->addWidget(name);
        if (r.UnitLabel) {
            QLabel* unit = Toolkit::Label(prop, r.UnitLabel, Q(r.Unit));
            unit->setFont(Toolkit::Font(Toolkit::Face::Sans, 8));
            SetBack(unit, PageYellow);
            names->addWidget(unit);
        }
        grid->addLayout(names, line, 0);
        grid->addWidget(value, line, 1);
        ++line;
    }
    // Every row as high as the highest, so that the value boxes stand alike whether their name has a unit under it
    // or not.
    int highest = 0;
    for (int row = 0; row < line; ++row)
        for (int column : {0, 1}) highest = std::max(highest, grid->itemAtPosition(row, column)->sizeHint().height());
    for (int row = 0; row < line; ++row) grid->setRowMinimumHeight(row, highest);
    grid->setColumnStretch(0, 1);
    ContextOwners.push_back(prop);
    Frames["Frame_Prop"] = {prop, Place::Below};
    BelowColumn->addWidget(prop);
    column->addLayout(BelowColumn);
    column->addStretch(1);

    QGroupBox* anim = Toolkit::Frame(DeviceColumn, "Frame_Animation", "Animation");
    anim->setFont(Toolkit::Font(Toolkit::Face::Sans, 10, true));
    auto* bar = new QHBoxLayout(anim);
    QLabel* slow = Toolkit::Label(anim, "Label6", "Slow Down");
    QLabel* fast = Toolkit::Label(anim, "Label7", "Speed Up");
    slow->setFont(Toolkit::Font(Toolkit::Face::Sans, 9, true));
    fast->setFont(slow->font());
    SetTextColor(slow, QPalette::WindowText, FocusBlue);
    SetTextColor(fast, QPalette::WindowText, FocusRed);
    Speed_Scroll = new SpeedBar(anim, "Speed_Scroll", Design.Layout.Speed, Shared().Options.SpeedValue,
                                [this](int speed) { SpeedChanged(speed); });
    bar->addWidget(slow);
    bar->addWidget(Speed_Scroll, 1);
    bar->addWidget(fast);
    ContextOwners.push_back(anim);
    column->addWidget(anim);
    LeftColumn->addWidget(DeviceColumn);
    return Left;
}

QWidget* TutorWindow::BuildContents(QWidget* parent) {
    Frame_Contents = Toolkit::Frame(parent, "Frame_Contents", Q(Design.ContentsCaption));
    Frame_Contents->setFont(Toolkit::Font(Toolkit::Face::Sans, 10, true));
    auto* column = new QVBoxLayout(Frame_Contents);
    column->setSpacing(Toolkit::Px(150));
    auto* head = new QHBoxLayout;
    auto* heading = new Toolkit::RaisedLabel(Frame_Contents, "Label20", "C O N T E N T S", {3, 2});
    heading->setFont(Toolkit::Font(Toolkit::Face::Serif, Design.Layout.HeadingPoints, true));
    if (Set.Emblem())
        head->addWidget(new Toolkit::Emblem(Frame_Contents, "Image1", Toolkit::Px(480), true, Set.Emblem()));
    else
        head->addSpacing(Toolkit::Px(480));
    head->addStretch(1);
    head->addWidget(heading);
    head->addStretch(1);
    head->addSpacing(Toolkit::Px(480));
    column->addLayout(head);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(Toolkit::Px(240));
    grid->setVerticalSpacing(Toolkit::Px(150));
    for (size_t i = 0; i < Design.Items.size(); ++i) {
        const TutorItem& item = Design.Items[i];
        const int index = int(i);
        QPushButton* b = Toolkit::Button(Frame_Contents, item.Button, "&" + QString::number(index + 1),
                                         [this, index] { OpenItem(index); });
        b->setFixedSize(Toolkit::PxSize(855, 615));
        b->setFont(Toolkit::Font(Toolkit::Face::Sans, 12, true));
        SetTextColor(b, QPalette::ButtonText, FocusBlue);
        Toolkit::OnGotFocus(b, [b] { SetTextColor(b, QPalette::ButtonText, FocusRed); });
        Toolkit::OnLostFocus(b, [b] { SetTextColor(b, QPalette::ButtonText, FocusBlue); });
        QLabel* label = Toolkit::Label(Frame_Contents, item.Label, Q(item.Caption));
        label->setFont(Toolkit::Font(Toolkit::Face::Serif, Design.Layout.ItemPoints));
        Toolkit::OnClick(label, [this, index] { OpenItem(index); });
        for (QWidget* w : {static_cast<QWidget*>(b), static_cast<QWidget*>(label)})
            Toolkit::OnMouseMove(w, [this, b](QPointF) {
                if (!b->hasFocus()) b->setFocus(Qt::MouseFocusReason);
                HintShown = nullptr;
                Label_Hot->setText(Q(ContentsPageHint));
            });
        grid->addWidget(b, index, 0);
        grid->addWidget(label, index, 1);
    }
    grid->setColumnStretch(1, 1);
    column->addLayout(grid);
    column->addStretch(1);
    ContextOwners.push_back(Frame_Contents);
    return Frame_Contents;
}

QWidget* TutorWindow::BuildRight(QWidget* parent) {
    auto* right = new QWidget(parent);
    auto* column = new QVBoxLayout(right);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(Toolkit::Px(90));
    column->addWidget(BuildContents(right), 1);
    Frame_Text = Toolkit::Frame(right, "Frame_Text");
    Frame_Text->setFont(Toolkit::Font(Toolkit::Face::Sans, 10, true));
    auto* text = new QVBoxLayout(Frame_Text);
    auto* panel = new QFrame(Frame_Text);
    panel->setObjectName("Picture1");
    SetBack(panel, PageYellow);
    auto* inPanel = new QVBoxLayout(panel);
    inPanel->setContentsMargins(Toolkit::Px(150), Toolkit::Px(90), Toolkit::Px(150), Toolkit::Px(90));
    Label_1 = Toolkit::Label(panel, "Label_1");
    Label_1->setFont(Toolkit::Font(Toolkit::Face::Serif, Design.Layout.TextPoints));
    Label_1->setWordWrap(true);
    Label_1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label_1->setTextFormat(Qt::PlainText);
    SetTextColor(Label_1, QPalette::WindowText, Qt::black);
    inPanel->addWidget(Label_1, 1);
    text->addWidget(panel, 1);
    DialogColumn = new QVBoxLayout;
    text->addLayout(DialogColumn);
    QLabel* info = Toolkit::Label(Frame_Text, "Label_Inf", Q(Design.Layout.Info));
    info->setFont(Toolkit::Font(Toolkit::Face::Sans, 8.25, true));
    SetTextColor(info, QPalette::WindowText, Navy);
    text->addWidget(info);
    column->addWidget(Frame_Text, 1);
    Frame_Text->hide();
    ContextOwners.insert(ContextOwners.end(), {Frame_Text, Label_1, info});

    Label_Hot = Toolkit::Label(right, "Label_Hot", Q(ContentsPageHint));
    Label_Hot->setFont(Toolkit::Font(Toolkit::Face::Wide, 10));
    Label_Hot->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Label_Hot->setMinimumHeight(QFontMetrics(Label_Hot->font()).height() + 6);
    column->addWidget(Label_Hot);
    ContextOwners.push_back(Label_Hot);
    auto* buttons = new QHBoxLayout;
    auto button = [&](const char* name, const char* caption, std::function<void()> act) {
        QPushButton* b = Toolkit::Button(right, name, Q(caption), std::move(act));
        b->setFont(Toolkit::Font(Toolkit::Face::Sans, 9, true));
        b->setMinimumSize(Toolkit::PxSize(1200, 450));
        buttons->addWidget(b);
        return b;
    };
    Command_Go = button("Command_Go", "&Go", [this] { GoOrPause(); });
    Command_Back = button("Command_Back", Design.Layout.BackCaption, [this] { Back(); });
    Command_More = button("Command_More", Design.Layout.MoreCaption, [this] { More(); });
    Command_Contents = button("Command_Contents", "&Contents", [this] { ShowContents(); });
    QPushButton* exit = button("Command_Exit", "E&xit", [this] { Exit(); });
    Toolkit::OnKeyPress(exit, [this](char32_t key) {
        if (key == 27) Exit();
        return key;
    });
    column->addLayout(buttons);
    return right;
}

void TutorWindow::BuildMenus() {
    auto* bar = new QMenuBar(this);
    bar->setObjectName("MenuBar");
    const HelpTexts& help = Shared().Help;
    for (TutorMenu menu : Design.Menus.Bar) {
        switch (menu) {
        case TutorMenu::File: {
            QMenu* file = Toolkit::AddMenu(bar, "Mnu_File", "&File");
            Toolkit::AddItem(file, "Mnu_Exit1", "&Exit", [this] { Exit(); });
            break;
        }
        case TutorMenu::Tutorial:
            Toolkit::AddCommand(bar, "Mnu_Tutorial", "&Tutorial", [this] { ShowContents(); });
            break;
        case TutorMenu::Title:
            Toolkit::AddCommand(bar, "Mnu_Title", "T&itle", [this] { Exit(); });
            break;
        case TutorMenu::View:
            Mnu_View =
                Toolkit::AddMenu(bar, "Mnu_View", "&View",
                                 Design.Menus.ViewMenuShowsContents ? std::function<void()>([this] { ShowContents(); })
                                                                    : std::function<void()>());
            for (const ViewItem& item : Design.Menus.ViewMenu) {
                if (item.Caption == nullptr) {
                    Toolkit::AddSeparator(Mnu_View, item.Name);
                    continue;
                }
                if (!item.Opens) {
                    Toolkit::WiringFault("window of menu item", item.Name, this);
                    continue;
                }
                Toolkit::AddItem(Mnu_View, item.Name, Q(item.Caption), [this, opens = *item.Opens] {
                    Leave(opens);
                })->setEnabled(Set.Offers(*item.Opens));
            }
            break;
        case TutorMenu::Settings:
            // The tutorial's presets are set by its pages, never by the Settings dialog.
            Toolkit::AddCommand(bar, "Mnu_Settings", "&Settings", [] {})->setEnabled(false);
            break;
        case TutorMenu::Options:
            Toolkit::AddCommand(bar, "Mnu_Options", "&Options", [this] {
                OpenOptions();
            })->setEnabled(Set.Offers(Win::Options));
            break;
        case TutorMenu::Explanation:
            Toolkit::AddCommand(bar, "Mnu_Help", Q(Design.Menus.ExplanationCaption),
                                [this] { ShowExplanation(this, Explain()); });
            break;
        case TutorMenu::Help:
            AddHelpItems(Toolkit::AddMenu(bar, "Mnu_Instr", "&Help"), Design.Menus.HelpMenu, help, this);
            break;
        case TutorMenu::Close:
            Toolkit::AddCommand(bar, "Mnu_Close", "Clo&se", [this] { Exit(); });
            break;
        case TutorMenu::Spacer:
            Toolkit::AddCommand(bar, "Mnu_Int", "", [] {});
            break;
        case TutorMenu::Quit:
            Toolkit::AddCommand(bar, "Mnu_Exit", "&Quit", [] { Toolkit::EndProgram(); });
            break;
        }
    }
    setMenuBar(bar);
}

void TutorWindow::BuildContextMenu() {
    Mnu_Context = Toolkit::PopupMenu(this, "Mnu_Context");
    Mnu_Context->setTitle(Q(Design.Menus.ContextTitle));
    ContextGo = Toolkit::AddItem(Mnu_Context, "Mnu_Context_Go", Q(Design.Menus.ContextGo), [this] { GoOrPause(); });
    Toolkit::AddItem(Mnu_Context, "Mnu_Context_Explain", "Explain", [this] { ShowExplanation(this, Explain()); });
    ContextMore = Toolkit::AddItem(Mnu_Context, "Mnu_Context_More", "Next item -->", [this] { More(); });
    ContextBack = Toolkit::AddItem(Mnu_Context, "Mnu_Context_Back", Q(Design.Menus.ContextBack), [this] { Back(); });
    ContextContents = Toolkit::AddItem(Mnu_Context, "Mnu_Context_Contents", "Contents", [this] { ShowContents(); });
    if (Design.Menus.ContextSeparator) Toolkit::AddSeparator(Mnu_Context);
    if (Design.Menus.ContextOptions)
        Toolkit::AddItem(Mnu_Context, "Mnu_Context_Options", "Options", [this] {
            OpenOptions();
        })->setEnabled(Set.Offers(Win::Options));
    Toolkit::AddItem(Mnu_Context, "Mnu_Context_Exit", "Exit", [this] { Exit(); });
    for (QWidget* owner : ContextOwners) Toolkit::OnContextMenu(owner, Mnu_Context);
}

void TutorWindow::AddHints() {
    HintOn(centralWidget(), [] { return QString(); });
    HintOn(Command_Go, [this] {
        if (Current >= 0 && !PageData().Animated) return QString::fromStdString(DrawHint());
        return Q(TutorRunning() ? Design.Layout.GoHintRunning : Design.Layout.GoHintPaused);
    });
    auto fixed = [this](const char* name, const char* text) {
        if (auto* w = Toolkit::Named<QWidget>(*this, name, "control with a hint"))
            HintOn(w, [t = Q(text)] { return t; });
    };
    fixed("Command_Back", Design.Layout.BackHint);
    fixed("Command_More", Design.Layout.MoreHint);
    fixed("Command_Contents", Design.Layout.ContentsHint);
    fixed("Command_Exit", Design.Layout.ExitHint);
    fixed("Frame_Animation", AnimationHint);
    fixed("Frame_Contents", ContentsPageHint);
    for (const char* quiet : {"Frame3D1", "Frame_Text", "Frame_Prop", "Label_1", "Label_Hot"}) fixed(quiet, "");
}

// A move over a control reaches its frames too; the innermost control with a hint of its own has the say.
void TutorWindow::HintOn(QWidget* control, std::function<QString()> text) {
    Hinted.push_back(control);
    Toolkit::OnMouseMove(control, [this, control, text = std::move(text)](QPointF at) {
        for (QWidget* w = control->childAt(at.toPoint()); w != nullptr && w != control; w = w->parentWidget())
            if (std::find(Hinted.begin(), Hinted.end(), w) != Hinted.end()) return;
        HintShown = text;
        Label_Hot->setText(text());
    });
}

void TutorWindow::AddHint(QWidget* control, std::function<QString()> text) {
    HintOn(control, std::move(text));
}

void TutorWindow::AddContextOwner(QWidget* control) {
    Toolkit::OnContextMenu(control, Mnu_Context);
}

void TutorWindow::AddFrame(QWidget* frame, Place place) {
    Frames[frame->objectName().toStdString()] = {frame, place};
    switch (place) {
    case Place::Below:
        frame->setParent(DeviceColumn);
        BelowColumn->addWidget(frame);
        break;
    case Place::Cover:
        frame->setParent(Left);
        LeftColumn->addWidget(frame);
        break;
    case Place::Dialog:
        frame->setParent(Frame_Text);
        DialogColumn->addWidget(frame);
        // A hint may quote a box of the dialog (Draw's, the Q to be drawn): it follows the box as it changes, so it
        // shows the value in force after the box was reset under the mouse.
        for (QLineEdit* box : frame->findChildren<QLineEdit*>())
            connect(box, &QLineEdit::textChanged, this, [this] {
                if (HintShown) Label_Hot->setText(HintShown());
            });
        break;
    }
    frame->hide();
    AddContextOwner(frame);
}

// --- Small services ---

const SharedState& TutorWindow::Shared() const {
    return Set.Shared();
}

QLabel* TutorWindow::Find(const char* name) const {
    return Toolkit::Named<QLabel>(*this, name, "label");
}

QPushButton* TutorWindow::Button(const char* name) const {
    return Toolkit::Named<QPushButton>(*this, name, "button");
}

QAction* TutorWindow::Action(const char* name) const {
    return Toolkit::Named<QAction>(*this, name, "menu item");
}

void TutorWindow::SetText(const char* label, const std::string& text) {
    if (QLabel* l = Find(label)) {
        const QString q = QString::fromStdString(text);
        if (l->text() != q) l->setText(q);
    }
}

Explanation TutorWindow::Explain() const {
    return Shared().Explain(ViewKind::Tutor);
}

std::string TutorWindow::TurningText(double d) const {
    return FreeTurningText(d);
}

void TutorWindow::ShowFrames(const char* below, const char* cover, const char* dialog) {
    for (auto& [name, frame] : Frames) {
        const char* wanted = frame.second == Place::Below ? below : frame.second == Place::Cover ? cover : dialog;
        frame.first->setVisible(wanted != nullptr && name == wanted);
    }
    CheckFrame(below, Place::Below);
    CheckFrame(cover, Place::Cover);
    CheckFrame(dialog, Place::Dialog);
    DeviceColumn->setVisible(cover == nullptr);
}

void TutorWindow::ShowBelow(const char* name) {
    for (auto& [frameName, frame] : Frames)
        if (frame.second == Place::Below) frame.first->setVisible(name != nullptr && frameName == name);
    CheckFrame(name, Place::Below);
}

// A page that names a frame the tutorial never added, or added at another place, would show nothing there.
void TutorWindow::CheckFrame(const char* name, Place place) const {
    if (name == nullptr) return;
    const auto frame = Frames.find(name);
    if (frame == Frames.end() || frame->second.second != place) Toolkit::WiringFault("frame", name, this);
}

// --- Load and activation ---

void TutorWindow::Load() {
    Toolkit::WaitCursor wait;
    Shared().SetColorScheme();
    Speed_Scroll->SetSpeed(Shared().Options.SpeedValue);
    Anim.TimeFrames();
    FitEveryPage();
    ShowContents();
    adjustSize();
    Toolkit::CenterOnScreen(this);
    if (!Design.Items.empty()) Button(Design.Items.front().Button)->setFocus(Qt::OtherFocusReason);
}

void TutorWindow::FitEveryPage() {
    // The window keeps one size whatever it shows: the largest that the contents or any page asks for, with the
    // page's title, text and frames.
    auto settled = [this] {
        // The window is not shown yet, so no layout has heard of the new texts and frames: each measures afresh.
        for (QWidget* widget : findChildren<QWidget*>()) widget->updateGeometry();
        for (QLayout* layout : findChildren<QLayout*>()) layout->invalidate();
        centralWidget()->layout()->activate();
    };
    auto showPage = [this](const TutorPage& page) {
        ShowFrames(page.Below, page.Cover, page.Dialog);
        Frame_Text->setTitle(Q(page.Title));
        Label_1->setText(QString::fromStdString(PageText(page)));
    };
    Frame_Contents->hide();
    Frame_Text->show();
    // The page text gives way to the widest left column (a frame that covers it may be wider than the picture).
    int left = 0;
    for (const TutorPage& page : Design.Pages) {
        showPage(page);
        settled();
        left = std::max(left, Left->sizeHint().width());
    }
    Label_1->setFixedWidth(
        std::max(Toolkit::Px(5532), Toolkit::Px(Design.WindowTwips.width()) - left - Toolkit::Px(1500)));
    QSize most;
    for (const TutorPage& page : Design.Pages) {
        showPage(page);
        settled();
        most = most.expandedTo(centralWidget()->sizeHint());
    }
    // A frame that a hook brings in under the picture (ShowBelow) counts too.
    for (const auto& [name, frame] : Frames) {
        if (frame.second != Place::Below) continue;
        ShowFrames(name.c_str(), nullptr, nullptr);
        settled();
        most = most.expandedTo(centralWidget()->sizeHint());
    }
    Label_1->clear();
    ShowFrames(nullptr, nullptr, nullptr);
    Frame_Text->hide();
    Frame_Contents->show();
    settled();
    most = most.expandedTo(centralWidget()->sizeHint());
    // A tutorial smaller than its stated size is filled to it, its menu bar included, as far as a small screen holds.
    const QWidget* menus = menuWidget();
    const QSize stated =
        Toolkit::PxSize(Design.WindowTwips.width(), Design.WindowTwips.height()).boundedTo(Toolkit::SmallScreenClient) -
        QSize(0, menus ? menus->sizeHint().height() : 0);
    centralWidget()->setFixedSize(most.expandedTo(stated));
}

void TutorWindow::Activate() {
    const Core::FormCode reason = Set.Arrive(Code());
    Toolkit::WaitCursor wait;
    Pause();
    Glide->Finish();
    SetGoCaption(Current >= 0 ? PageData().GoCaption : "Go");
    const SharedState& shared = Shared();
    shared.SetColorScheme();
    Speed_Scroll->SetSpeed(shared.Options.SpeedValue);
    Anim.TimeFrames();
    if (Current >= 0) shared.ChooseTutorSection(PageData().Section);
    if (Design.Behaviour.Return == TutorReturn::RestartPage && Current >= 0 && PageData().Animated) ResetTutorMotion();
    ShowTutorProperties();
    ShowTurningAngles();
    DrawFrames();
    DrawTutorDial();
    Redrawn();
    Activated(reason);
}

void TutorWindow::CloseBox() {
    if (Design.Behaviour.CloseEndsProgram) {
        Toolkit::EndProgram();
        return;
    }
    Exit();
    if (Design.Behaviour.CloseUnloads && !isVisible()) Set.Unload(Win::Tutor);
}

void TutorWindow::changeEvent(QEvent* event) {
    Form::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    if (isMinimized()) {
        Pause();
        if (Current >= 0) SetGoCaption(PageData().GoCaption);
    } else if (isVisible() && (static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized)) {
        Restored();
    }
}

// --- Navigation ---

void TutorWindow::EnableNavigation(bool contents) {
    const bool go = !contents && !Anim.Broken();
    Command_Go->setEnabled(go);
    ContextGo->setEnabled(go);
    const bool more = !contents && PageData().More != PageDisabled;
    const bool back = !contents && PageData().Back != PageDisabled;
    Command_More->setEnabled(more);
    ContextMore->setEnabled(more);
    Command_Back->setEnabled(back);
    ContextBack->setEnabled(back);
    Command_Contents->setEnabled(!contents);
    ContextContents->setEnabled(!contents);
    if (Mnu_View) Mnu_View->menuAction()->setEnabled(contents || PageData().ViewMenu);
}

void TutorWindow::ShowContents() {
    LeavingPage();
    Pause();
    Glide->Finish();
    Current = -1;
    if (Design.Behaviour.ContentsClearsSection) Shared().ChooseTutorSection(0);
    Frame_Text->hide();
    Frame_Contents->show();
    ShowFrames(Design.Layout.ContentsBelow, nullptr, nullptr);
    SetGoCaption("Go");
    EnableNavigation(true);
    Label_Neg->clear();
    Label_Pos->clear();
}

void TutorWindow::OpenItem(int item) {
    if (item < 0 || item >= int(Design.Items.size())) return;
    ShowPage(Design.Items[size_t(item)].FirstPage);
}

int TutorWindow::Target(int how) const {
    switch (how) {
    case PageNext:
        return Current + 1 < int(Design.Pages.size()) ? Current + 1 : PageContents;
    case PagePrevious:
        return Current > 0 ? Current - 1 : PageDisabled;
    default:
        return how;
    }
}

void TutorWindow::More() {
    if (Current < 0) return;
    const int to = Target(PageData().More);
    if (to == PageDisabled) return;
    if (to == PageContents)
        ShowContents();
    else
        ShowPage(to);
}

void TutorWindow::Back() {
    if (Current < 0) return;
    const int to = Target(PageData().Back);
    if (to == PageDisabled) return;
    if (to == PageContents)
        ShowContents();
    else
        ShowPage(to);
}

std::string TutorWindow::PageText(const TutorPage& page) const {
    std::string text = page.Text ? page.Text : "";
    if (page.Footer && Design.Footer) text += Design.Footer;
    return text;
}

void TutorWindow::ShowPage(int index) {
    if (index < 0 || index >= int(Design.Pages.size())) return;
    Toolkit::WaitCursor wait;
    LeavingPage();
    Pause();
    Glide->Finish();
    const double shown = Dial->Shown().Angle;
    Current = index;
    Anim.SetBroken(false);
    const TutorPage& page = PageData();
    Shared().ChooseTutorSection(page.Section);
    Frame_Contents->hide();
    Frame_Text->show();
    Frame_Text->setTitle(Q(page.Title));
    Label_1->setText(QString::fromStdString(PageText(page)));
    ShowFrames(page.Below, page.Cover, page.Dialog);
    EnableNavigation(false);
    HintShown = nullptr;
    Label_Hot->clear();
    LoadPage(page);
    Speed_Scroll->SetSpeed(Shared().Options.SpeedValue);
    Anim.TimeFrames();
    ShowTutorProperties();
    if (page.Animated) {
        ResetTutorMotion();
        DrawTutorDial();
        Glide->Start(shown, Phys().DeviceNow(), Design.Behaviour.GlideStep);
    }
    SetGoCaption(page.GoCaption);
    Command_Go->setFocus(Qt::OtherFocusReason);
}

void TutorWindow::Exit() {
    Pause();
    Glide->Finish();
    if (Design.Behaviour.ExitToContents)
        ShowContents();
    else if (Current >= 0)
        SetGoCaption(PageData().GoCaption);
    Set.SwitchTo(this, Win::Title);
}

void TutorWindow::Leave(WindowId target) {
    if (!Set.Offers(target)) return;
    Pause();
    Glide->Finish();
    if (target == Win::Plots) {
        // The time plots start where the last period started, without a glide.
        Phys().RestoreSystState();
        Phys().KeepShownAngle();
    } else {
        Phys().NoteGlideStart(float(Dial->Shown().Angle));
        Phys().RestoreSystState();
    }
    Set.SwitchTo(this, target);
}

void TutorWindow::OpenOptions() {
    if (!Set.Offers(Win::Options)) return;
    Pause();
    Glide->Finish();
    if (Current >= 0) SetGoCaption(PageData().GoCaption);
    // The device glides on from where it stands when the tutorial comes back.
    Phys().NoteGlideStart(float(Dial->Shown().Angle));
    Set.ShowModal(Win::Options, this);
}

// --- Go and the animation ---

void TutorWindow::Pause() {
    Anim.Pause();
}

void TutorWindow::SetGoCaption(const char* caption) {
    Command_Go->setText(Q(caption));
}

void TutorWindow::EnableGo(bool enabled) {
    Command_Go->setEnabled(enabled);
    ContextGo->setEnabled(enabled);
}

void TutorWindow::GoOrPause() {
    if (Current < 0 || !Command_Go->isEnabled()) return;
    if (!PageData().Animated) {
        Draw();
        return;
    }
    if (Anim.Running()) {
        Pause();
        SetGoCaption("Go");
        Glide->Finish();
        RedrawTutorRotor();
        return;
    }
    if (Phys().Stopped()) {
        // The motion came to rest: it repeats from the page's start, once the device has glided there.
        const double shown = Dial->Shown().Angle;
        ResetTutorMotion();
        Glide->Start(shown, Phys().DeviceNow(), Design.Behaviour.GlideStep);
    }
    if (!BeforeGo()) return;
    Anim.RunOn();
}

void TutorWindow::Tick() {
    if (Glide->Running()) return; // the motion waits until the device stands where it starts
    if (!Anim.RunFrame()) return;
    if (Phys().Stopped()) {
        Pause();
        SetGoCaption(StoppedCaption);
    }
}

void TutorWindow::Broke() {
    SetGoCaption("Go");
    EnableGo(false);
    Toolkit::ShowBox(this, BrokenWarning());
}

void TutorWindow::SpeedChanged(int value) {
    Shared().ChooseSpeed(value);
    Anim.SpeedChanged(false);
}

void TutorWindow::ResetTutorMotion() {
    Phys().RestartMotion();
    ShowTurningAngles();
}

void TutorWindow::ShowTurningAngles() {
    if (!Design.Layout.TurningLabels) return;
    const Core::TurningAngles& t = Phys().Motion().Turning;
    auto text = [this](bool have, double angle) {
        return have ? QString::fromStdString(TurningText(double(float(angle * 180 / 3.14159265358979323846))))
                    : QString();
    };
    const QString pos = text(t.HavePositive, t.Positive), neg = text(t.HaveNegative, t.Negative);
    if (Label_Pos->text() != pos) Label_Pos->setText(pos);
    if (Label_Neg->text() != neg) Label_Neg->setText(neg);
}

// --- Drawing ---

void TutorWindow::DrawTutorDial() {
    Dial->DrawDial(Shared().Colors, Shared().Options, Phys().Marks(), Phys().DeviceNow());
}

void TutorWindow::RedrawTutorRotor() {
    Dial->DrawMoving(Phys().DeviceNow());
    Redrawn();
}

void TutorWindow::GlideTutorNeedle() {
    Glide->Start(Phys().Motion().GlideStartAngle, Phys().DeviceNow(), Design.Behaviour.GlideStep);
}

} // namespace Lab
