#include "Envel/Envelope.h"

#include "Common/Toolkit/Boxes.h"
#include "Common/Toolkit/Controls.h"
#include "Common/Toolkit/Desktop.h"
#include "Common/Toolkit/Look.h"
#include "Common/Toolkit/Menus.h"
#include "Common/Toolkit/Panels.h"
#include "Common/Toolkit/Program.h"
#include "Common/Toolkit/Sizes.h"
#include "Envel/Emblem.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

#include <string>

namespace Envel {

namespace {

const QColor Silver(192, 192, 192);
const QColor Focused(255, 0, 0), Unfocused(0, 0, 255), FirstBlue(0, 0, 192);
const QColor TitleWhite(255, 255, 255), TitleYellow(255, 255, 0);

constexpr int AnimationMs = 30;
constexpr int ListShadow = 17; // pixels
constexpr int QuitIndex = Envelope::Entries;
constexpr const char* BoxTitle = "Oscillations";
// The textbook's page at its publisher, which the Manual prompt names.
constexpr const char* TextbookPage = "http://www.example.org/tessaly";

} // namespace

Envelope::Envelope()
    : Form("Envelope")
    , Timer_Osc(this, "Timer_Osc") {
    setWindowTitle("Oscillations");
    setWindowIcon(Toolkit::EmblemIcon(DrawEmblem));
    auto* client = new QWidget(this);
    client->setObjectName("Client");
    Toolkit::FillBackground(client, Silver);
    auto* column = new QVBoxLayout(client);
    column->setContentsMargins(Toolkit::Px(600), Toolkit::Px(120), Toolkit::Px(480), Toolkit::Px(300));
    column->setSpacing(0);
    column->addWidget(BuildHeader());
    column->addSpacing(Toolkit::Px(240));
    column->addWidget(BuildList());
    setCentralWidget(client);
    setMenuBar(BuildMenus());
    Toolkit::OnClick(client, [this] { Timer_Osc.SetEnabled(true); });
    Toolkit::OnMouseMove(client, [this](QPointF) { Timer_Osc.SetEnabled(true); });
    Timer_Osc.OnTick([this] {
        Motion->Tick();
        Timer_Osc.AddFrames();
    });
}

Envelope::~Envelope() = default;

QWidget* Envelope::BuildHeader() {
    auto* header = new QWidget(this);
    header->setObjectName("Header");
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(Toolkit::Px(600));
    auto* logo = new Toolkit::Emblem(header, "Picture5", Toolkit::Px(840), false, DrawEmblem);
    row->addWidget(logo, 0, Qt::AlignTop);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(0);
    auto* heading = new Toolkit::RaisedLabel(header, "Label17", "Quorvane", {2, 2});
    heading->setFont(Toolkit::Font(Toolkit::Face::Serif, 18));
    auto* name = new Toolkit::RaisedLabel(header, "Label8", "VIBRARIUM  ", {3, 3});
    name->setFont(Toolkit::Font(Toolkit::Face::Sans, 21, true));
    auto* part = new Toolkit::RaisedLabel(header, "Label20", "Part I    SIMPLE SYSTEMS  (version 5.0)", {2, 2});
    part->setFont(Toolkit::Font(Toolkit::Face::Serif, 14, true));
    texts->addWidget(heading);
    texts->addWidget(name);
    texts->addSpacing(2);
    texts->addWidget(new Toolkit::DoubleRule(header, 0));
    texts->addSpacing(4);
    texts->addWidget(part);
    row->addLayout(texts, 1);
    return header;
}

QWidget* Envelope::BuildList() {
    auto* outer = new Toolkit::ShadowedPanel(this, "Picture3",
                                             {.Depth = ListShadow,
                                              .Color = {64, 66, 68},
                                              .RightFrom = ListShadow - 1,
                                              .BottomFrom = 2 * ListShadow,
                                              .BottomShort = ListShadow});
    auto* grid = new QGridLayout(outer);
    grid->setContentsMargins(Toolkit::Px(240), Toolkit::Px(360), Toolkit::Px(480), Toolkit::Px(360));
    grid->setHorizontalSpacing(Toolkit::Px(450));
    grid->setVerticalSpacing(Toolkit::Px(108));
    const QFont captionFont = Toolkit::Font(Toolkit::Face::Sans, 12, true);
    const QFont titleFont = Toolkit::Font(Toolkit::Face::Serif, 14);
    for (int k = 0; k <= Entries; ++k) {
        const bool quit = k == QuitIndex;
        const LauncherEntry* entry = quit ? nullptr : &LauncherEntries[size_t(k)];
        auto* button = Toolkit::Button(outer, quit ? "Command_Exit_Pr" : entry->ButtonName,
                                       quit ? "&Quit" : entry->Caption, [this, k] {
                                           if (k == QuitIndex)
                                               Toolkit::EndProgram();
                                           else
                                               StartSimulator(k);
                                       });
        button->setFont(captionFont);
        button->setFixedSize(Toolkit::PxSize(972, 492));
        auto* title = new Toolkit::RaisedLabel(outer, quit ? "Label_Quit" : entry->LabelName,
                                               quit ? "Quit the Program" : entry->Title, {3, 3});
        title->setFont(titleFont);
        title->setCursor(Qt::PointingHandCursor);
        Buttons[size_t(k)] = button;
        Titles[size_t(k)] = title;
        Descriptions[size_t(k)] = quit ? QuitDescription : entry->Description;
        Toolkit::OnMouseMove(button, [this, k](QPointF) { Hover(k); });
        Toolkit::OnMouseMove(title, [this, k](QPointF) { Hover(k); });
        Toolkit::OnGotFocus(button, [this, k] { Highlight(k, true); });
        Toolkit::OnLostFocus(button, [this, k] { Highlight(k, false); });
        Toolkit::OnClick(title, [this, k] {
            if (k == QuitIndex)
                Toolkit::EndProgram();
            else
                StartSimulator(k);
        });
        const int row = quit ? k + 1 : k;
        grid->addWidget(button, row, 0);
        grid->addWidget(title, row, 1, Qt::AlignVCenter);
        if (k > 0) setTabOrder(Buttons[size_t(k - 1)], button);
    }
    grid->setRowMinimumHeight(Entries, Toolkit::Px(180));
    grid->setColumnStretch(1, 1);
    Toolkit::OnKeyPress(Buttons[QuitIndex], [](char32_t key) {
        if (key == 27) Toolkit::EndProgram();
        return key;
    });
    // The captions start blue, the middle four darker, and Quit red, until the focus first moves.
    for (int k = 0; k <= Entries; ++k)
        Toolkit::SetCaptionColor(Buttons[size_t(k)], k == QuitIndex       ? Focused
                                                     : (k >= 1 && k <= 4) ? FirstBlue
                                                                          : Unfocused);
    grid->addWidget(BuildAnimationPanel(), 0, 2, Entries + 2, 1, Qt::AlignTop);
    return outer;
}

QWidget* Envelope::BuildAnimationPanel() {
    QFrame* panel = Toolkit::Panel(this, "Panel3D1");
    Toolkit::FillBackground(panel, Silver);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(Toolkit::Px(180), Toolkit::Px(180), Toolkit::Px(180), Toolkit::Px(180));
    column->setSpacing(Toolkit::Px(108));

    auto* frame = new QFrame(panel);
    frame->setObjectName("Shape1");
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setLineWidth(1);
    auto* framed = new QVBoxLayout(frame);
    framed->setContentsMargins(Toolkit::Px(105), Toolkit::Px(105), Toolkit::Px(105), Toolkit::Px(105));
    Pic_Osc1 = new Toolkit::Picture(frame, "Pic_Osc1", Toolkit::PxSize(1752, 1692));
    framed->addWidget(Pic_Osc1);
    column->addWidget(frame, 0, Qt::AlignHCenter);

    Label_Info = Toolkit::Label(panel, "Label_Info");
    Label_Info->setFont(Toolkit::Font(Toolkit::Face::Serif, 10.8));
    Label_Info->setWordWrap(true);
    Label_Info->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label_Info->setFixedWidth(frame->sizeHint().width());
    int tallest = 0;
    for (const QString& text : Descriptions) {
        Label_Info->setText(text);
        tallest = std::max(tallest, Label_Info->heightForWidth(Label_Info->width()));
    }
    Label_Info->setText({});
    Label_Info->setMinimumHeight(tallest);
    column->addWidget(Label_Info);
    column->addStretch(1);
    column->addWidget(new Toolkit::Emblem(panel, "Image1", Toolkit::Px(384), true, DrawEmblem), 0, Qt::AlignHCenter);
    Motion = std::make_unique<LauncherAnimation>(*Pic_Osc1);
    return panel;
}

QMenuBar* Envelope::BuildMenus() {
    auto* bar = new QMenuBar(this);
    bar->setObjectName("MenuBar");
    QMenu* file = Toolkit::AddMenu(bar, "Mnu_Help", "&File");
    Toolkit::AddItem(file, "Mnu_Introduction", "&Introduction", [this] { Manual(); });
    Toolkit::AddItem(file, "Menu_About", "&About...", [this] { About(); });
    Toolkit::AddSeparator(file, "Mnu_Sep1");
    Toolkit::AddItem(file, "Mnu_Ex", "&Exit", [] { Toolkit::EndProgram(); });
    Toolkit::AddCommand(bar, "Menu_Exit", "&Quit", [] { Toolkit::EndProgram(); });
    return bar;
}

void Envelope::Load() {
    Timer_Osc.SetInterval(AnimationMs);
    adjustSize();
    if (frameGeometry().width() > Toolkit::ScreenSize().width() || sizeHint().width() > Toolkit::ScreenSize().width())
        Toolkit::ShowBox(this, {"Warning!",
                                "To run this program properly you should use a high resolution screen mode "
                                "(1024 x 760 or higher)!",
                                Core::BoxIcon::Exclamation, Core::BoxButtons::Ok});
    Toolkit::WaitCursor wait;
    Toolkit::CenterOnScreen(this);
    Motion->DrawLauncherDial();
    Timer_Osc.SetEnabled(true);
    Buttons[0]->setFocus(Qt::OtherFocusReason);
    Highlight(0, true);
}

void Envelope::Activate() {
    Timer_Osc.SetEnabled(true);
}

void Envelope::InFront(bool inFront) {
    Timer_Osc.SetEnabled(inFront && !isMinimized());
}

void Envelope::changeEvent(QEvent* event) {
    Form::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) Timer_Osc.SetEnabled(!isMinimized());
}

