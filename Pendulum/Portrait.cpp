#include "Pendulum/Portrait.h"

#include "Pendulum/HLP_PDL.h"
#include "Pendulum/PendulumShape.h"
#include "Pendulum/WindowCodes.h"
#include "Pendulum/WindowIds.h"

#include "Common/Core/NumberLocale.h"
#include "Common/Core/NumberPattern.h"
#include "Common/Core/NumberReader.h"
#include "Common/Core/Rounding.h"
#include "Common/Lab/Device/Device.h"
#include "Common/Lab/Energy/PotentialWell.h"
#include "Common/Lab/Help/ShowHelp.h"
#include "Common/Lab/Phase/PhasePlane.h"
#include "Common/Lab/Plots/StripChart.h"
#include "Common/Lab/View/ViewMenus.h"
#include "Common/Lab/Windows/WindowSet.h"
#include "Common/Toolkit/Boxes.h"
#include "Common/Toolkit/Controls.h"
#include "Common/Toolkit/Look.h"
#include "Common/Toolkit/Menus.h"
#include "Common/Toolkit/Picture.h"
#include "Common/Toolkit/Program.h"
#include "Common/Toolkit/Wiring.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QSignalBlocker>

#include <array>
#include <cmath>
#include <numbers>

namespace Pendulum {

namespace {

constexpr double Pi = std::numbers::pi;
constexpr int H = Portrait::WellHeight;
constexpr int W = Portrait::WellHalfWidth;
constexpr int P = Portrait::PhaseHalfHeight;
constexpr double PxPerRad = W / Pi;
const double PxPerVel = P / std::sqrt(6.0);
constexpr double PxPerEnergy = H / 6.0;
constexpr int PointerWidth = 9;
constexpr int FramesPerTick = 2;
constexpr float LowestRatio = 0.0001f, HighestRatio = 1.5f;
constexpr const char* RangeText = "Admissible values of E/Em are from 0.0001 to 1.5";
constexpr int SerialRole = Qt::UserRole + 1;

// The six default energies e = 4E/Em.
constexpr std::array<float, 6> DefaultEnergies{1, 2, 3, 3.992f, 5, 6};

// The pendulum as the portrait draws it: the rod from the picture's half height, the axle a thirteenth of the rod.
const Lab::DeviceGeometry PendulumGeometry{.RotorDivisor = 2.7,
                                           .HubDivisor = 13,
                                           .BarStartExtra = 2,
                                           .Shape = &ChartPendulum,
                                           .AxleDivisor = 2,
                                           .ThickAxleRing = false,
                                           .ThickCircles = {{{.Divisor = 3, .Offset = 1}}}};

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

QLabel* PlacedLabel(QWidget* parent, const char* name, const char* text, QRect where,
                    Qt::Alignment align = Qt::AlignCenter) {
    QLabel* label = Toolkit::Label(parent, name, text);
    label->setFont(Toolkit::Font(Toolkit::Face::Sans, 8));
    label->setAlignment(align);
    label->setGeometry(where);
    return label;
}

QScrollBar* VerticalBar(QWidget* parent, const char* name, Toolkit::ScrollRange range,
                        std::function<void(int)> onChange) {
    QScrollBar* bar = Toolkit::ScrollBar(parent, name, range, std::move(onChange));
    bar->setOrientation(Qt::Vertical);
    return bar;
}

std::string RowText(float energy, float amplitudeDeg) {
    return " " + Core::Format(energy / 4, "0.000") + "    " + Core::Format(amplitudeDeg, "000");
}

} // namespace

Portrait::Portrait(Lab::WindowSet& windows, const Session& session, Controller& control)
    : Form(Win::Portrait.Text())
    , Set(windows)
    , S(session)
    , C(control)
    , RunPhysics(RunState, session.Options, {.Pace = Pace})
    , Anim(RunPhysics, *this, this, Lab::BreakKeeper::Physics) {
    setWindowTitle("Phase Portrait");
    auto* client = new QWidget(this);
    client->setObjectName("Form");
    BuildWellFrame(client);
    BuildPlotsFrame(client);
    BuildPendulumFrame(client);
    BuildPanel(client);
    client->setFixedSize(996, 562);
    setCentralWidget(client);
    BuildMenus();
    BuildContextMenu(client);
    Anim.Timer().OnTick([this] { RunPortraitTick(); });
    KineticTrace = std::make_unique<Lab::Trace>();
    PotentialTrace = std::make_unique<Lab::Trace>();
    WellKinetic = std::make_unique<Lab::WellTrace>();
    WellTotal = std::make_unique<Lab::WellTrace>();
}

Portrait::~Portrait() {
    CancelDemoPause();
}

void Portrait::BuildWellFrame(QWidget* client) {
    QGroupBox* frame = Toolkit::Frame(client, "Frame_Well", "      Potential Well and Phase Plane");
    frame->setGeometry(8, 8, 419, 506);
    constexpr int left = 124, top = 26;
    Scroll_Energy = VerticalBar(frame, "Scroll_Energy",
                                {.Min = 1, .Max = 15000, .SmallChange = 10, .LargeChange = 100, .Value = 2500},
                                [this](int value) { EnergyScrolled(value); });
    Scroll_Energy->setInvertedAppearance(true);
    Scroll_Energy->setInvertedControls(false);
    Scroll_Energy->setGeometry(10, top, 17, H + 2);
    Toolkit::OnGotFocus(Scroll_Energy, [this] {
        List_Data->setCurrentRow(-1);
        Command_Remove->setEnabled(false);
    });
    Toolkit::OnLostFocus(Scroll_Energy, [this] { EnergyScrollLostFocus(); });

    // The energy marks beside the well, each centred on its row.
    const struct {
        const char* Name;
        const char* Text;
        double Ratio;
    } levels[] = {{"Label_E15", "    E/Em --- 1.5 ---", 1.5},
                  {"Label_E10", "--- 1.0 ---", 1.0},
                  {"Label_E05", "--- 0.5 --- ", 0.5},
                  {"Label_E00", "--- 0.0 ---", 0.0}};
    for (const auto& level : levels) {
        const int row = top + H - Core::RoundToInt(level.Ratio * 4 * PxPerEnergy);
        PlacedLabel(frame, level.Name, level.Text, QRect(28, row - 7, left - 29, 14),
                    Qt::AlignRight | Qt::AlignVCenter);
    }
    P_Well = std::make_unique<Lab::PotentialWell>(frame, "Pic_Well", QSize(2 * W + 1, H + 2));
    P_Well->Layout(W, H);
    P_Well->SetScales(PxPerRad, PxPerEnergy);
    P_Well->Picture().move(left, top);
    Pic_Pointer = new Toolkit::Picture(frame, "Pic_Pointer", QSize(PointerWidth, H + 2));
    Pic_Pointer->SetScale(0, H, PointerWidth, -2);
    Pic_Pointer->move(left + 2 * W + 2, top);

    const int angleRow = top + H + 3;
    const struct {
        const char* Name;
        const char* Text;
        int Degrees;
    } angles[] = {{"Label_Am180", "-180", -180},
                  {"Label_Am90", "-90", -90},
                  {"Label_A0", "0", 0},
                  {"Label_A90", "90", 90},
                  {"Label_A180", "180", 180}};
    for (const auto& a : angles) {
        const int x = left + W + a.Degrees * W / 180;
        PlacedLabel(frame, a.Name, a.Text, QRect(x - 16, angleRow, 32, 14));
    }
    const int phaseTop = angleRow + 16;
    P_Phase = std::make_unique<Lab::PhasePlane>(frame, "Pic_Phase", QSize(2 * W + 1, 2 * P + 1));
    P_Phase->Layout(W, P);
    P_Phase->SetScales(PxPerRad, PxPerVel);
    P_Phase->Picture().move(left, phaseTop);
    const struct {
        const char* Name;
        const char* Text;
        int Velocity;
    } speeds[] = {{"Label_V2", "2", 2},
                  {"Label_V1", "1", 1},
                  {"Label_V0", "0", 0},
                  {"Label_Vm1", "-1", -1},
                  {"Label_Vm2", "-2", -2}};
    for (const auto& s : speeds) {
        const int row = phaseTop + P - Core::RoundToInt(s.Velocity * PxPerVel);
        PlacedLabel(frame, s.Name, s.Text, QRect(left - 30, row - 7, 26, 14), Qt::AlignRight | Qt::AlignVCenter);
    }
    PlacedLabel(frame, "Label_Vel", "v", QRect(left - 30, phaseTop - 2, 26, 14), Qt::AlignRight | Qt::AlignVCenter);
}

void Portrait::BuildPlotsFrame(QWidget* client) {
    QGroupBox* frame = Toolkit::Frame(client, "Frame_Plots", "  Energy vs Time");
    frame->setGeometry(433, 8, 295, 290);
    constexpr int left = 12, top = 26;
    P_Plots = std::make_unique<Lab::StripChart>(frame, "Pic_Plots", QSize(PlotWidth + 1, H + 2), Lab::Sweep::Right);
    P_Plots->Layout(PlotWidth, 1, H);
    P_Plots->Picture().move(left, top);
    // The legend stands beside its three swatches, near the top right corner of the plot.
    Label_Legend = Toolkit::Label(&P_Plots->Picture(), "Label_Legend", "Kinetic\nPotential\nFull Energy");
    Label_Legend->setFont(Toolkit::Font(Toolkit::Face::Sans, 8));
    Label_Legend->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label_Legend->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    const int legendRow = H - Core::RoundToInt(5.28 * PxPerEnergy);
    Label_Legend->setGeometry(int(2.3 * PxPerT0) - 72, legendRow - 22, 68, 44);
    const int timeRow = top + H + 3;
    const char* times[][2] = {{"Label_T0", "0"}, {"Label_T1", "1"}, {"Label_T2", "2"}, {"Label_T3", "3"}};
    for (int i = 0; i < 4; ++i)
        PlacedLabel(frame, times[i][0], times[i][1], QRect(left + i * PxPerT0 - 10, timeRow, 20, 14));
    // The time axis's name and the name of the T(E) curve lie on the plot, in the colours of its curves.
    Label_tim = PlacedLabel(&P_Plots->Picture(), "Label_tim", "time  t / To", QRect(PlotWidth - 112, H - 17, 108, 14),
                            Qt::AlignRight | Qt::AlignVCenter);
    Label_Plot = PlacedLabel(&P_Plots->Picture(), "Label_Plot", "Period --Energy  plot  T(E)",
                             QRect(PlotWidth - 164, 62, 160, 14), Qt::AlignRight | Qt::AlignVCenter);
    Label_Plot->setVisible(false);
}

void Portrait::BuildPendulumFrame(QWidget* client) {
    QGroupBox* frame = Toolkit::Frame(client, "Frame_Osc", "  Pendulum");
    frame->setGeometry(433, 306, 295, 248);
    PlacedLabel(frame, "Label_Top", "180", QRect(12, 20, 190, 14));
    Pic_Osc1 = new Toolkit::Picture(frame, "Pic_Osc1", QSize(190, 190));
    Pic_Osc1->move(12, 36);
    PlacedLabel(frame, "Label_Bottom", "0", QRect(12, 228, 190, 14));
    Dial = std::make_unique<Lab::Device>(*Pic_Osc1, PendulumGeometry);
    PlacedLabel(frame, "Label_Up", "Speed Up", QRect(210, 20, 80, 14));
    Speed_Scroll = new Lab::SpeedBar(frame, "Speed_Scroll", {.Slow = 50, .Fast = 0, .LargeChange = 5, .Upright = true},
                                     S.Options.SpeedValue, [this](int speed) {
                                         C.ChooseSpeed(speed);
                                         Anim.SpeedChanged(true);
                                     });
    Speed_Scroll->setGeometry(241, 36, 17, 190);
    PlacedLabel(frame, "Label_Down", " Slow down", QRect(210, 228, 80, 14));
}

void Portrait::BuildPanel(QWidget* client) {
    QFrame* panel = Toolkit::Panel(client, "Panel3D1");
    panel->setGeometry(736, 8, 252, 232);
    PlacedLabel(panel, "Label_Header", "E/Em  |  Ampl  |  T/To", QRect(10, 8, 232, 16),
                Qt::AlignLeft | Qt::AlignVCenter);
    List_Data = Toolkit::ListBox(panel, "List_Data", [this](int row) {
        if (row >= 0) TakeRow(row);
    });
    List_Data->setFont(Toolkit::Font(Toolkit::Face::Fixed, 9));
    List_Data->setGeometry(10, 26, 232, 122);
    const struct {
        const char* Name;
        const char* Text;
        const char* Value;
        QLabel** Into;
    } rows[] = {{"Label_T", "Current time:", "Label_Time", &Label_Time},
                {"Label_D", "Maximal deflection:", "Label_MaxAng", &Label_MaxAng},
                {"Label_V", "Maximal Velocity:", "Label_MaxVel", &Label_MaxVel}};
    int y = 156;
    for (const auto& row : rows) {
        PlacedLabel(panel, row.Name, row.Text, QRect(10, y, 130, 18), Qt::AlignLeft | Qt::AlignVCenter);
        *row.Into = PlacedLabel(panel, row.Value, "", QRect(144, y, 98, 18), Qt::AlignLeft | Qt::AlignVCenter);
        (*row.Into)->setFont(Toolkit::Font(Toolkit::Face::Sans, 9, true));
        y += 24;
    }

    QLabel* value =
        PlacedLabel(client, "Label_Value", "Energy value E/Em for the next curve:", QRect(736, 248, 252, 16),
                    Qt::AlignLeft | Qt::AlignVCenter);
    value->setFont(Toolkit::Font(Toolkit::Face::Sans, 9));
    Text_Energy = Toolkit::TextBox(client, "Text_Energy");
    Text_Energy->setMaxLength(12);
    Text_Energy->setGeometry(736, 268, 110, 24);
    Toolkit::OnGotFocus(Text_Energy, [this] { EnergyTextGotFocus(); });
    Toolkit::OnKeyPress(Text_Energy, [this](char32_t key) { return EnergyKey(key); });
    Toolkit::OnLostFocus(Text_Energy, [this] { CommitEnergyText(); });

    Check_Demo = Toolkit::CheckBox(client, "Check_Demo", "Demo Mode");
    Check_Demo->setGeometry(736, 304, 200, 22);
    connect(Check_Demo, &QCheckBox::clicked, this, [this](bool checked) { DemoClicked(checked); });
    Check_PlotT = Toolkit::CheckBox(client, "Check_PlotT", "Plot  T (E)");
    Check_PlotT->setGeometry(736, 330, 100, 22);
    connect(Check_PlotT, &QCheckBox::clicked, this, [this](bool checked) { PlotTClicked(checked); });
    PlacedLabel(client, "Label22", "(Period vs Energy)", QRect(838, 330, 150, 22), Qt::AlignLeft | Qt::AlignVCenter);
    Check_Clockwise = Toolkit::CheckBox(client, "Check_Clockwise", "Clockwise");
    Check_Clockwise->setGeometry(736, 356, 200, 22);
    connect(Check_Clockwise, &QCheckBox::clicked, this, [this] {
        if (PortraitDemoMode) EndDemo();
    });

    const int w = 118, h = 30;
    Command_Go = Toolkit::Button(client, "Command_Go", "&Go", [this] { GoOrPause(); });
    Command_Go->setGeometry(736, 392, w, h);
    Toolkit::Button(client, "Command_Erase", "&Erase", [this] { Erase(); })->setGeometry(870, 392, w, h);
    Command_Remove = Toolkit::Button(client, "Command_Remove", "Remove", [this] { RemoveRow(); });
    Command_Remove->setGeometry(736, 430, w, h);
    Command_Remove->setEnabled(false);
    Toolkit::Button(client, "Command_Clear", "Clear", [this] { ClearList(); })->setGeometry(870, 430, w, h);
    Toolkit::Button(client, "Command_Exit", "Exit", [this] {
        Leave(Win::Title);
    })->setGeometry(736, 468, 2 * w + 16, h);
}

void Portrait::BuildMenus() {
    auto* bar = new QMenuBar(this);
    bar->setObjectName("MenuBar");
    const Lab::HelpTexts& help = Set.Shared().Help;
    Toolkit::AddCommand(bar, "Mnu_Tutorial", "&Tutorial", [this] {
        Leave(Win::Tutor);
    })->setEnabled(Set.Offers(Win::Tutor));
    QMenu* view = Toolkit::AddMenu(bar, "Mnu_View", "&View");
    const struct {
        const char* Name;
        const char* Caption;
        std::optional<Lab::WindowId> Opens;
    } views[] = {{"Mnu_System", "&Physical System", Win::Syst},
                 {"Mnu_Plots", "&Plots of Time Dependence", Win::Plots},
                 {"Mnu_Phase", "Phase &Trajectory", Win::Phase},
                 {"Mnu_Energy", "&Energy Transformations", Win::Energy},
                 {nullptr, nullptr, std::nullopt},
                 {"Mnu_Spectrum", "Spectrum of &Oscillations", Win::Spectr}};
    for (const auto& item : views) {
        if (!item.Opens) {
            Toolkit::AddSeparator(view, "Mnu_Sep_View");
            continue;
        }
        Toolkit::AddItem(view, item.Name, item.Caption, [this, opens = *item.Opens] {
            Leave(opens);
        })->setEnabled(Set.Offers(*item.Opens));
    }
    Toolkit::AddCommand(bar, "Mnu_Settings", "&Settings", [] {})->setEnabled(false);
    Toolkit::AddCommand(bar, "Mnu_Options", "&Options", [this] {
        StopTimer();
        Set.ShowModal(Win::Options, this);
    })->setEnabled(Set.Offers(Win::Options));
    Toolkit::AddCommand(bar, "Mnu_Explanation", "E&xplanation",
                        [this] { Lab::ShowExplanation(this, PortraitExplanation()); });
    Toolkit::AddCommand(bar, "Mnu_Manual", "&Manual", [this, &help] { Lab::OfferManual(this, help); });
    Lab::AddHelpItems(Toolkit::AddMenu(bar, "Mnu_Help", "&Help"),
                      {{"Mnu_General", "&General Instructions", &Lab::HelpTexts::GeneralInstructions},
                       {"Mnu_Scr_Config", "&Screen Configuration", &Lab::HelpTexts::ScreenConfig},
                       {"Mnu_Controls", "&On-Screen Controls", nullptr, &PortraitControls()},
                       {"Mnu_Choosing", "&Choosing Options", &Lab::HelpTexts::ChoosingOptions},
                       {"Mnu_Help_Ph", "&Help on Physics"},
                       {"Mnu_About", "&About", &Lab::HelpTexts::About}},
                      help, this);
    Toolkit::AddCommand(bar, "Mnu_Quit", "&Quit", [] { Toolkit::EndProgram(); });
    setMenuBar(bar);
}

void Portrait::BuildContextMenu(QWidget* client) {
    Mnu_Context = Toolkit::PopupMenu(this, "Mnu_Context");
    Mnu_Context->setTitle("Context Menu");
    Toolkit::AddItem(Mnu_Context, "Mnu_StartStop", "Start / Stop", [this] { GoOrPause(); });
    Toolkit::AddItem(Mnu_Context, "Mnu_Erase", "Erase", [this] { Erase(); });
    Toolkit::AddItem(Mnu_Context, "Mnu_Explain", "Explain",
                     [this] { Lab::ShowExplanation(this, PortraitExplanation()); });
    Toolkit::AddSeparator(Mnu_Context, "Mnu_Sep_Context");
    Toolkit::AddItem(Mnu_Context, "Mnu_PlotT", "Plot T(E)", [this] { ShowPeriodCurveNow(); });
    Mnu_Demo = Toolkit::AddItem(Mnu_Context, "Mnu_Demo", "Demo mode", [this] { DemoItem(); });
    Mnu_Demo->setCheckable(true);
    Toolkit::AddItem(Mnu_Context, "Mnu_Exit", "Exit", [this] { Leave(Win::Title); });
    for (const char* name : {"Frame_Well", "Frame_Plots", "Frame_Osc", "Panel3D1", "List_Data", "Label_Legend",
                             "Pic_Osc1", "Pic_Well", "Pic_Phase", "Pic_Plots", "Pic_Pointer"})
        if (auto* owner = Toolkit::Named<QWidget>(*client, name, "control")) Toolkit::OnContextMenu(owner, Mnu_Context);
    Toolkit::OnContextMenu(client, Mnu_Context);
}

QAction* Portrait::Action(const char* name) const {
    return Toolkit::Named<QAction>(*this, name, "menu item");
}

QColor Portrait::Slot(Core::Color Core::Palette::*slot) const {
    return Toolkit::Bgr(S.Colors.*slot);
}

double Portrait::CurveWidth() const {
    return S.Options.ThinLines ? 1 : 2;
}

// ---- Load and activation ----

void Portrait::Load() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    PortraitPeriodTable = LoadPortraitPeriodTable("", H, PxPerT0);
    Command_Go->setText("Go");
    {
        const QSignalBlocker a(Check_Clockwise), b(Check_Demo);
        Check_Clockwise->setChecked(false);
        Check_Demo->setChecked(false);
    }
    Mnu_Demo->setChecked(false);
    PortraitDemoMode = PortraitHasResults = false;
    PortraitFreshStart = true;
    Set.Arrive(PortraitCode); // the portrait leaves its code for the next window at its first opening only
    FillPortraitDefaultList();
    ShowEnergy();
    C.ApplyColorScheme();
    ApplyColours();
    DrawPortraitDial();
    DrawPortraitAxes();
    DrawPortraitPointer();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(sizeHint().width() / 2, sizeHint().height() / 2));
    }
    StopTimer();
    Anim.TimeFrames();
    QApplication::restoreOverrideCursor();
}

