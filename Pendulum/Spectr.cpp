#include "Pendulum/Spectr.h"

#include "Pendulum/PendulumShape.h"
#include "Pendulum/WindowIds.h"

#include "Common/Core/NumberLocale.h"
#include "Common/Core/NumberPattern.h"
#include "Common/Core/NumberReader.h"
#include "Common/Core/Rounding.h"
#include "Common/Toolkit/Boxes.h"
#include "Common/Toolkit/Controls.h"
#include "Common/Toolkit/Look.h"
#include "Common/Toolkit/Program.h"
#include "Common/Toolkit/Sizes.h"
#include "Pendulum/Syst.h"

#include <QFontMetricsF>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

namespace Pendulum {

namespace {

constexpr int SubframesPerColumn = 12;
constexpr int StepsPerSubframe = 8;

bool IsSign(char32_t key) {
    return key == U'.' || key == U',';
}

} // namespace

AmplitudeKey FilterAmplitudeKey(std::u32string_view text, char32_t key, char decimalSign) {
    if (key == 8 || key == 9 || key == 13 || (key >= U'0' && key <= U'9')) return {.Key = key};
    const bool hasSign = Core::HoldsDecimalSign(text, decimalSign);
    if (Core::IsDecimalKey(key, decimalSign)) {
        if (!hasSign) return {.Key = char32_t(decimalSign)};
        return {.Warning = Core::BoxText{.Title = "WARNING!",
                                         .Text = "The decimal delimiter already present!",
                                         .Icon = Core::BoxIcon::Exclamation}};
    }
    if (IsSign(key) || key == 27) return {}; // the other kind of sign, and Esc, without a word
    if (!hasSign)
        return {.Warning = Core::BoxText{.Title = "WARNING !",
                                         .Text = "You ought to input a digit or the decimal\n"
                                                 "delimiter, or to erase existing digits.",
                                         .Icon = Core::BoxIcon::Exclamation}};
    return {.Warning = Core::BoxText{.Title = "Warning!",
                                     .Text = "You ought to input a digit\nor to erase existing digits.",
                                     .Icon = Core::BoxIcon::Exclamation}};
}

double OscillationPeriod(double amplitude) {
    // A finer step near the top, where the pendulum lingers.
    const double s = amplitude > 179.8 * Core::RadPerDeg ? 2e-5 : 5e-5; // natural periods per step
    const Core::StepConstants k = Core::StepConstants::For(Core::TwoPi * s);
    double angle = amplitude, velocity = 0, t = 0;
    while (t < 20) {
        const double before = angle;
        Model::UndampedStep(angle, velocity, k);
        if (angle < 0) return 4 * (t + s * before / (before - angle));
        t += s;
    }
    return 4 * t;
}

OscillationCycle AnalyseOscillation(double amplitude, int samples, int harmonics) {
    OscillationCycle c;
    c.Amplitude = amplitude;
    c.Period = OscillationPeriod(amplitude);
    c.MaxVelocity = Model::SwingPeakVelocity(amplitude);
    // Ten steps between two samples keep the integrated cycle as exact as the period.
    constexpr int sub = 10;
    const Core::StepConstants k = Core::StepConstants::For(Core::TwoPi * c.Period / samples / sub);
    double angle = amplitude, velocity = 0;
    c.Angles.reserve(samples + 1);
    c.Velocities.reserve(samples + 1);
    c.Angles.push_back(angle);
    c.Velocities.push_back(velocity);
    for (int j = 1; j <= samples; ++j) {
        for (int i = 0; i < sub; ++i) Model::UndampedStep(angle, velocity, k);
        c.Angles.push_back(angle);
        c.Velocities.push_back(velocity);
    }
    const auto numbers = Core::HarmonicNumbers(Core::Parity::Odd, harmonics);
    c.Angle = Core::AnalyseCycle(c.Angles, numbers, Core::WithMean::No);
    c.Velocity = Core::AnalyseCycle(c.Velocities, numbers, Core::WithMean::No);
    return c;
}

// The window of the spectrum.
Lab::SystSpec SpectrWindow() {
    using Core::Rgb;
    using Lab::SystCommand;
    using Lab::SystMenu;
    return Lab::SystSpec{.Name = Win::Spectr,
                         .Code = Core::FormCode::Sp,
                         .View = Lab::ViewKind::Spectr,
                         .Caption = " Spectrum of Oscillations",
                         .WindowTwips = {12330, 8550},
                         .Layout = {.GoAccessKey = true,
                                    .SpeedBar = "Speed_Scroll1",
                                    .Speed = {.Slow = 50, .Fast = 0, .LargeChange = 5, .Upright = true},
                                    .AnimationFrame = "Frame3D6",
                                    .SlowLabel = "Label9", // Label6 and Label7 name the period
                                    .FastLabel = "Label8",
                                    .PictureTwips = {2700, 2700},
                                    .Figures = {.Top = false, .Left = false, .Right = false, .Bottom = false},
                                    .Geometry = {.RotorDivisor = 2.7,
                                                 .HubDivisor = 12,
                                                 .BarStartExtra = 1,
                                                 .Shape = &ChartPendulum,
                                                 .AxleDivisor = 2,
                                                 .ThickAxleRing = false,
                                                 .ThickCircles = {{{.Divisor = 3, .Offset = 1}}}},
                                    .ExitCaption = "E&xit"},
                         .Behaviour = {.Return = Lab::SystReturn::Restart, .Close = Lab::SystClose::EndProgram},
                         .Menus = {.Bar = {SystMenu::Tutorial, SystMenu::View, SystMenu::Options, SystMenu::Explanation,
                                           SystMenu::Manual, SystMenu::Help, SystMenu::Quit},
                                   .FilePrint = false,
                                   .ViewMenu = {{"Mnu_System", "The Physical &System", Win::Syst},
                                                {"Mnu_Plots", "Plots of Time &Dependence", Win::Plots},
                                                {"Mnu_Phase", "Phase &Trajectory", Win::Phase},
                                                {"Mnu_Energy", "&Energy Transformations", Win::Energy},
                                                {"Mnu_Sep"},
                                                {"Mnu_Portrait", "&Phase Portrait and T(E)", Win::Portrait}},
                                   .ManualCaption = "&Manual",
                                   .ExplanationCaption = "Explanatio&n",
                                   .HelpMenu = Lab::StandardHelpMenu({.Controls = &Lab::HelpTexts::SpectrControls,
                                                                      .Properties = Lab::ChangingProrerties,
                                                                      .About = "A&bout..."}),
                                   .Context = {{SystCommand::Erase, "Erase"},
                                               {SystCommand::StartPause, "Start / Stop"},
                                               {SystCommand::Separator},
                                               {SystCommand::Explain, "Explain"},
                                               {SystCommand::Exit, "Exit"}}}};
}

const Lab::SpectrSpec& SpectrSpec() {
    using Core::Rgb;
    using Lab::SystCommand;
    using Lab::SystMenu;
    constexpr Core::Color grey = Rgb(128, 160, 128);
    static const Lab::SpectrSpec spec{
        .View = SpectrWindow(),
        .ChartsCaption = "Harmonics of the Deflection Angle and of the Angular Velocity",
        .BarsFrame = "Frame_Bars",
        .BarsCaption = "Harmonics",
        .AmplitudesCaption = "Amplitudes of harmonics (in degrees):",
        .Upper = {.Chart = "Pic_Ang",
                  .Bars = "Pic_HrmA",
                  .BarsLabel = "Label_Aharm",
                  .BarsCaption = "Angle harmonics",
                  .Curve = &Core::Palette::AngleColor,
                  .Sum = &Core::Palette::VelocityColor},
        .Lower = {.Chart = "Pic_Vel",
                  .Bars = "Pic_HrmV",
                  .BarsLabel = "Label_Vharm",
                  .BarsCaption = "Velocity harmonics",
                  .Curve = &Core::Palette::VelocityColor,
                  .Sum = &Core::Palette::AngleColor},
        .Commands = {Lab::SpectrCommand::Draw, Lab::SpectrCommand::Add, Lab::SpectrCommand::DrawAll,
                     Lab::SpectrCommand::AddAll, Lab::SpectrCommand::Skip},
        .Add = Lab::AddThen::MovesOn,
        .DrawAll = Lab::DrawAllDraws::HarmonicsAndSums,
        .AmplitudeLines = 3,
        .Instructions = "To draw the plots of harmonic components of the periodic process click <Draw> button To "
                        "skip next harmonic  click  <Skip> button To draw the sum of harmonics click  <Add> To begin "
                        "the simulation click <Go> button",
        .BarsShown = 5,
        .ChartTwips = {7935, 1350}, // the window fits a screen of 768 lines with the amplitude's frame
        .BarsTwips = {3255, 1050},
        .DarkColors = {Rgb(160, 180, 0), Rgb(255, 128, 128), Rgb(128, 180, 255), grey, Rgb(200, 160, 0),
                       Rgb(0, 160, 255), grey, grey, grey, grey, grey},
        .WhiteColors = {Rgb(255, 0, 0), Rgb(0, 0, 255), Rgb(255, 0, 255), Rgb(128, 128, 0), Rgb(0, 128, 0),
                        Rgb(0, 128, 128), Rgb(128, 0, 0), Core::DesktopColor, Rgb(0, 0, 128), Rgb(0, 255, 255),
                        Rgb(255, 0, 255)},
        .Context = {{Lab::SpectrCommand::Draw, "Draw next"},
                    {Lab::SpectrCommand::Add, "Add"},
                    {Lab::SpectrCommand::AddAll, "Add all"}},
        .StartCaption = "&Go",
        .DrawAllCaption = "Dra&w all",
        .Over = Lab::DrawOver::RedrawZeroLines,
    };
    return spec;
}

Spectr::Spectr(Lab::WindowSet& windows, const Session& session, const Model& model, Controller& control)
    : SpectrMotion(model, session.Options, {.Pace = Pace, .Marks = [this] { return Marks(); }})
    , SpectrView(windows, SpectrSpec(), OwnPhysics)
    , S(session)
    , C(control) {
    Places().AnimationBesideDial(); // the upright speed bar as high as the dial
    Places().ExitBesideDial();      // the amplitude's frame takes the room under the dial
    Own.DropFriction();
    // The amplitude is this view's only property, changed in its own frame: the view's Input button gives way.
    if (QPushButton* input = Button("Command_Change")) {
        input->hide();
        input->setObjectName("Command_Input");
    }
    AddUnderDevice(BuildAmplitude());
    Analysed = AnalyseOscillation(ComputedDeg * Core::RadPerDeg, 10 * 200);
    // Shown the first time, the view's pendulum glides from where the other views left theirs to its turning point.
    Own.SetRestStart(Analysed.Amplitude);
}

QWidget* Spectr::BuildAmplitude() {
    QGroupBox* frame = Toolkit::Frame(this, "Frame3D2", "Properties");
    frame->setFont(Toolkit::Font(Toolkit::Face::Sans, 10, true));
    AddContextOwner(frame);
    auto* grid = new QGridLayout(frame);
    // Rows close together, so that the frame and the dial over it keep to the window's height.
    grid->setVerticalSpacing(Toolkit::Px(30));
    grid->setContentsMargins(Toolkit::Px(90), Toolkit::Px(30), Toolkit::Px(90), Toolkit::Px(60));
    const QFont font = Toolkit::Font(Toolkit::Face::Sans, 10);
    auto label = [&](const char* name, const char* text, int row, int col) {
        QLabel* l = Toolkit::Label(frame, name, text);
        l->setFont(font);
        grid->addWidget(l, row, col);
        return l;
    };
    label("Label10", " Amplitude:", 0, 0);
    label("Label11", " (in degrees)", 0, 2);
    Text_Amplitude = Toolkit::TextBox(frame, "Text_Amplitude", " 170");
    Text_Amplitude->setMaxLength(8); // seven characters after the leading blank of " ##0.000"
    Text_Amplitude->setFont(font);
    Text_Amplitude->setFixedWidth(Toolkit::Px(900));
    grid->addWidget(Text_Amplitude, 0, 1);
    QObject::connect(Text_Amplitude, &QLineEdit::returnPressed, this, [this] {
        if (!TakeBox(0.001, 179.99, "Admissible values of the amplitude are from 0.001 to 179.99")) return;
        Editing = false;
        Button("Command_OK")->setFocus();
    });
    Toolkit::OnGotFocus(Text_Amplitude, [this] {
        // Coming back after a refused value, the edit goes on from the text of its start.
        if (!Editing) AtFocus = Text_Amplitude->text();
        Editing = true;
        SetText("Label_Frequency", "");
        SetText("Label_MaxVel", "");
    });
    Toolkit::OnKeyPress(Text_Amplitude, [this](char32_t key) {
        const AmplitudeKey k = FilterAmplitudeKey(Text_Amplitude->text().toStdU32String(), key, Core::DecimalSign());
        if (k.Warning) {
            Toolkit::ShowBox(this, *k.Warning);
            Text_Amplitude->setFocus(Qt::OtherFocusReason);
        }
        return k.Key;
    });
    Toolkit::OnLostFocus(Text_Amplitude, [this] { AmplitudeLeft(); });
    Scroll_Amplitude = Toolkit::ScrollBar(
        frame, "Scroll_Amplitude", {.Min = 10, .Max = 17999, .SmallChange = 1, .LargeChange = 10, .Value = 17000},
        [this](int value) {
            if (Text_Amplitude->hasFocus()) return;
            Text_Amplitude->setText(QString::fromStdString(" " + Core::Format(value * 0.01, "##0.0##")));
            ShowMaxVelocity(value * 0.01);
        });
    Toolkit::OnGotFocus(Scroll_Amplitude, [this] {
        SetText("Label_Frequency", "");
        SetText("Label_MaxVel", "");
    });
    grid->addWidget(Scroll_Amplitude, 1, 0, 1, 3);
    label("Label6", "Period of oscillations", 2, 0);
    label("Label7", " (in natural periods  To)", 2, 2);
    QLabel* period = label("Label_Frequency", "", 2, 1);
    period->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label("Label_MVel", "Max. angul. velocity", 3, 0);
    label("Label2", " (in nat. frequency units)", 3, 2);
    QLabel* vel = label("Label_MaxVel", "", 3, 1);
    vel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    QPushButton* change = Toolkit::Button(frame, "Command_Change", "&Change", [this] {
        StopDrawAll();
        Pause();
        SetGoCaption("&Go");
        Text_Amplitude->setFocus();
        Text_Amplitude->selectAll();
    });
    QPushButton* ok = Toolkit::Button(frame, "Command_OK", "&OK", [this] { Compute(); });
    for (QPushButton* b : {change, ok}) b->setFont(Toolkit::Font(Toolkit::Face::Sans, 9, true));
    grid->addWidget(change, 4, 0);
    grid->addWidget(ok, 4, 2);
    return frame;
}

bool Spectr::TakeBox(double low, double high, const char* range) {
    const auto value = Core::ReadNumber(Text_Amplitude->text().toStdString());
    if (!value || !(*value >= low && *value <= high)) {
        Toolkit::ShowBox(this, {.Title = "Warning!", .Text = range, .Icon = Core::BoxIcon::Information});
        Text_Amplitude->setFocus();
        return false;
    }
    {
        // The bar follows the number without writing its own, coarser text into the box.
        const QSignalBlocker quiet(Scroll_Amplitude);
        Scroll_Amplitude->setValue(std::clamp(Core::RoundToInt(*value * 100), 10, 17999));
    }
    Text_Amplitude->setText(QString::fromStdString(" " + Core::Format(*value, "##0.000")));
    ShowMaxVelocity(*value);
    return true;
}

void Spectr::AmplitudeLeft() {
    if (!Editing) return;
    // What is no number at all (an empty box, a lone sign) gives way to the text the box had before.
    if (!Core::ReadNumber(Text_Amplitude->text().toStdString())) Text_Amplitude->setText(AtFocus);
    if (!TakeBox(0.001, 179.999, "Admissible values of the amplitude are from 0.001 to 179.999")) return;
    Editing = false;
}

void Spectr::ShowMaxVelocity(double degrees) {
    SetText("Label_MaxVel", " " + Core::Format(Model::SwingPeakVelocity(degrees * Core::RadPerDeg), "0.0###"));
}

void Spectr::Progress(const char* text, int line) {
    Toolkit::Picture& p = UpperChart().Picture();
    const QFont font = Toolkit::Font(Toolkit::Face::Sans, 10);
    const double lineHeight = QFontMetricsF(font).height();
    // The chart's y axis points up.
    p.Image().Text(std::min(200.0, p.ScaleWidth() / 3), p.ScaleTop() - line * lineHeight, QString::fromUtf8(text),
                   Slot(&Core::Palette::AngleColor), font);
    p.repaint();
}

void Spectr::DotSamples() {
    // Every tenth sample of the analysed cycle, one a column, under the harmonics to come.
    const QColor color = Slot(&Core::Palette::AngleColor);
    const auto dots = [&](Lab::StripChart& chart, const std::vector<double>& samples, double scale) {
        chart.Restart();
        for (std::size_t j = 0; j < samples.size() && chart.At() <= chart.Length(); j += 10) {
            chart.Dot(samples[j] * scale, color);
            chart.Advance();
        }
        chart.Restart();
    };
    dots(UpperChart(), Analysed.Angles, Series().UpperScale);
    dots(LowerChart(), Analysed.Velocities, Series().LowerScale);
}

bool Spectr::Compute() {
    if (!TakeBox(0.001, 180, "Admissible values of the amplitude are from 0.001 to 180")) return false;
    Toolkit::WaitCursor wait;
    const double deg = *Core::ReadNumber(Text_Amplitude->text().toStdString());
    // The pendulum standing on its top has no period: the last representable swing below it stands in.
    ComputedDeg = std::min(deg, 179.9999);
    Pause();
    Editing = false;
    OwnPhysics.KeepShownAngle();
    UpperChart().Picture().ClearImage();
    Progress("Computing the period. Wait, please ... ", 0);
    const double a = ComputedDeg * Core::RadPerDeg;
    SetText("Label_Frequency", " " + Core::Format(OscillationPeriod(a), "#0.000"));
    Progress("Ready", 1);
    Progress("Computing Fourier coefficients.  Wait, please ... ", 2);
    Analysed = AnalyseOscillation(a, 10 * std::max(2, ColumnsPerCycle()));
    Progress("Ready", 3);
    Reanalyse();
    DotSamples();
    SetSystTimeStep();
    SetGoCaption("&Go");
    ShowSystProperties();
    GlideSystNeedle();
    return true;
}

Lab::SpectrSeries Spectr::Analyse() {
    const double t = Analysed.Period;
    Lab::SpectrSeries s{.Upper = Analysed.Angle, .Lower = Analysed.Velocity};
    s.Cycles = t > 3 ? 2 : t > 2 ? 3 : 4;
    // Once the layout is known the cycle is sampled ten times a column, as the view draws it.
    const int columns = (UpperChart().Picture().PictureSize().width() - 1) / s.Cycles / 2 * 2;
    if (int(Analysed.Angles.size()) != 10 * columns + 1) {
        Analysed = AnalyseOscillation(ComputedDeg * Core::RadPerDeg, 10 * columns);
        s.Upper = Analysed.Angle;
        s.Lower = Analysed.Velocity;
    }
    const double half = UpperChart().Picture().PictureSize().height() / 2.0 - 2;
    const double halfV = LowerChart().Picture().PictureSize().height() / 2.0 - 2;
    double a = Analysed.Amplitude, v = Analysed.MaxVelocity;
    for (int i = 0; i < 4 && i < int(s.Upper.Terms.size()); ++i) {
        a = std::max(a, s.Upper.Terms[i].Amplitude());
        v = std::max(v, s.Lower.Terms[i].Amplitude());
    }
    s.UpperScale = half / std::max(a, 1e-9);
    s.LowerScale = halfV / std::max(v, 1e-9);
    if (t > 1)
        for (double w = 1 / t; w < s.Cycles; w += 1 / t) s.CycleLines.push_back(w);
    return s;
}

std::string Spectr::AmplitudeText(int line) const {
    auto deg = [this](int i) {
        return i < int(Analysed.Angle.Terms.size()) ? Analysed.Angle.Terms[i].Cos * Core::DegPerRad : 0.0;
    };
    static const char* left[] = {"1--- ", "3--- ", "5--- "};
    static const char* right[] = {" 7--- ", " 9--- ", " 11-- "};
    return left[line] + Core::Format(deg(line), "#0.00") + right[line] + Core::Format(deg(line + 3), "0.00");
}

void Spectr::SetSystTimeStep() {
    // One period T, not T0, makes a sweep of `columns` columns.
    Own.SetCycleTiming({.FramesPerPeriod = std::max(2, ColumnsPerCycle()),
                        .SubframesPerFrame = SubframesPerColumn,
                        .StepsPerSubframe = StepsPerSubframe},
                       Analysed.Period);
}

void Spectr::StartLive() {
    Own.StartAtRest(Analysed.Amplitude);
    SetSystTimeStep();
}

void Spectr::Activated(Core::FormCode reason) {
    SpectrView::Activated(reason);
    // The box shows the amplitude analysed last, whatever was typed or scrolled without OK.
    Editing = false;
    Text_Amplitude->setText(QString::fromStdString(" " + Core::Format(ComputedDeg, "0.0###")));
    const QSignalBlocker quiet(Scroll_Amplitude);
    Scroll_Amplitude->setValue(std::clamp(Core::RoundToInt(ComputedDeg * 100), 10, 17999));
}

bool Spectr::MayLeaveFor(Lab::WindowId) {
    // The next view glides from the pendulum as this view shows it; its own motion stays its own and goes back to the
    // start of its cycle, where it begins again when the view is shown.
    C.GlideFrom(float(Own.Motion().Angle));
    Own.StartAtRest(Analysed.Amplitude);
    return true;
}

Lab::DialMarks Spectr::Marks() const {
    Lab::DialMarks marks;
    marks.Marks.push_back({0, S.Colors.InitMarkColor});
    marks.Marks.push_back({Core::Pi, S.Colors.InitMarkColor});
    if (Analysed.Amplitude > 0) marks.Marks.push_back({Analysed.Amplitude, S.Colors.InitMarkColor});
    return marks;
}

void Spectr::ShowSystProperties() {
    SetText("Label_Frequency", " " + Core::Format(Analysed.Period, "0.0###"));
    SetText("Label_MaxVel", " " + Core::Format(Analysed.MaxVelocity, "0.0###"));
}

} // namespace Pendulum
