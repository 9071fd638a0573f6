#include "Square/Spectr.h"

#include "Common/Core/NumberPattern.h"
#include "Common/Core/Rounding.h"
#include "Common/Lab/Driven/DrivenRows.h"
#include "Common/Lab/Plots/TimeScaleBox.h"
#include "Common/Toolkit/Boxes.h"
#include "Common/Toolkit/Controls.h"
#include "Common/Toolkit/Look.h"
#include "Common/Toolkit/Picture.h"
#include "Common/Toolkit/Sizes.h"
#include "Square/HLP.h"
#include "Square/Syst.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Square {

namespace {

// The quality as it was typed, whole; a dash without friction.
constexpr Lab::ValueRule<Lab::DrivenReadout> Quality{
    "Quality_Value", [](const Lab::DrivenReadout& r) { return r.FrictionOn ? r.Quality : std::string("    -  "); }};
// The rules of the panel's rows.
constexpr std::array<const Lab::ValueRule<Lab::DrivenReadout>*, 3> PanelRules{
    &Lab::DrivenRows::EnergyDrive, &Lab::DrivenRows::EnergyAmplitude, &Quality};

struct Example {
    const char* Prompt;
    double Period, Rod, Quality;
    int Periods;
};

constexpr Example Examples[] = {
    {"This example shows that at coincidence of the natural period with the period of one of the odd harmonics of "
     "the external force steady-state oscillations occur mainly with the natural period due to resonance of the "
     "oscillator produced by this harmonic of the external force. ",
     3, 25, 8, 2},
    {"In this example pay attention to the phases of the first and the third harmonics in the input and output "
     "oscillations.  Due to the inverted phase of the third output harmonic the input impulses with flat tops "
     "transform into the humpbacked output impulses.  ",
     2, 35, 15, 3},
    {"This example shows that at coincidence of the natural period with the period of one of the odd harmonics of "
     "the external force (here with the 7-th) oscillations with the natural period dominate in the output due to "
     "resonance caused by this input harmonic (oscillator selectively responds to different input harmonics). ",
     7, 45, 25, 2},
};

constexpr Lab::TimeScaleRules TimeScaleRules{.Minimum = 1,
                                             .Maximum = 8,
                                             .MaxDigits = 2,
                                             .RangeText = "Admissible values are from 1 to 8",
                                             .DigitWarning = "You ought to input a digit !",
                                             .Unit = "extrn. periods"};

constexpr int CurveMultiples = 11; // the resonance curve spans the drive frequency's multiples 0 .. 11
const QSize CurveTwips{3255, 950};

} // namespace

double ResponseFactor(const Model& m, double x) {
    const double d = m.Values().StiffnessCoef - x * x;
    if (m.Values().InvQ != 0)
        return 1 / std::sqrt(d * d + m.Values().InvQ * m.Values().InvQ * x * x * m.Values().StiffnessCoef);
    return d == 0 ? 0 : 1 / std::abs(d);
}

double OutputShare(const Model& m) {
    const double input = 4 / std::numbers::pi * m.Values().RodAmplitude;
    if (!(m.Values().SteadyAmplitude + input > 0)) return 0.5;
    return std::clamp(m.Values().SteadyAmplitude / (m.Values().SteadyAmplitude + input), 0.25, 0.75);
}

double OutputScale(const Model& m, const Core::Spectrum& steady, double halfHeight) {
    double largest = m.Values().SteadyAmplitude;
    for (const Core::Harmonic& h : steady.Terms) largest = std::max(largest, h.Amplitude());
    return halfHeight / std::max(largest, 1e-6);
}

Core::Spectrum RodSeries(const Model& m, int count) {
    return Core::SquareWaveSeries(m.Values().RodAmplitude, count);
}

Core::Spectrum SteadySeries(const Model& m, int count) {
    Core::Spectrum s = RodSeries(m, count);
    const double c2 = m.Values().StiffnessCoef;
    for (Core::Harmonic& h : s.Terms) {
        const double n = h.Number;
        // phi = c^2 / (c^2 - n^2 + i n c / Q) times the rod's harmonic
        const double re = c2 - n * n, im = n * m.Values().ExcitationPeriod * m.Values().InvQ;
        const double gain = c2 / std::hypot(re, im);
        const double phase = -std::atan2(im, re);
        const double a = h.Sin * gain;
        h.Sin = a * std::cos(phase);
        h.Cos = a * std::sin(phase);
    }
    return s;
}