void Portrait::Activate() {
    StopTimer();
    EndDemo();
    PortraitSavedEnergyText = Text_Energy->text().toStdString();
    Command_Remove->setEnabled(false);
    Command_Go->setText("Go");
    C.ApplyColorScheme();
    ApplyColours();
    PortraitFreshStart = true;
    DrawPortraitAxes();
    DrawPortraitPointer();
    DrawPortraitDial();
    Speed_Scroll->SetSpeed(S.Options.SpeedValue);
    Anim.TimeFrames();
}

void Portrait::CloseBox() {
    Toolkit::EndProgram();
}

void Portrait::Leave(Lab::WindowId target) {
    if (!Set.Offers(target)) return;
    StopTimer();
    EndDemo();
    if (target == Win::Title) Command_Go->setText("Go");
    Set.SwitchTo(this, target);
}

void Portrait::StopTimer() {
    Anim.Pause();
}

void Portrait::ApplyColours() {
    Pic_Osc1->SetBackColor(Slot(&Core::Palette::DialBackColor));
    const QColor back = Slot(&Core::Palette::PlotBackColor);
    P_Plots->Picture().SetBackColor(back);
    P_Well->Picture().SetBackColor(back);
    P_Phase->Picture().SetBackColor(back);
    Pic_Pointer->SetBackColor(back);
    auto paint = [](QLabel* label, const QColor& color) {
        label->setStyleSheet(QString("color: %1").arg(color.name()));
    };
    paint(Label_tim, Slot(&Core::Palette::AngleColor));
    paint(Label_Legend, Slot(&Core::Palette::AngleColor));
    paint(Label_Plot, Slot(&Core::Palette::VelocityColor));
    Label_Plot->setVisible(PortraitShowPeriodCurve);
}

