#include "Lintum/Spectr.h"

#include "Common/Core/NumberPattern.h"
#include "Common/Core/Rounding.h"
#include "Common/Lab/Parametric/ParametricPanel.h"
#include "Common/Lab/Spectr/CycleSeries.h"

#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace Lintum {

namespace {

constexpr int SubframesPerColumn = 4;

struct Example {
    const char* Caption;
    double Period, Depth, Quality;
    bool Friction;
    double Angle, Velocity;
    const char* Prompt;
};

const Example Examples[] = {
    {"&Regeneration mode at n=1", 0.4566, 20, 6.893, true, 50, 0.19,
     "This example shows parametrically excited steady periodic oscillations at tuning to the first resonance (n = "
     "1), when all the energy supplied by the modulation of the inertia moment is dissipated due to friction.  Here "
     "you can observe the spectrum of these periodic non-sinusoidal oscillations.  Their period equals two periods "
     "of the parameter modulation, and is close to the natural period of the pendulum.  That's why the first "
     "harmonic dominates in the spectrum of steady oscillations. "},
    {"&Boundary of n=1 Interval", 0.47286, 10, 20, false, 35, 0.55,
     "In this example you can observe steady periodic parametric oscillations at the left boundary of the first "
     "interval (n = 1) of parametric resonance without friction.  The energy received by the pendulum due to "
     "modulation of the inertia moment is just equal to the energy transmitted back to the source that provides the "
     "modulation.  The period of these steady oscillations equals two periods of the parameter modulation, and is "
     "close to the natural period of the pendulum.  That's why the first harmonic dominates in the spectrum of "
     "steady oscillations. "},
    {"&Near n=2 Resonsnce", 0.9723, 30, 20, false, 40, -0.3,
     "In this example you can observe steady periodic parametric oscillations without friction in the vicinity of "
     "the second resonance (n = 2).  At steady parametric oscillations the period equals two periods of the "
     "parameter modulation. In this case approximately two cycles of natural oscillations are performed during two "
     "periods of modulation.  That's why the second harmonic dominates in the  spectrum of these steady "
     "oscillations. \n    In steady parametric oscillations without friction, the energy received by the pendulum "
     "due to modulation of the inertia moment is just equal to the energy transmitted back to the source which "
     "provides the modulation. "},
    {"Regeneration &Mode at n=3", 1.41157, 35, 300, true, 16, 0.46,
     "This example shows parametrically excited steady periodic oscillations at tuning to the third resonance (n = "
     "3), when all the energy supplied by the modulation of the inertia moment is dissipated due to friction.  Here "
     "you can observe the spectrum of these periodic non-sinusoidal oscillations.  The third harmonic dominates in "
     "the spectrum because in this case approximately three cycles of natural oscillations are performed during two "
     "cycles of the parameter variation (i.e., during one period of the steady oscillations). "},
};

} // namespace

Core::Parity SpectrParity(double excitationPeriod) {
    return excitationPeriod >= 0.7 && excitationPeriod <= 1.2 ? Core::Parity::Even : Core::Parity::Odd;
}

SpectrCycle FindSpectrCycle(Model& m) {
    if (!m.SteadyReached) {
        // The default regime, the first example's; it stays unconfirmed, so the next opening loads it again.
        m.ExcitationPeriodText = Core::ParameterText(0.4566, "0.0####");
        m.DepthText = Core::ParameterText(20, "#0.0");
        m.QualityText = Core::ParameterText(6.893, "0.0###");
        m.InitAngleText = Core::ParameterText(50, "#0.0");
        m.InitVelocityText = Core::ParameterText(0.19, "0.0##");
        m.FrictionOn = true;
        m.RecomputeModel();
        m.PrecomputeMaximaCapped(2);
    }
    SpectrCycle c{
        .StartAngle = m.SavedAngle, .StartVelocity = m.SavedAngVelocity, .Parity = SpectrParity(m.ExcitationPeriod)};
    c.Samples = m.SampleCycle(c.StartAngle, c.StartVelocity, SpectrCycleSteps);
    return c;
}