void Envelope::CloseBox() {
    const Core::BoxAnswer answer = Toolkit::ShowBox(this, {BoxTitle, "Do you really mean to exit the program?",
                                                           Core::BoxIcon::Question, Core::BoxButtons::OkCancel});
    if (answer == Core::BoxAnswer::Ok) Toolkit::EndProgram();
}

void Envelope::Hover(int index) {
    if (!Buttons[size_t(index)]->hasFocus()) Buttons[size_t(index)]->setFocus(Qt::MouseFocusReason);
}

void Envelope::Highlight(int index, bool focused) {
    Toolkit::SetCaptionColor(Buttons[size_t(index)], focused ? Focused : Unfocused);
    Titles[size_t(index)]->SetColors(focused ? TitleYellow : TitleWhite);
    if (!focused) return;
    Timer_Osc.SetEnabled(true);
    Label_Info->setText(Descriptions[size_t(index)]);
}

void Envelope::StartSimulator(int index) {
    if (Starting) return;
    Starting = true;
    const LauncherEntry& entry = LauncherEntries[size_t(index)];
    Timer_Osc.SetEnabled(false);
    bool started = false;
    {
        Toolkit::WaitCursor wait;
        showMinimized();
        started = Toolkit::TheDesktop().StartProgram(Toolkit::InProgramFolder(entry.Program));
    }
    if (!started) {
        Toolkit::ShowBox(this, {BoxTitle, entry.Missing, Core::BoxIcon::Exclamation, Core::BoxButtons::Ok});
        Restore();
        // The window system may carry out the minimising only now, after the restore: then restore once more.
        QTimer::singleShot(300, this, [this] {
            if (isMinimized() && !Starting) Restore();
        });
        Timer_Osc.SetEnabled(true);
    }
    Starting = false;
}