// ---- Choosing the energy ----

double Portrait::TextValue() const {
    const auto value = Core::ReadNumber(Text_Energy->text().toStdString());
    return value ? *value : double(PortraitEnergy) / 4;
}

void Portrait::ComputePortraitAmplitude() {
    Amplitude = AmplitudeOfEnergy(PortraitEnergy);
    PortraitStartVelocity = Amplitude.MaxVelocity;
}

void Portrait::ShowEnergy() {
    PortraitEnergy = float(4 * TextValue());
    {
        const QSignalBlocker quiet(Scroll_Energy);
        Scroll_Energy->setValue(Core::RoundToInt(double(PortraitEnergy) / 4 * 10000));
    }
    DrawPortraitPointer();
    ComputePortraitAmplitude();
    Label_MaxAng->setText(Q(Core::Format(Amplitude.Degrees, "##0.0#")));
    Label_MaxVel->setText(Q(Core::Format(PortraitStartVelocity, "0.0###")));
}

void Portrait::TakeRow(int row) {
    if (row < 0 || row >= List_Data->count()) return;
    Text_Energy->setText(List_Data->item(row)->text().left(6));
    Command_Remove->setEnabled(true);
}

void Portrait::EnergyTextGotFocus() {
    PortraitSavedEnergyText = Text_Energy->text().toStdString();
    Text_Energy->setText(Text_Energy->text().trimmed());
    EndDemo();
    List_Data->setCurrentRow(-1);
    Command_Remove->setEnabled(false);
}