// The window of the spectrum.
Lab::SystSpec SpectrWindow() {
    using Core::Rgb;
    using Lab::SystCommand;
    using Lab::SystMenu;
    return Lab::SystSpec{
        .Name = Lab::Win::Spectr,
        .Code = Core::FormCode::Sp,
        .View = Lab::ViewKind::Spectr,
        .Caption = " Spectrum Transformation",
        .WindowTwips = {12300, 9600},
        .SettingsAtTwips = {7425, 220},
        .Layout = {.GoAccessKey = true,
                   .SpeedBar = "Speed_Scroll1",
                   .PropertiesFrame = "Frame3D4",
                   .Properties = {{"Label3", " External Period T :", Lab::DrivenRows::EnergyDrive, "Label15",
                                   " ( in natural periods To )", true},
                                  {"Label16", " External Amplitude:", Lab::DrivenRows::EnergyAmplitude, "Label17",
                                   " (degrees of rod deflection)", true},
                                  {"Label_Quality", " Quality Factor:", Quality, nullptr, nullptr, true}},
                   .Speed = {.Slow = -12, .Fast = 2, .LargeChange = 2},
                   .AnimationFrame = "Frame3D6",
                   .PictureTwips = {3000, 3000},
                   .Figures = {.Top = false, .Left = false, .Right = false, .Bottom = false},
                   .Geometry = {.RotorDivisor = 2.7,
                                .HubDivisor = 12.5,
                                .NeedleTailDivisor = 2.5,
                                .ArrowHalfWidthDivisor = 5.5,
                                .RingDivisor = 8,
                                .DoubleRing = false,
                                .SpringOuterDivisor = 3,
                                .SpringInnerDivisor = 6,
                                .Holder = Lab::HolderKind::Rod},
                   .ExitCaption = "E&xit",
                   .InputCaption = "&Input"},
        .Behaviour = {.GlideStep = 0.02, .Return = Lab::SystReturn::Restart, .Close = Lab::SystClose::ExitAndUnload},
        .Menus = {.Bar = {SystMenu::File, SystMenu::Tutorial, SystMenu::View, SystMenu::Settings, SystMenu::Options,
                          SystMenu::Examples, SystMenu::Explanation, SystMenu::Manual, SystMenu::Help, SystMenu::Quit},
                  .FilePrint = false,
                  .PauseForExamples = Lab::ExamplesPause::OnMenu,
                  .Examples = {{.Items = {{"Mnu_Ex_Resonance", "Spectrum at &Resonance T = 3To"},
                                          {"Mnu_Ex_Two", "&Spectrum Transformation  at  T = 2To"},
                                          {"Mnu_Ex_Seven", "Spectrum &Transformation  at  T =  7To"}}}},
                  .ViewMenu = {{"Mnu_System", "The Physical &System", Lab::Win::Syst},
                               {"Mnu_Plots", "Plots of Time &Dependence", Lab::Win::Plots},
                               {"Mnu_Phase", "&Phase Trajectory", Lab::Win::Phase},
                               {"Mnu_Energy", "&Energy Transformations", Lab::Win::Energy}},
                  .ManualCaption = "&Manual",
                  .ExplanationCaption = "Explanatio&n",
                  .HelpMenu = Lab::StandardHelpMenu({.Controls = &Lab::HelpTexts::SpectrControls,
                                                     .Properties = Lab::ChangingProrerties,
                                                     .About = "A&bout...",
                                                     .Separators = Lab::HelpSeparators::None}),
                  .Context = {{SystCommand::StartPause, "Start / Pause"},
                              {SystCommand::Explain, "Explain"},
                              {SystCommand::Separator},
                              {SystCommand::Erase, "Erase"},
                              {SystCommand::Input, "Input"},
                              {SystCommand::Options, "Options"},
                              {SystCommand::Exit, "Exit"}}}};
}

const Lab::SpectrSpec& SpectrSpec() {
    using Core::Rgb;
    using Lab::SystCommand;
    using Lab::SystMenu;
    static const Lab::SpectrSpec spec{
        .View = SpectrWindow(),
        .ChartsCaption = "Input and Output Harmonics",
        .BarsFrame = "Frame_Bars",
        .BarsCaption = "Amplitudes of Harmonics",
        .Bars = Lab::BarsStand::OnMiddle,
        .AmplitudesCaption = "Harmonics",
        .Upper = {.Chart = "Pic_Force",
                  .Bars = "Pic_Input",
                  .BarsLabel = "Label_Input",
                  .BarsCaption = "External Force ( Input )",
                  .Curve = &Core::Palette::HubColor,
                  .Steps = true},
        .Lower = {.Chart = "Pic_Angle",
                  .Bars = "Pic_Output",
                  .BarsLabel = "Label_Output",
                  .BarsCaption = "Oscillator ( Output )"},
        .AddCaption = "&Add",
        .BarsShown = 6,
        .BarsTwips = {3255, 1500}, // as tall as the time charts, whose scales the bars share
        .DarkColors = {Rgb(255, 0, 0), Rgb(255, 255, 0), Rgb(0, 255, 0), Rgb(0, 255, 255), Rgb(255, 0, 255),
                       Rgb(0, 0, 255), Rgb(128, 128, 0), Rgb(0, 128, 0), Rgb(0, 128, 128), Rgb(0, 0, 128)},
        .WhiteColors = {Rgb(255, 0, 0), Rgb(0, 0, 255), Rgb(255, 0, 255), Rgb(128, 128, 0), Rgb(0, 128, 0),
                        Rgb(0, 128, 128), Rgb(128, 0, 0), Core::DesktopColor, Rgb(0, 0, 128), Rgb(0, 255, 255)},
        .Context = {{Lab::SpectrCommand::Draw, "Draw next harmonic"},
                    {Lab::SpectrCommand::Add, "Add next harmonic"},
                    {Lab::SpectrCommand::AddAll, "Add all harmonics"}},
        .EraseKeepsBars = true,
        .Over = Lab::DrawOver::RedrawZeroLines,
    };
    return spec;
}