const Lab::SpectrSpec& SpectrSpec() {
    using Core::Rgb;
    using Lab::SpectrCommand;
    using Lab::SystCommand;
    using Lab::SystMenu;
    static const Lab::SpectrSpec spec{
        .View = {.Name = "Spectr",
                 .Code = Core::FormCode::Sp,
                 .View = Lab::ViewKind::Spectr,
                 .SpeedBar = "Speed_Scroll1",
                 .Panel = Lab::PanelLayout::TwoColumns,
                 .PropertiesFrame = "Frame3D2",
                 .InitialFrame = "Frame3D3",
                 .Caption = "Spectrum of Oscillations",
                 .WindowTwips = {12300, 9600},
                 .Properties = {{"Label_Period_Name", "Period of Modulation", "Label_Frequency", "Label_Period_Unit",
                                 " (in natural periods  To)"},
                                {"Label_Depth_Name", "Depth of Modulation", "Label_Amplitude", "Label_Depth_Unit",
                                 " (in percent)"},
                                {"Label_Quality", " Quality Factor:", "Quality_Value"}},
                 .Initial = {{"Label_Angle_Name", " Deflection Angle:", "Label_Angle", "Label_Angle_Unit",
                              " ( in degrees )"},
                             {"Label_Velocity_Name", " Angular Velocity:", "Label_Velocity", "Label_Velocity_Unit",
                              " ( in nat. freq. units )"}},
                 .SpeedMin = -12,
                 .SpeedMax = 2,
                 .SpeedLargeChange = 2,
                 .SpeedBarUpright = true,
                 .AnimationFrame = "Frame3D6",
                 .PictureTwips = {3000, 3000},
                 .Geometry = {.RotorDivisor = 2.7,
                              .HubDivisor = 12,
                              .RingDivisor = 8,
                              .ArcFraction = 0.65,
                              .SpringOuterDivisor = 3,
                              .SpringInnerDivisor = 6,
                              .Rotor = Lab::RotorKind::Weighted},
                 .GlideStep = 0.02,
                 .Return = Lab::SystReturn::Restart,
                 .Close = Lab::SystClose::ExitAndUnload,
                 .Menus = {SystMenu::File, SystMenu::Tutorial, SystMenu::View, SystMenu::Options, SystMenu::Explanation,
                           SystMenu::Examples, SystMenu::Manual, SystMenu::Help, SystMenu::Quit},
                 .FilePrint = false,
                 .PauseOnExamplesMenu = true,
                 .Examples = {{.Items = {{"Mnu_Ex_Regen1", Examples[0].Caption},
                                         {"Mnu_Ex_Boundary1", Examples[1].Caption},
                                         {"Mnu_Ex_Near2", Examples[2].Caption},
                                         {"Mnu_Ex_Regen3", Examples[3].Caption}}}},
                 .ViewMenu = {{"Mnu_System", "The Physical &System", "Syst"},
                              {"Mnu_Plots", "Plots of Time &Dependence", "Plots"},
                              {"Mnu_Phase", "&Phase Trajectory", "Phase"},
                              {"Mnu_Energy", "&Energy Transformations", "Energy"}},
                 .ManualCaption = "&Manual",
                 .ExplanationCaption = "Explanatio&n",
                 .ExamplesCaption = "Exa&mples",
                 .ExitCaption = "E&xit",
                 .HelpMenu = {{"Mnu_General", "&General Instructions", &Lab::HelpTexts::GeneralInstructions},
                              {"Mnu_Scr_Config", "&Screen Configuration", &Lab::HelpTexts::ScreenConfig},
                              {"Mnu_Controls", "On-Screen &Controls", &Lab::HelpTexts::SpectrControls},
                              {"Mnu_Properties", "Changing &Prorerties", &Lab::HelpTexts::ChangingProperties},
                              {"Mnu_Choosing", "Choosing &Options", &Lab::HelpTexts::ChoosingOptions},
                              {"Mnu_Sep1"},
                              {"Mnu_Help_Ph", "&Help on Physics"},
                              {"Mnu_Sep2"},
                              {"Mnu_About", "A&bout...", &Lab::HelpTexts::About}},
                 .Context = {{SystCommand::StartPause, "Start / Pause"},
                             {SystCommand::Erase, "Erase"},
                             {SystCommand::Separator},
                             {SystCommand::Explain, "Explain"},
                             {SystCommand::Options, "Options"},
                             {SystCommand::Exit, "Exit"}}},
        .ChartsCaption = "Harmonics of the Deflection Angle and of the Angular Velocity",
        .BarsFrame = "Frame_Bars",
        .BarsCaption = "Harmonics",
        .AmplitudesCaption = "Amplitudes of harmonics (in degrees):",
        .Upper = {.Chart = "Pic_Ang",
                  .Bars = "Pic_HrmA",
                  .BarsLabel = "Label_Aharm",
                  .BarsCaption = "Angle harmonics",
                  .Curve = &Core::Palette::AngleColor,
                  .Sum = &Core::Palette::GridColor},
        .Lower = {.Chart = "Pic_Vel",
                  .Bars = "Pic_HrmV",
                  .BarsLabel = "Label_Vharm",
                  .BarsCaption = "Velocity harmonics",
                  .Curve = &Core::Palette::VelocityColor,
                  .Sum = &Core::Palette::GridColor},
        .Commands = {SpectrCommand::Draw, SpectrCommand::Add, SpectrCommand::DrawAll, SpectrCommand::AddAll,
                     SpectrCommand::Skip},
        .Add = Lab::AddThen::MovesOn,
        .DrawAll = Lab::DrawAllDraws::HarmonicsAndSums,
        .AmplitudeLines = 3,
        .Instructions = "To draw the plots  of harmonic components of the periodic process click <Draw> button To "
                        "skip next harmonic  click  <Skip> button To draw the sum of harmonics click  <Add> To begin "
                        "the simulation click <Go> button",
        .BarsShown = 7,
        .PlainBars = 6,
        .BarSpacing = 14,
        .NumbersShown = 6,
        .ChartTwips = {10400, 1400},
        .DarkColors = {Rgb(255, 128, 0), Rgb(255, 0, 255), Rgb(0, 128, 255), Rgb(128, 128, 0), Rgb(255, 0, 128),
                       Rgb(0, 128, 255), Rgb(0, 128, 0), Rgb(0, 128, 128)},
        .WhiteColors = {Rgb(0, 0, 255), Rgb(255, 0, 255), Rgb(128, 128, 0), Rgb(0, 128, 0), Rgb(0, 128, 128),
                        Rgb(128, 0, 0), Core::DesktopColor, Rgb(0, 0, 128)},
        .Context = {{SpectrCommand::Draw, "Draw next harmonic"},
                    {SpectrCommand::Add, "Add next harmonic"},
                    {SpectrCommand::AddAll, "Add all harmonics"}},
        .StartCaption = "&Go",
    };
    return spec;
}