char32_t Portrait::EnergyKey(char32_t key) {
    if (key == 13) {
        Command_Go->setFocus();
        return 0;
    }
    if (key == 8 || (key >= '0' && key <= '9')) return key;
    const char sign = Core::DecimalSign();
    if (Core::IsDecimalKey(key, sign) && !Core::HoldsDecimalSign(Text_Energy->text().toStdU32String(), sign))
        return char32_t(sign);
    return 0;
}

void Portrait::CommitEnergyText() {
    std::string text = Text_Energy->text().trimmed().toStdString();
    std::optional<double> value = Core::ReadNumber(text);
    // An empty entry, or one that is no number (a decimal sign alone), gives the last committed text back.
    if (!value) {
        text = PortraitSavedEnergyText;
        value = Core::ReadNumber(text);
        if (!value) value = double(PortraitEnergy) / 4;
    } else if (*value < LowestRatio || *value > HighestRatio) {
        Toolkit::ShowBox(this, {"Warning!", RangeText, Core::BoxIcon::Information, Core::BoxButtons::Ok});
        value = *value < LowestRatio ? double(LowestRatio) : double(HighestRatio);
        text = Core::Format(*value, "0.0####");
    }
    if (text.empty() || text[0] != ' ') text = " " + text;
    Text_Energy->setText(Q(text));
    PortraitSavedEnergyText = text;
    ShowEnergy();
    Command_Go->setFocus();
}