Spectr::Spectr(Lab::WindowSet& windows, Control& control)
    : HeldPhysics{control.Physics<SpectrPhysics>()}
    , SpectrView(windows, SpectrSpec(), Rotor)
    , S(control.Shared())
    , M(control.Rotor())
    , C(control) {
    N1Box = MakeTimeScaleBox(TimeScaleRules, Periods, "&Go", [this](int periods) { ApplyTimeScale(periods); });
    // The resonance curve and the time scale side by side under the device.
    auto* row = new QWidget(this);
    auto* beside = new QHBoxLayout(row);
    beside->setContentsMargins(0, 0, 0, 0);
    beside->addWidget(BuildCurve());
    beside->addWidget(N1Box->Frame(), 0, Qt::AlignBottom);
    AddUnderDevice(row);
}

Spectr::~Spectr() = default;

QWidget* Spectr::BuildCurve() {
    QGroupBox* frame = Toolkit::Frame(this, "Frame_Curve", "Resonance Curve");
    frame->setFont(Toolkit::Font(Toolkit::Face::Sans, 10, true));
    AddContextOwner(frame);
    auto* column = new QVBoxLayout(frame);
    column->setSpacing(0);
    Pic_Curve = new Toolkit::Picture(frame, "Pic_Curve", Toolkit::PxSize(CurveTwips.width(), CurveTwips.height()));
    Pic_Dial = new Toolkit::Picture(frame, "Pic_Dial", Toolkit::PxSize(CurveTwips.width(), 240));
    column->addWidget(Pic_Curve);
    column->addWidget(Pic_Dial);
    AddContextOwner(Pic_Curve);
    AddContextOwner(Pic_Dial);
    return frame;
}

void Spectr::DrawResonanceCurve() {
    const QSize size = Pic_Curve->PictureSize();
    const int w = size.width(), h = size.height() - 1;
    const int spacing = std::max(1, w / CurveMultiples);
    Pic_Curve->SetBackColor(Slot(&Core::Palette::PlotBackColor));
    Pic_Curve->SetScale(0, h, w, 0);
    Pic_Curve->ClearImage();
    Toolkit::Canvas& c = Pic_Curve->Image();
    const QColor grid = Slot(&Core::Palette::GridColor), curve = Slot(&Core::Palette::AngleColor);
    for (int i = 1; i <= CurveMultiples; ++i) c.Line(i * spacing, 0, i * spacing, h, grid);
    // The bars at the odd multiples, the largest reaching the top; the curve is cut at its height.
    double largest = 0;
    for (int n = 1; n <= CurveMultiples; n += 2) largest = std::max(largest, ResponseFactor(M, n));
    if (largest > 0) {
        const double f = h / largest;
        for (int n = 1; n <= CurveMultiples; n += 2)
            c.Line(n * spacing, 0, n * spacing, ResponseFactor(M, n) * f, curve, 3);
        std::vector<QPointF> points;
        points.reserve(std::size_t(w) + 1);
        points.emplace_back(0, std::min(largest, M.Values().ExcitationFrequency * M.Values().ExcitationFrequency) * f);
        for (int j = 1; j <= w; ++j)
            points.emplace_back(j, std::min(ResponseFactor(M, double(j) / spacing), largest) * f);
        c.Polyline(points, curve, 1);
    }
    // The multiples under the curve.
    std::vector<Lab::StripNumber> multiples;
    for (int i = 0; i <= CurveMultiples; ++i) multiples.push_back({double(i * spacing), i});
    Lab::DrawNumberStrip(*Pic_Dial, multiples, palette().window().color(), palette().windowText().color());
}

void Spectr::ApplyTimeScale(int periods) {
    if (periods == Periods) return;
    Periods = periods;
    Pause();
    Reanalyse();
    SetSystTimeStep();
    RedrawSystRotor();
    SetGoCaption("&Go");
}

