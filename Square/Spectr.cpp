#include "Square/Spectr.h"

#include "Common/Core/NumberPattern.h"
#include "Common/Core/Rounding.h"
#include "Common/Toolkit/Boxes.h"
#include "Square/HLP.h"
#include "Square/Syst.h"

#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Square {

namespace {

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

} // namespace

Core::Spectrum RodSeries(const Model& m, int count) {
    return Core::SquareWaveSeries(m.RodAmplitude, count);
}

Core::Spectrum SteadySeries(const Model& m, int count) {
    Core::Spectrum s = RodSeries(m, count);
    const double c2 = m.StiffnessCoef;
    for (Core::Harmonic& h : s.Terms) {
        const double n = h.Number;
        // phi = c^2 / (c^2 - n^2 + i n c / Q) times the rod's harmonic
        const double re = c2 - n * n, im = n * m.ExcitationPeriod * m.InvQ;
        const double gain = c2 / std::hypot(re, im);
        const double phase = -std::atan2(im, re);
        const double a = h.Sin * gain;
        h.Sin = a * std::cos(phase);
        h.Cos = a * std::sin(phase);
    }
    return s;
}

const Lab::SpectrSpec& SpectrSpec() {
    using Core::Rgb;
    using Lab::SystCommand;
    using Lab::SystMenu;
    static const Lab::SpectrSpec spec{
        .View = {.Name = "Spectr",
                 .Code = Core::FormCode::Sp,
                 .View = Lab::ViewKind::Spectr,
                 .SpeedBar = "Speed_Scroll1",
                 .PropertiesFrame = "Frame3D4",
                 .Caption = " Spectrum Transformation",
                 .WindowTwips = {12300, 9600},
                 .Properties = {{"Label3", " External Period T :", "Label_Frequency", "Label15",
                                 " ( in natural periods To )", true},
                                {"Label16", " External Amplitude:", "Label_Amplitude", "Label17",
                                 " (degrees of rod deflection)", true},
                                {"Label_Quality", " Quality Factor:", "Quality_Value", nullptr, nullptr, true}},
                 .SpeedMin = -12,
                 .SpeedMax = 2,
                 .SpeedLargeChange = 2,
                 .AnimationFrame = "Frame3D6",
                 .PictureTwips = {3000, 3000},
                 .Geometry = {.RotorDivisor = 2.7,
                              .HubDivisor = 12.5,
                              .NeedleTailDivisor = 2.5,
                              .ArrowHalfWidthDivisor = 5.5,
                              .RingDivisor = 8,
                              .DoubleRing = false,
                              .SpringOuterDivisor = 3,
                              .SpringInnerDivisor = 6,
                              .Holder = Lab::HolderKind::Rod},
                 .GlideStep = 0.02,
                 .Return = Lab::SystReturn::Restart,
                 .Close = Lab::SystClose::Exit,
                 .Hints = {{"Command_Draw", "Click to draw the next harmonic component"},
                           {"Command_Add", "Click to draw the sum of the harmonics drawn"},
                           {"Command_All", "Click to draw all harmonics up to the indicated one"},
                           {"Command_AddAll", "Click to draw the sum of all harmonics up to the indicated one"},
                           {"Command_Erase", "Click to erase the plots and restart the steady motion"},
                           {"Command_Change", "Click to change parameters"},
                           {"Command_Exit", "Click to return to the Title page"}},
                 .HintAtStart = "To draw the harmonics click <Draw>; to add them up click <Add>",
                 .Menus = {SystMenu::File, SystMenu::Tutorial, SystMenu::View, SystMenu::Settings, SystMenu::Options,
                           SystMenu::Examples, SystMenu::Explanation, SystMenu::Manual, SystMenu::Help, SystMenu::Quit},
                 .FilePrint = false,
                 .PauseOnExamplesMenu = true,
                 .Examples = {{.Items = {{"Mnu_Ex_Resonance", "Spectrum at &Resonance T = 3To"},
                                         {"Mnu_Ex_Two", "&Spectrum Transformation  at  T = 2To"},
                                         {"Mnu_Ex_Seven", "Spectrum &Transformation  at  T =  7To"}}}},
                 .ViewMenu = {{"Mnu_System", "The Physical &System", "Syst"},
                              {"Mnu_Plots", "Plots of Time &Dependence", "Plots"},
                              {"Mnu_Phase", "&Phase Trajectory", "Phase"},
                              {"Mnu_Energy", "&Energy Transformations", "Energy"}},
                 .ManualCaption = "&Manual",
                 .HelpMenu = {{"Mnu_General", "&General Instructions", &Lab::HelpTexts::GeneralInstructions},
                              {"Mnu_Scr_Config", "&Screen Configuration", &Lab::HelpTexts::ScreenConfig},
                              {"Mnu_Controls", "On-Screen &Controls", &Lab::HelpTexts::SpectrControls},
                              {"Mnu_Properties", "Changing &Prorerties", &Lab::HelpTexts::ChangingProperties},
                              {"Mnu_Choosing", "Choosing &Options", &Lab::HelpTexts::ChoosingOptions},
                              {"Mnu_Help_Ph", "&Help on Physics"},
                              {"Mnu_About", "A&bout...", &Lab::HelpTexts::About}},
                 .Context = {{SystCommand::StartPause, "Start / Pause"},
                             {SystCommand::Explain, "Explain"},
                             {SystCommand::Separator},
                             {SystCommand::Erase, "Erase"},
                             {SystCommand::Input, "Input"},
                             {SystCommand::Options, "Options"},
                             {SystCommand::Exit, "Exit"}}},
        .ChartsCaption = "Input and Output Harmonics",
        .BarsFrame = "Frame_Bars",
        .BarsCaption = "Amplitudes of Harmonics",
        .AmplitudesCaption = "Harmonics",
        .Upper = {.Chart = "Pic_Force",
                  .Bars = "Pic_Input",
                  .BarsLabel = "Label_Input",
                  .BarsCaption = "External Force ( Input )",
                  .Curve = &Core::Palette::HubColor},
        .Lower = {.Chart = "Pic_Angle",
                  .Bars = "Pic_Output",
                  .BarsLabel = "Label_Output",
                  .BarsCaption = "Oscillator ( Output )"},
        .AddCaption = "&Add",
        .BarsShown = 6,
        .DarkColors = {Rgb(255, 0, 0), Rgb(255, 255, 0), Rgb(0, 255, 0), Rgb(0, 255, 255), Rgb(255, 0, 255),
                       Rgb(0, 0, 255), Rgb(128, 128, 0), Rgb(0, 128, 0), Rgb(0, 128, 128), Rgb(0, 0, 128)},
        .WhiteColors = {Rgb(255, 0, 0), Rgb(0, 0, 255), Rgb(255, 0, 255), Rgb(128, 128, 0), Rgb(0, 128, 0),
                        Rgb(0, 128, 128), Rgb(128, 0, 0), Core::DesktopColor, Rgb(0, 0, 128), Rgb(0, 255, 255)},
        .Context = {{Lab::SpectrCommand::Draw, "Draw next harmonic"},
                    {Lab::SpectrCommand::Add, "Add next harmonic"},
                    {Lab::SpectrCommand::AddAll, "Add all harmonics"}},
    };
    return spec;
}