void Portrait::EnergyScrolled(int value) {
    EndDemo();
    Text_Energy->setText(Q(" " + Core::Format(value * 0.0001, "0.0###")));
    PortraitEnergy = float(4 * TextValue());
    DrawPortraitPointer();
}

void Portrait::EnergyScrollLostFocus() {
    ShowEnergy();
}

// ---- Runs ----

void Portrait::GoOrPause() {
    if (Anim.Running()) {
        Command_Go->setText("Go");
        StopTimer();
        return;
    }
    if (PortraitFreshStart) StartPortraitCurve();
    // Resumed, a run keeps the direction its turning points are counted from.
    Anim.RunOn();
}

void Portrait::StartPortraitCurve() {
    PortraitFreshStart = false;
    P_Plots->Picture().Image().Line(0, -1, PlotWidth, -1, Slot(&Core::Palette::AxisColor));
    // The energy of the text, clamped as its entry would; the labels, the pointer and the bar follow it.
    const double ratio = std::clamp(TextValue(), double(LowestRatio), double(HighestRatio));
    PortraitEnergy = float(4 * ratio);
    {
        const QSignalBlocker quiet(Scroll_Energy);
        Scroll_Energy->setValue(Core::RoundToInt(ratio * 10000));
    }
    DrawPortraitPointer();
    ComputePortraitAmplitude();
    Label_MaxAng->setText(Q(Core::Format(Amplitude.Degrees, "##0.0#")));
    Label_MaxVel->setText(Q(Core::Format(PortraitStartVelocity, "0.0###")));

    PortraitColumn = 0;
    P_Plots->Restart();
    RunState.Start(PortraitEnergy, Check_Clockwise->isChecked());
    Label_Time->setText(Q(Core::Format(0.0, "0.0###")));
    // The row the run writes to when it ends: the one chosen now, wherever it moves in the list meanwhile.
    RunRow = 0;
    if (QListWidgetItem* row = List_Data->currentItem()) {
        if (!row->data(SerialRole).isValid()) row->setData(SerialRole, NextRowSerial++);
        RunRow = row->data(SerialRole).toInt();
    }
    LastAngle = 0;
    LastVelocity = RunState.Velocity();
    const float kinetic = float(LastVelocity * LastVelocity);
    LastTotal = kinetic;
    KineticTrace->Start(kinetic * PxPerEnergy);
    PotentialTrace->Start(0);
    P_Phase->Start(0, LastVelocity);
    P_Well->Start(*WellKinetic, 0, kinetic);
    P_Well->Start(*WellTotal, 0, kinetic);
    DrawPortraitPendulum();
}