Spectr::Spectr(Lab::WindowSet& windows, Model& model)
    : ParametricModelHooks(windows, SpectrSpec(), model) {
    // The view changes no parameters: its examples and the other windows do.
    if (QPushButton* input = Button("Command_Change")) input->hide();
}

void Spectr::Activate() {
    // Found and analysed before the view restarts on it, so the rotor glides to the cycle's start.
    Analysed = FindSpectrCycle(M);
    SpectrView::Activate();
    SetSystTimeStep();
    ShowSystProperties();
}

Lab::SpectrSeries Spectr::Analyse() {
    const CycleSamples& c = Analysed.Samples;
    Lab::SpectrSeries s = Lab::SeriesOfCycle({.Upper = c.Angles,
                                              .Lower = c.Velocities,
                                              .Parity = Analysed.Parity,
                                              .Count = SpectrHarmonics,
                                              .ScaleHarmonics = 3,
                                              .UpperFloor = 0.1 * Core::RadPerDeg,
                                              .LowerFloor = 0.1 * Core::RadPerDeg * M.ExcitationPeriod},
                                             UpperChart().Picture().PictureSize().height() / 2.0 - 2,
                                             LowerChart().Picture().PictureSize().height() / 2.0 - 2);
    // 105 columns a modulation period, as many whole cycles of two periods as the chart's width holds, and a
    // time line at the end of each period.
    const int periods = Core::RoundToInt((UpperChart().Picture().PictureSize().width() + 10) / 105.0);
    s.Cycles = std::max(1, periods / 2);
    s.ColumnsPerCycle = 2 * 105;
    s.LinesPerCycle = 2;
    return s;
}