Spectr::Spectr(Lab::WindowSet& windows, Model& model)
    : SpectrView(windows, SpectrSpec())
    , M(model) {}

void Spectr::SetSystTimeStep() {
    const int s = std::min(100, Core::RoundToInt(6 * (4 + 3 * M.ExcitationPeriod)));
    M.SetViewTiming({.FramesPerPeriod = ColumnsPerCycle(),
                     .SubframesPerFrame = 8,
                     .StepsPerSubframe = std::max(1, s * 2 * (3 - M.Options.SpeedValue) / 8)});
}

Lab::DialMarks Spectr::Marks() const {
    return RodMarks(M, true);
}

void Spectr::ShowSystProperties() {
    SetText("Label_Frequency", M.ExcitationPeriodText.substr(0, 6));
    SetText("Label_Amplitude", M.RodAmplitudeText.substr(0, 6));
    if (M.FrictionOn) {
        SetText("Quality_Value", M.QualityText);
        SetText("Label_Quality", " Quality Factor:");
    } else {
        SetText("Quality_Value", "    -  ");
        SetText("Label_Quality", " No friction");
    }
}

void Spectr::StartLive() {
    M.Angle = M.SteadyStartAngle;
    M.AngVelocity = M.SteadyStartVelocity;
    M.RodAngle = M.RodAmplitude;
    M.FrameCount = 0;
}

void Spectr::BeforeGo() {
    SpectrView::BeforeGo();
    if (M.RodAngle == 0) M.RodAngle = M.RodAmplitude;
}

void Spectr::Activate() {
    // A drive of zero amplitude gets 15 degrees before anything is shown, so the labels show the drive analysed.
    if (M.RodAmplitude == 0) {
        Toolkit::ShowBox(this, WarnNoDrivingForce());
        M.RodAmplitudeText = " 15";
        M.RecomputeModel();
    }
    const auto warning = SpectrumWarning(
        {.UnboundedResonance = M.UnboundedResonance, .Broken = M.Broken || M.SteadyAmplitude > Core::TwoPi});
    if (warning) {
        // Neither the steady start is forced nor a stale spectrum left to draw from.
        Toolkit::ShowBox(this, *warning);
        ShowSystProperties();
        ShowNothing();
        return;
    }
    M.SetStartSteady(true);
    M.Decompose = false;
    SpectrView::Activate();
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
    s.UpperScale = half / (4 / std::numbers::pi * M.RodAmplitude);
    double largest = std::max(M.SteadyAmplitude, 1e-6);
    for (const auto& h : s.Lower.Terms) largest = std::max(largest, h.Amplitude());
    s.LowerScale = halfOut / largest;
    s.Cycles = Periods;
    if (M.ExcitationFrequency > 0)
        for (double t = M.ExcitationFrequency; t < s.Cycles; t += M.ExcitationFrequency) s.CycleLines.push_back(t);
    return s;
}

} // namespace Square

namespace Square {

Core::BoxText Spectr::ExamplePrompt(int index) const {
    return {.Title = "", .Text = Examples[index].Prompt};
}

void Spectr::ApplyExample(int index) {
    const Example& e = Examples[index];
    M.Poincare.Clear();
    M.ExcitationPeriodText = Core::Format(e.Period, "#0.0#");
    M.RodAmplitudeText = Core::Format(e.Rod, "#0.0#");
    M.QualityText = Core::Format(e.Quality, "#0.0#");
    M.FrictionOn = true;
    M.InitAngleText = M.InitVelocityText = "0.0";
    M.Broken = false;
    M.RecomputeModel();
    M.SetStartSteady(true);
    M.Decompose = false;
    M.Options.AfterFullMode = Core::AfterFull::Pause;
    Periods = e.Periods;
    Pause();
    M.GlideStartAngle = float(M.Angle);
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