// A tick draws two columns; the run's end ends it.
void Portrait::RunPortraitTick() {
    for (int frame = 0; frame < FramesPerTick; ++frame) {
        Anim.AdvanceFrame();
        if (Anim.EndFrame()) {
            FinishPortraitCurve();
            return;
        }
        DrawPortraitFrame();
    }
}

void Portrait::RedrawDevice() {
    DrawPortraitPendulum();
}

void Portrait::ShowTurning(bool /*force*/) {
    const std::optional<double> turned = RunState.TurningPoint();
    if (!turned) return;
    const double x = Lab::PixelOf(*turned * PxPerRad);
    const QColor color = Slot(&Core::Palette::VelocityColor);
    P_Phase->Picture().Image().Line(x, 0, x, P, color, 1, Qt::DotLine);
    P_Well->Picture().Image().Line(x, 0, x, Lab::PixelOf(double(PortraitEnergy) * PxPerEnergy), color, 1, Qt::DotLine);
}

void Portrait::ShowCounters() {
    Label_Time->setText(Q(Core::Format(RunState.Time(), "0.0000")));
}

void Portrait::SetGoCaption(const char* caption) {
    Command_Go->setText(caption);
}

// The column of the frame the run has just ended.
void Portrait::DrawPortraitFrame() {
    const double phi = RunState.Angle();
    const double v = RunState.Velocity();
    const float kinetic = RunState.Kinetic();
    const float potential = RunState.Potential();
    PortraitEnergy = kinetic + potential;
    ++PortraitColumn;
    // Over the top the angle came back at the opposite edge: the last points move with it, so the segment across
    // the wrap starts just outside that edge instead of crossing the pictures.
    if (const double turn = RunState.Turn(); turn != 0) {
        LastAngle += turn;
        P_Phase->Start(LastAngle, LastVelocity);
        const float lastKinetic = float(LastVelocity * LastVelocity);
        P_Well->Start(*WellKinetic, LastAngle, lastKinetic);
        P_Well->Start(*WellTotal, LastAngle, LastTotal);
    }
    const double w = CurveWidth();
    const QColor full = Slot(&Core::Palette::KineticColor), point = Slot(&Core::Palette::AngleColor);
    const QColor kineticColor = Toolkit::Bgr(S.InForce(Model::Own).PortraitKineticColor);

    P_Plots->Advance();
    P_Plots->Segment(*PotentialTrace, potential * PxPerEnergy, Slot(&Core::Palette::PotentialColor), w);
    P_Plots->Segment(*KineticTrace, kinetic * PxPerEnergy, kineticColor, w);
    Toolkit::Canvas& plots = P_Plots->Picture().Image();
    const double lastRow = Lab::PixelOf(LastTotal * PxPerEnergy), row = Lab::PixelOf(PortraitEnergy * PxPerEnergy);
    plots.Disc(PortraitColumn - 1, lastRow, w / 2, full);
    plots.Disc(PortraitColumn, row, w / 2, point);

    P_Phase->Segment(phi, v, Slot(&Core::Palette::PhaseColor), w);
    P_Phase->Mark(phi, v, point, w);

    P_Well->Segment(*WellKinetic, phi, kinetic, kineticColor, w);
    P_Well->Mark(LastAngle, LastTotal, full, w);
    P_Well->Segment(*WellTotal, phi, PortraitEnergy, full, w);
    P_Well->Mark(phi, PortraitEnergy, point, w);

    plots.Line(PortraitColumn - 1, -1, PortraitColumn, -1, Slot(&Core::Palette::CursorColor));
    LastAngle = phi;
    LastVelocity = v;
    LastTotal = PortraitEnergy;
}