void Spectr::SetSystTimeStep() {
    const int s = std::min(100, Core::RoundToInt(6 * (4 + 3 * M.Values().ExcitationPeriod)));
    C.SetTimeStep({.FramesPerPeriod = ColumnsPerCycle(), .SubframesPerFrame = 8, .PerNotch = s * 2, .Divisor = 8});
}

void Spectr::ShowSystProperties() {
    ShowRows(Readout(S, M), PanelRules);
    SetText("Label_Quality", S.FrictionOn ? " Quality Factor:" : " No friction");
}

void Spectr::BeforeGo() {
    SpectrView::BeforeGo();
    if (!Rotor.ThrowRodOnGo()) return;
    RedrawSystRotor();
    // The jump of the rod at the period start, upright in green across both charts.
    const QColor green = Toolkit::Bgr(Core::Rgb(0, 255, 0));
    for (auto [chart, scale] : {std::pair{&UpperChart(), Series().UpperScale}, {&LowerChart(), Series().LowerScale}}) {
        Lab::Trace t;
        t.Start(-M.Values().RodAngle * scale);
        chart->Jump(t, M.Values().RodAngle * scale, green);
    }
    RestartTraces();
}

void Spectr::Tick() {
    const double before = M.Values().RodAngle;
    SpectrView::Tick();
    // The rod in the output's scale under the angle, a point a column and upright where it flips.
    Lab::StripChart& chart = LowerChart();
    const double scale = Series().LowerScale;
    const QColor hub = Slot(&Core::Palette::HubColor);
    if (M.Values().RodAngle == before) return chart.Dot(M.Values().RodAngle * scale, hub);
    Lab::Trace t;
    t.Start(before * scale);
    chart.Jump(t, M.Values().RodAngle * scale, hub);
}

void Spectr::Activated(Core::FormCode reason) {
    // A drive of zero amplitude gets 15 degrees before anything is shown, so the labels show the drive analysed.
    if (M.Values().RodAmplitude == 0) {
        Toolkit::ShowBox(this, WarnNoDrivingForce());
        C.LoadRodAmplitude(" 15");
    }
    const auto warning = SpectrumWarning({.UnboundedResonance = M.Values().UnboundedResonance,
                                          .Broken = M.Values().Broken || M.Values().SteadyAmplitude > Core::TwoPi});
    if (warning) {
        // Neither the steady start is forced nor a stale spectrum left to draw from.
        Toolkit::ShowBox(this, *warning);
        ShowSystProperties();
        ShowNothing();
        Pic_Curve->SetBackColor(Slot(&Core::Palette::PlotBackColor));
        Pic_Curve->ClearImage();
        return;
    }
    C.StartSteadyUndecomposed();
    N1Box->Show(Periods);
    SpectrView::Activated(reason);
    SetSystTimeStep();
    ShowSystProperties();
    EnableGo(true);
}

Lab::SpectrSeries Spectr::Analyse() {
    Lab::SpectrSeries s{.Upper = RodSeries(M), .Lower = SteadySeries(M)};
    const double half = UpperChart().Picture().PictureSize().height() / 2.0 - 2;
    const double halfOut = LowerChart().Picture().PictureSize().height() / 2.0 - 2;
    // The first input harmonic spans the input's half height; the output's largest harmonic or its amplitude the
    // output's, rescaled once.
    s.UpperScale = half / std::max(4 / std::numbers::pi * M.Values().RodAmplitude, 1e-6);
    s.LowerScale = OutputScale(M, s.Lower, halfOut);
    s.Cycles = Periods;
    DrawResonanceCurve();
    return s;
}

} // namespace Square

namespace Square {

Core::BoxText Spectr::ExamplePrompt(int index) const {
    return {.Title = "", .Text = Examples[index].Prompt};
}

void Spectr::ApplyExample(int index) {
    const Example& e = Examples[index];
    // The model taking the example is no longer broken.
    C.LoadExample({.Drive = Core::Format(e.Period, "#0.0#"),
                   .Amplitude = Core::Format(e.Rod, "#0.0#"),
                   .Quality = Core::Format(e.Quality, "#0.0#"),
                   .Angle = "0.0",
                   .Velocity = "0.0",
                   .StartSteady = true,
                   .Decompose = false,
                   .AfterFull = Core::AfterFull::Pause});
    Periods = e.Periods;
    N1Box->Show(Periods);
    Pause();
    Phys().NoteGlideStart(float(M.Motion().Angle));
    Reanalyse();
    SetSystTimeStep();
    ShowSystProperties();
    DrawSystDial();
    GlideSystNeedle();
    SetGoCaption("&Start");
    EnableGo(true);
    Button(index == 2 ? "Command_Go" : "Command_Draw")->setFocus(Qt::OtherFocusReason);
}

} // namespace Square
