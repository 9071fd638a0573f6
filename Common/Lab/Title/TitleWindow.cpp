#include "Common/Lab/Title/TitleWindow.h"

#include "Common/Lab/Help/ShowHelp.h"
#include "Common/Lab/View/ViewMenus.h"
#include "Common/Lab/Windows/WindowSet.h"
#include "Common/Toolkit/Controls.h"
#include "Common/Toolkit/Emblem.h"
#include "Common/Toolkit/Look.h"
#include "Common/Toolkit/Menus.h"
#include "Common/Toolkit/Panels.h"
#include "Common/Toolkit/Picture.h"
#include "Common/Toolkit/Program.h"
#include "Common/Toolkit/RaisedLabel.h"
#include "Common/Toolkit/Sizes.h"
#include "Common/Toolkit/Wiring.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <string_view>

namespace Lab {

namespace {

const QColor Silver(192, 192, 192);
const QColor Focused(255, 0, 0), Unfocused(0, 0, 255);
const QColor LabelWhite(255, 255, 255), LabelYellow(255, 255, 0), LabelGrey(176, 176, 176);

} // namespace

TitleWindow::TitleWindow(WindowSet& windows, const TitleSpec& spec, std::unique_ptr<TitleMotion> motion)
    : Form(Win::Title.Text())
    , Windows(windows)
    , Spec(spec)
    , Animation(std::move(motion))
    , Timer1(this, "Timer1") {
    setWindowTitle(spec.Caption);
    if (spec.Borderless) SetTitleButtons(TitleButtons::Frameless);
    auto* client = new QWidget(this);
    client->setObjectName("Client");
    Toolkit::FillBackground(client, Silver);
    auto* column = new QVBoxLayout(client);
    column->setContentsMargins(Toolkit::Px(360), Toolkit::Px(180), Toolkit::Px(360), Toolkit::Px(300));
    column->setSpacing(Toolkit::Px(240));
    column->addWidget(BuildHeader());
    column->addWidget(BuildPanel(), 1);
    setCentralWidget(client);
    BuildMenus();
    Timer1.OnTick([this] { Tick(); });
}

TitleWindow::~TitleWindow() = default;

QWidget* TitleWindow::BuildHeader() {
    auto* header = new QWidget(this);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(Toolkit::Px(240));
    // The program's logo at the top left, balanced by as much room at the right so that the title stays centred.
    const int logoSide = Toolkit::Px(840);
    if (Windows.Emblem())
        row->addWidget(new Toolkit::Emblem(header, "Picture5", logoSide, false, Windows.Emblem()), 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(2);
    auto* suite = new Toolkit::RaisedLabel(header, Spec.SuiteLabel, "VIBRARIUM", {2, 2});
    suite->setFont(Toolkit::Font(Toolkit::Face::Sans, 12, true));
    auto* heading = new Toolkit::RaisedLabel(header, "Label8", Spec.Heading, {3, 3});
    heading->setFont(Toolkit::Font(Toolkit::Face::Serif, Spec.HeadingPoints));
    texts->addWidget(suite, 0, Qt::AlignHCenter);
    texts->addWidget(heading, 0, Qt::AlignHCenter);
    texts->addWidget(new Toolkit::DoubleRule(header, 1));
    row->addLayout(texts, 1);
    if (Windows.Emblem()) row->addSpacing(logoSide);
    return header;
}

QWidget* TitleWindow::BuildPanel() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(Toolkit::Px(240));

    auto* panel = new Toolkit::ShadowedPanel(row, "Picture3", {});
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(Toolkit::Px(360), Toolkit::Px(240), Toolkit::Px(360), Toolkit::Px(240));
    grid->setHorizontalSpacing(Toolkit::Px(300));
    grid->setVerticalSpacing(Toolkit::Px(90));
    const QFont labelFont = Toolkit::Font(Toolkit::Face::Serif, Spec.LabelPoints);
    for (size_t k = 0; k < Spec.Entries.size(); ++k) {
        const TitleEntry& entry = Spec.Entries[k];
        const int index = int(k);
        auto* button = Toolkit::Button(panel, entry.Button, entry.Caption, [this, index] { Choose(index); });
        button->setFont(Toolkit::Font(entry.Opens ? Toolkit::Face::Sans : Toolkit::Face::Serif, 12, true));
        button->setFixedSize(Toolkit::PxSize(975, 615));
        auto* label = new Toolkit::RaisedLabel(panel, entry.Label, entry.Text, {3, 3});
        label->setFont(labelFont);
        label->setCursor(Qt::PointingHandCursor);
        const bool exists = !entry.Opens || Windows.Offers(*entry.Opens);
        button->setEnabled(exists);
        label->setEnabled(exists);
        if (!exists) label->SetColors(LabelGrey);
        Buttons.push_back(button);
        Labels.push_back(label);
        Toolkit::OnMouseMove(button, [this, index](QPointF) {
            if (Buttons[size_t(index)]->isEnabled()) Buttons[size_t(index)]->setFocus(Qt::MouseFocusReason);
        });
        Toolkit::OnMouseMove(label, [this, index](QPointF) {
            if (Buttons[size_t(index)]->isEnabled()) Buttons[size_t(index)]->setFocus(Qt::MouseFocusReason);
        });
        Toolkit::OnGotFocus(button, [this, index] { Highlight(index, true); });
        Toolkit::OnLostFocus(button, [this, index] { Highlight(index, false); });
        Toolkit::OnClick(label, [this, index] {
            if (Buttons[size_t(index)]->isEnabled()) Choose(index);
        });
        Toolkit::OnKeyPress(button, [this, quits = !entry.Opens](char32_t key) -> char32_t {
            if (quits && key == 27) {
                Toolkit::EndProgram();
                return 0;
            }
            for (const TitleKey& k : Spec.Keys) {
                if (k.Key != key) continue;
                if (!k.Opens)
                    Toolkit::EndProgram();
                else
                    Open(*k.Opens);
                return 0;
            }
            return key;
        });
        grid->addWidget(button, index, 0);
        grid->addWidget(label, index, 1, Qt::AlignVCenter);
        Toolkit::SetCaptionColor(button, Unfocused);
    }
    grid->setColumnStretch(1, 1);
    layout->addWidget(panel, 1);

    QFrame* side = Toolkit::Panel(row, "Panel3D1");
    Toolkit::FillBackground(side, Silver);
    auto* column = new QVBoxLayout(side);
    column->setContentsMargins(Toolkit::Px(240), Toolkit::Px(240), Toolkit::Px(240), Toolkit::Px(240));
    column->setSpacing(Toolkit::Px(120));
    Pic_Osc1 =
        new Toolkit::Picture(side, "Pic_Osc1", Toolkit::PxSize(Spec.PictureTwips.width(), Spec.PictureTwips.height()));
    column->addWidget(Pic_Osc1, 0, Qt::AlignHCenter);
    Label_Info = Toolkit::Label(side, "Label_Info");
    Label_Info->setFont(Toolkit::Font(Toolkit::Face::Serif, 10.5));
    Label_Info->setWordWrap(true);
    Label_Info->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label_Info->setFixedWidth(Pic_Osc1->sizeHint().width());
    int tallest = Toolkit::Px(Spec.InfoHeightTwips);
    for (const TitleEntry& entry : Spec.Entries) {
        Label_Info->setText(QString::fromUtf8(entry.Description.data(), qsizetype(entry.Description.size())));
        tallest = std::max(tallest, Label_Info->heightForWidth(Label_Info->width()));
    }
    Label_Info->setMinimumHeight(tallest);
    Label_Info->clear();
    column->addWidget(Label_Info);
    column->addStretch(1);
    if (Windows.Emblem())
        column->addWidget(new Toolkit::Emblem(side, "Image1", Toolkit::Px(384), true, Windows.Emblem()), 0,
                          Qt::AlignHCenter);
    layout->addWidget(side, 0, Qt::AlignTop);
    Picture = std::make_unique<Device>(*Pic_Osc1, Spec.Geometry);
    Pic_Osc1->OnRedraw([this] { DrawTitleDial(); });
    return row;
}

void TitleWindow::BuildMenus() {
    auto* bar = new QMenuBar(this);
    bar->setObjectName("MenuBar");
    if (Spec.FileMenu) {
        QMenu* file = Toolkit::AddMenu(bar, "Mnu_File", "&File");
        Toolkit::AddItem(file, "Mnu_Exit", "&Exit", [] { Toolkit::EndProgram(); });
    }
    Toolkit::AddCommand(bar, "Menu_Tutorial", "&Tutorial", [this] {
        Open(Win::Tutor);
    })->setEnabled(Windows.Offers(Win::Tutor));
    QMenu* view = Toolkit::AddMenu(bar, "Menu_Experiment", "&View");
    for (const TitleViewItem& item : Spec.ViewMenu) {
        if (item.Caption == nullptr) {
            Toolkit::AddSeparator(view, item.Name);
            continue;
        }
        if (!item.Opens) {
            Toolkit::WiringFault("window of menu item", item.Name, this);
            continue;
        }
        Toolkit::AddItem(view, item.Name, item.Caption, [this, opens = *item.Opens] {
            Open(opens);
        })->setEnabled(Windows.Offers(*item.Opens));
    }
    Toolkit::AddCommand(bar, "Mnu_Settings", "&Settings", [this] {
        Windows.ShowModal(Win::Settings, this);
    })->setEnabled(Windows.Offers(Win::Settings));
    Toolkit::AddCommand(bar, "Menu_Options", "&Options", [this] {
        Windows.ShowModal(Win::Options, this);
    })->setEnabled(Windows.Offers(Win::Options));
    AddHelpItems(Toolkit::AddMenu(bar, "Mnu_Help", "&Help"),
                 {{"Mnu_General", "&General Instructions", &HelpTexts::GeneralInstructions},
                  {"Mnu_Scr_Config", "&Screen Configuration", &HelpTexts::ScreenConfig},
                  {"Mnu_Sep1"},
                  {"Mnu_Help_Ph", "&Help on Physics"},
                  {"Mnu_Sep"},
                  {"Menu_About", Spec.AboutCaption, &HelpTexts::About}},
                 Windows.Shared().Help, this);
    Toolkit::AddCommand(bar, "Mnu_Int", "", [] {});
    Toolkit::AddCommand(bar, "Menu_Exit", "&Quit", [] { Toolkit::EndProgram(); });
    setMenuBar(bar);
}

void TitleWindow::Load() {
    Toolkit::WaitCursor wait;
    Timer1.SetInterval(Spec.TimerMs);
    if (!Spec.WindowTwips.isEmpty()) {
        const int menu = menuWidget() ? menuWidget()->sizeHint().height() : 0;
        centralWidget()->setMinimumSize(Toolkit::PxSize(Spec.WindowTwips.width(), Spec.WindowTwips.height()) -
                                        QSize(0, menu));
    }
    adjustSize();
    Toolkit::CenterOnScreen(this);
    Animation->Restart();
    DrawTitleDial();
    // The first button that leads somewhere has the focus; the Tutorial's until the tutorial is there.
    for (size_t k = 0; k < Buttons.size(); ++k) {
        if (!Buttons[k]->isEnabled()) continue;
        Buttons[k]->setFocus(Qt::OtherFocusReason);
        Highlight(int(k), true);
        break;
    }
}

void TitleWindow::Activate() {
    // Whatever this window comes back from, the next window learns that it comes from here.
    Windows.Arrive(Core::FormCode::Tl);
    Animation->Restart();
    DrawTitleDial();
    SetAnimating(true);
}

void TitleWindow::Deactivate() {
    SetAnimating(false);
}

void TitleWindow::InFront(bool inFront) {
    SetAnimating(inFront && !isMinimized() && isVisible());
}

// The timer runs only while the rotor moves, so a hidden or stopped window costs nothing.
void TitleWindow::SetAnimating(bool on) {
    TitleAnimating = on;
    Timer1.SetEnabled(on);
}

void TitleWindow::CloseBox() {
    Toolkit::EndProgram();
}

void TitleWindow::changeEvent(QEvent* event) {
    Form::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) SetAnimating(!isMinimized() && isVisible());
}