std::string Portrait::ResultRow() const {
    const std::string period = RunState.Endless() ? "infinite" : Core::Format(RunState.Time(), "0.0000");
    return RowText(RunState.Energy(), RunState.AmplitudeDegrees()) + "    " + period;
}

int Portrait::RowOfRun() const {
    if (RunRow == 0) return -1;
    for (int i = 0; i < List_Data->count(); ++i)
        if (List_Data->item(i)->data(SerialRole).toInt() == RunRow) return i;
    return -1;
}

void Portrait::FinishPortraitCurve() {
    StopTimer();
    DrawPortraitFrame();
    DrawPortraitPendulum();
    Command_Go->setText("Go");
    PortraitHasResults = true;
    PortraitFreshStart = true;
    Label_Time->setText(Q(Core::Format(RunState.Time(), "0.0###")));

    // The result goes to the row the run started from; a run of a typed energy, or whose row is gone, adds one.
    int row = RowOfRun();
    if (row >= 0) {
        List_Data->item(row)->setText(Q(ResultRow()));
    } else {
        List_Data->addItem(Q(ResultRow()));
        row = List_Data->count() - 1;
        List_Data->item(row)->setData(SerialRole, NextRowSerial++);
    }
    if (!PortraitDemoMode) return;
    if (row < List_Data->count() - 1) {
        List_Data->setCurrentRow(row + 1);
        TakeRow(row + 1);
        DemoNext(false);
    } else if (!Check_Clockwise->isChecked()) {
        Check_Clockwise->setChecked(true);
        TakeRow(row);
        DemoNext(true);
    } else {
        EndDemo();
    }
}

// ---- Erase, Remove, Clear ----

void Portrait::Erase() {
    StopTimer();
    Command_Go->setText("Go");
    EndDemo();
    PortraitFreshStart = true;
    DrawPortraitAxes();
}

void Portrait::RemoveRow() {
    StopTimer();
    Command_Go->setText("Go");
    EndDemo();
    const QSignalBlocker quiet(List_Data);
    if (QListWidgetItem* row = List_Data->currentItem()) delete row;
    List_Data->setCurrentRow(-1);
    Command_Remove->setEnabled(false);
}

void Portrait::ClearList() {
    if (PortraitHasResults) {
        const Core::BoxText box{"Warning!",
                                "Clearing the list, you will lose the results of your \n"
                                "previous experiments!  Proceed anyway?",
                                Core::BoxIcon::Exclamation, Core::BoxButtons::OkCancel};
        if (Toolkit::ShowBox(this, box) == Core::BoxAnswer::Cancel) return;
    }
    Erase();
    List_Data->clear();
    Command_Remove->setEnabled(false);
    PortraitHasResults = false;
}

// ---- The demo ----

void Portrait::DemoClicked(bool checked) {
    if (PortraitDemoMode) {
        EndDemo();
        return;
    }
    if (!checked) return;
    StartDemo();
}

void Portrait::DemoItem() {
    if (PortraitDemoMode) {
        EndDemo();
        return;
    }
    StartDemo();
}

void Portrait::StartDemo() {
    if (PortraitHasResults) {
        const Core::BoxText box{"Warning!",
                                "Choosing the demo mode, you will lose the results \n"
                                "of your previous experiments!  Proceed anyway? ",
                                Core::BoxIcon::Exclamation, Core::BoxButtons::OkCancel};
        if (Toolkit::ShowBox(this, box) == Core::BoxAnswer::Cancel) {
            const QSignalBlocker quiet(Check_Demo);
            Check_Demo->setChecked(false);
            Mnu_Demo->setChecked(false);
            return;
        }
    }
    {
        const QSignalBlocker quiet(Check_Demo);
        Check_Demo->setChecked(true);
    }
    Mnu_Demo->setChecked(true);
    Command_Go->setText("Go");
    PortraitFreshStart = true;
    Check_Clockwise->setChecked(false);
    PortraitDemoMode = true;
    List_Data->clear();
    DrawPortraitAxes();
    PortraitHasResults = false;
    FillPortraitDefaultList();
    GoOrPause();
}

void Portrait::EndDemo() {
    CancelDemoPause();
    PortraitDemoMode = false;
    const QSignalBlocker quiet(Check_Demo);
    Check_Demo->setChecked(false);
    Mnu_Demo->setChecked(false);
}

void Portrait::CancelDemoPause() {
    if (DemoPause != 0) Toolkit::TheClock().Cancel(DemoPause);
    DemoPause = 0;
}

// About a second between two runs of the demo; whatever ends the demo or leaves the view cancels it.
void Portrait::DemoNext(bool finalRun) {
    CancelDemoPause();
    DemoPause = Toolkit::TheClock().After(1000, [this, finalRun] {
        DemoPause = 0;
        if (!PortraitDemoMode || !isVisible()) return;
        if (!Anim.Running()) GoOrPause();
        if (!finalRun) return;
        // The last, clockwise run has begun: the period curve comes in and the demo is over.
        if (!PortraitShowPeriodCurve) ShowPeriodCurveNow();
        EndDemo();
        Check_Clockwise->setChecked(false);
    });
}

// ---- The period curve ----

void Portrait::PlotTClicked(bool checked) {
    PortraitShowPeriodCurve = checked;
    if (checked) DrawPortraitPeriodCurve();
    Label_Plot->setVisible(checked);
}