void Envelope::Restore() {
    setWindowState(windowState() & ~Qt::WindowMinimized);
    showNormal();
    raise();
    activateWindow();
}

void Envelope::Manual() {
    const std::string text = std::string("A detailed description of the simulated physical systems and summary of the "
                                         "theory can be found in the textbook 'Tessaly' (see on the web  ") +
                             TextbookPage +
                             "). The Introduction to the textbook (pdf format) is attached to this program.\n\n"
                             "Do you want to open the Introduction now?";
    const Core::BoxText prompt{"Theoretical background", text, Core::BoxIcon::None, Core::BoxButtons::YesNo};
    if (Toolkit::ShowBox(this, prompt) == Core::BoxAnswer::Yes)
        Toolkit::OpenManual(this, "Introduction_Manual.pdf", BoxTitle);
}

void Envelope::About() {
    Toolkit::ShowBox(this, {"About the programs",
                            " Vibrarium is an educational software package developed by Tavin Marlund, Professor of "
                            "Korvath.\n\n"
                            " The programs included in the package allow the student to study oscillations in "
                            "various simple physical systems. The simulations are based on adequate mathematical "
                            "models of the investigated systems.\n\n",
                            Core::BoxIcon::Information, Core::BoxButtons::Ok});
}

} // namespace Envel