void TitleWindow::Open(WindowId window) {
    if (!Windows.Offers(window)) return;
    SetAnimating(false);
    if (Spec.TutorOverTitle && window == Win::Tutor) {
        // This window stays visible and is not activated again: the tutorial learns here where it comes from.
        Windows.Show(window, Core::FormCode::Tl);
    } else {
        Windows.SwitchTo(this, window);
    }
}

void TitleWindow::Choose(int index) {
    const TitleEntry& entry = Spec.Entries[size_t(index)];
    if (!entry.Opens)
        Toolkit::EndProgram();
    else
        Open(*entry.Opens);
}

void TitleWindow::Highlight(int index, bool focused) {
    Toolkit::SetCaptionColor(Buttons[size_t(index)], focused ? Focused : Unfocused);
    Labels[size_t(index)]->SetColors(focused ? LabelYellow : LabelWhite);
    if (!focused) return;
    const std::string_view text = Spec.Entries[size_t(index)].Description;
    Label_Info->setText(QString::fromUtf8(text.data(), qsizetype(text.size())));
}

void TitleWindow::DrawTitleDial() {
    const SharedState& shared = Windows.Shared();
    shared.SetColorScheme();
    Picture->DrawDial(shared.Colors, shared.Options, Animation->Marks(shared.Colors), Animation->State());
}

void TitleWindow::Tick() {
    if (!TitleAnimating) return;
    Animation->Step();
    Picture->DrawMoving(Animation->State());
    Timer1.AddFrames();
}

} // namespace Lab