void Portrait::ShowPeriodCurveNow() {
    PortraitShowPeriodCurve = true;
    DrawPortraitPeriodCurve();
    Check_PlotT->setChecked(true);
    Label_Plot->setVisible(true);
}

// ---- Static drawings ----

void Portrait::FillPortraitDefaultList() {
    List_Data->clear();
    for (float e : DefaultEnergies) {
        List_Data->addItem(Q(RowText(e, AmplitudeOfEnergy(e).Degrees)));
        List_Data->item(List_Data->count() - 1)->setData(SerialRole, NextRowSerial++);
    }
    {
        const QSignalBlocker quiet(List_Data);
        List_Data->setCurrentRow(0);
    }
    TakeRow(0);
}

void Portrait::DrawPortraitAxes() {
    const QColor back = Slot(&Core::Palette::PlotBackColor);
    const QColor axis = Slot(&Core::Palette::AxisColor), grid = Slot(&Core::Palette::GridColor);
    P_Plots->Clear(back);
    P_Phase->Clear(back);
    P_Well->Clear(back);
    Toolkit::Canvas& plots = P_Plots->Picture().Image();
    Toolkit::Canvas& phase = P_Phase->Picture().Image();
    Toolkit::Canvas& well = P_Well->Picture().Image();

    // The legend's swatches beside its three lines.
    const double width = CurveWidth() + 1;
    const struct {
        double Energy;
        QColor Color;
    } swatches[] = {{5.64, Toolkit::Bgr(S.InForce(Model::Own).PortraitKineticColor)},
                    {5.28, Slot(&Core::Palette::PotentialColor)},
                    {4.92, Slot(&Core::Palette::KineticColor)}};
    for (int i = 0; i < 3; ++i) {
        const double y = Lab::PixelOf(swatches[i].Energy * PxPerEnergy);
        plots.Line(2.3 * PxPerT0, y, 2.53 * PxPerT0, y, swatches[i].Color, width);
    }
    phase.Line(0, -P, 0, P, grid);
    well.Line(0, 0, 0, H, grid);
    plots.Line(PxPerT0, 0, PxPerT0, H, grid);
    plots.Line(2 * PxPerT0, 0, 2 * PxPerT0, H, grid);
    for (double level : {H / 3.0, 2 * H / 3.0}) {
        const double y = Lab::PixelOf(level);
        plots.Line(0, y, PlotWidth, y, axis, 1, Qt::DotLine);
        well.Line(-W, y, W, y, axis, 1, Qt::DotLine);
    }
    for (double x : {-W / 2.0, W / 2.0}) {
        well.Line(x, 0, x, H, grid, 1, Qt::DotLine);
        phase.Line(x, -P, x, P, grid, 1, Qt::DotLine);
    }
    for (int v : {-2, -1, 1, 2}) {
        const double y = Lab::PixelOf(v * PxPerVel);
        phase.Line(-W, y, W, y, axis, 1, Qt::DotLine);
    }
    phase.Line(-W, 0, W, 0, axis);
    plots.Line(0, 0, PlotWidth, 0, axis);
    DrawPortraitWell();
    if (PortraitShowPeriodCurve) DrawPortraitPeriodCurve();
}

void Portrait::DrawPortraitWell() {
    P_Well->DrawPotential([](double phi) { return 2 * (1 - std::cos(phi)); }, Slot(&Core::Palette::PotentialColor),
                          CurveWidth());
    DrawPortraitSeparatrix();
}

void Portrait::DrawPortraitSeparatrix() {
    const QColor red = Toolkit::Bgr(Core::Rgb(255, 0, 0));
    for (int branch : {1, -1}) {
        P_Phase->Curve([branch](double phi) { return QPointF(phi, branch * 2 * std::cos(phi / 2)); }, -Pi, Pi, 2 * W,
                       red, CurveWidth());
    }
}

void Portrait::DrawPortraitPeriodCurve() {
    Label_Plot->setVisible(true);
    std::vector<QPointF> points{{double(PxPerT0), 0}};
    for (int i = 0; i < int(PortraitPeriodTable.size()); ++i)
        points.emplace_back(PortraitPeriodTable[std::size_t(i)], i + 1);
    Toolkit::Canvas& plots = P_Plots->Picture().Image();
    const QColor color = Slot(&Core::Palette::VelocityColor);
    plots.Polyline(points, color, CurveWidth());
    const double y = Lab::PixelOf(4 * PxPerEnergy);
    plots.Line(2.5 * PxPerT0, y, 3.0 * PxPerT0, y, color, CurveWidth());
}

void Portrait::DrawPortraitPointer() {
    Pic_Pointer->ClearImage();
    const double y = Lab::PixelOf(double(PortraitEnergy) * PxPerEnergy);
    const QColor red = Toolkit::Bgr(Core::Rgb(255, 0, 0)), white = Toolkit::Bgr(Core::Rgb(255, 255, 255));
    Pic_Pointer->Image().Line(0, y + 1, PointerWidth, y + 1, red);
    Pic_Pointer->Image().Line(0, y, PointerWidth, y, white);
    Pic_Pointer->Image().Line(0, y - 1, PointerWidth, y - 1, red);
}

void Portrait::DrawPortraitDial() {
    Lab::DialMarks marks{.Marks = {{0, S.Colors.InitMarkColor}, {Pi, S.Colors.InitMarkColor}}};
    Dial->DrawDial(S.Colors, S.Options, marks, {.Angle = RunState.Angle()});
}

void Portrait::DrawPortraitPendulum() {
    Dial->DrawMoving({.Angle = RunState.Angle()});
}

} // namespace Pendulum