void Spectr::SetSystTimeStep() {
    M.SetViewTiming({.FramesPerPeriod = std::max(2, ColumnsPerCycle() / 2),
                     .SubframesPerFrame = SubframesPerColumn,
                     .StepsPerSubframe = std::max(2, (90 - 42 * M.Options.SpeedValue) / 4)});
}

bool Spectr::EndFrame() {
    // The replay writes no records; the phase runs on through the period ends.
    if (++M.FrameCount < M.Timing.FramesPerPeriod) return false;
    M.FrameCount = 0;
    ++M.PeriodCount;
    return true;
}

void Spectr::StartLive() {
    M.StartPeriodAt(Analysed.StartAngle, Analysed.StartVelocity);
    M.FrameCount = 0;
}

void Spectr::RestoreSystState() {
    // The other views go on from the start of the analysed cycle.
    StartLive();
    M.SavePeriodStart();
}

void Spectr::ShowSystProperties() {
    static constexpr Lab::ParametricLabels labels{.QualityName = "Label_Quality",
                                                  .QualityValue = "Quality_Value",
                                                  .QualityCaption = " Quality Factor:",
                                                  .QualityOff = "    -  "};
    SetTexts(Lab::ParametricPanelTexts(
        labels, {.FrictionOn = M.FrictionOn,
                 .Quality = " " + M.QualityText,
                 .Period = " " + Core::Format(M.ExcitationPeriod, "0.0###"),
                 .Depth = " " + Core::Format(100 * M.Depth, "#0.0##"),
                 .Angle = " " + Core::Format(Analysed.StartAngle * Core::DegPerRad, "##0.0#"),
                 .Velocity = " " + Core::Format(Analysed.StartVelocity * M.ExcitationFrequency, "#0.0##")}));
}

std::string Spectr::AmplitudeText(int line) const {
    const Core::Spectrum& s = Series().Upper;
    const auto deg = [&s](int i) { return i < int(s.Terms.size()) ? s.Terms[i].Amplitude() * Core::DegPerRad : 0.0; };
    const bool odd = Analysed.Parity == Core::Parity::Odd;
    static const char* oddLeft[] = {"1---- ", "3---- ", "5---- "};
    static const char* oddRight[] = {"  7---- ", "  9---- ", "  11--- "};
    static const char* evenLeft[] = {"2---- ", "4---- ", "6---- "};
    static const char* evenRight[] = {"  8---- ", "  10--- ", "  12--- "};
    return std::string(odd ? oddLeft[line] : evenLeft[line]) + Core::Format(deg(line), "#0.00") +
           (odd ? oddRight[line] : evenRight[line]) + Core::Format(deg(line + 3), "#0.00");
}

Core::BoxText Spectr::ExamplePrompt(int index) const {
    return {.Title = "Examples", .Text = Examples[index].Prompt, .Icon = Core::BoxIcon::Information};
}

void Spectr::ApplyExample(int index) {
    const Example& e = Examples[index];
    M.ExcitationPeriodText = Core::ParameterText(e.Period, "#0.0#####");
    M.DepthText = Core::ParameterText(e.Depth, "#0.0#####");
    M.QualityText = Core::ParameterText(e.Quality, index == 3 ? "##0.0#####" : "#0.0#####");
    M.InitAngleText = Core::ParameterText(e.Angle, "#0.0#####");
    M.InitVelocityText = Core::ParameterText(e.Velocity, "#0.0#####");
    M.FrictionOn = e.Friction;
    M.RecomputeModel();
    M.PrecomputeMaximaCapped(4);
    M.SteadyReached = true;
    Erase();
    M.GlideStartAngle = float(M.Angle);
    Activate();
}

} // namespace Lintum
