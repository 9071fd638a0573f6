#include "Common/Lab/Parametric/ParametricSpectr.h"

#include "Common/Core/ModelBasics.h"
#include "Common/Core/Rounding.h"
#include "Common/Lab/Help/HelpTexts.h"

#include <algorithm>

namespace Lab {

SpectrSpec ParametricSpectrSpec(const ParametricSpectrData& d) {
    return {
        .View = {.Name = Win::Spectr,
                 .Code = Core::FormCode::Sp,
                 .View = ViewKind::Spectr,
                 .Caption = d.Caption,
                 .WindowTwips = {12300, 9600},
                 .Layout = {.GoAccessKey = true,
                            .SpeedBar = "Speed_Scroll1",
                            .Panel = PanelLayout::TwoColumns,
                            .PropertiesFrame = "Frame3D2",
                            .InitialFrame = "Frame3D3",
                            .Properties = {{"Label_Period_Name", "Period of Modulation", *ParametricRows::Spectr.Period,
                                            "Label_Period_Unit", " (in natural periods  To)"},
                                           {"Label_Depth_Name", "Depth of Modulation", *ParametricRows::Spectr.Depth,
                                            "Label_Depth_Unit", " (in percent)"},
                                           ParametricQualityRow(ParametricRows::Spectr, false)},
                            .Initial = {{"Label_Angle_Name", " Deflection Angle:", *ParametricRows::Spectr.Angle,
                                         "Label_Angle_Unit", " ( in degrees )"},
                                        {"Label_Velocity_Name", " Angular Velocity:", *ParametricRows::Spectr.Velocity,
                                         "Label_Velocity_Unit", d.VelocityUnit}},
                            .Speed = {.Slow = d.SlowSpeed, .Fast = 2, .LargeChange = 2, .Upright = true},
                            .AnimationFrame = "Frame3D6",
                            .PictureTwips = {3000, 3000},
                            // The spectrum's dial stands alone in its frame, without figures around it.
                            .Figures = {.Top = false, .Left = false, .Right = false, .Bottom = false},
                            .Geometry = {.RotorDivisor = 2.7,
                                         .HubDivisor = d.HubDivisor,
                                         .RingDivisor = 8,
                                         .ArcFraction = 0.65,
                                         .SpringOuterDivisor = 3,
                                         .SpringInnerDivisor = 6,
                                         .Rotor = RotorKind::Weighted},
                            .ExitCaption = "E&xit"},
                 .Behaviour = {.GlideStep = d.GlideStep,
                               .Return = SystReturn::Restart,
                               .Close = SystClose::ExitAndUnload},
                 .Menus = {.Bar = {SystMenu::File, SystMenu::Tutorial, SystMenu::View, SystMenu::Options,
                                   SystMenu::Explanation, SystMenu::Examples, SystMenu::Manual, SystMenu::Help,
                                   SystMenu::Quit},
                           .FilePrint = false,
                           .PauseForExamples = Lab::ExamplesPause::OnMenu,
                           .Examples = {{.Items = d.Examples}},
                           .ViewMenu = {{"Mnu_System", "The Physical &System", Win::Syst},
                                        {"Mnu_Plots", "Plots of Time &Dependence", Win::Plots},
                                        {"Mnu_Phase", "&Phase Trajectory", Win::Phase},
                                        {"Mnu_Energy", "&Energy Transformations", Win::Energy}},
                           .ManualCaption = "&Manual",
                           .ExplanationCaption = "Explanatio&n",
                           .ExamplesCaption = "Exa&mples",
                           .HelpMenu = StandardHelpMenu(
                               {.Controls = &HelpTexts::SpectrControls,
                                .Properties = ChangingProrerties,
                                .About = "A&bout...",
                                .Separators = d.HelpSeparators ? HelpSeparators::Sep : HelpSeparators::None}),
                           .Context = {{SystCommand::StartPause, "Start / Pause"},
                                       {SystCommand::Erase, "Erase"},
                                       {SystCommand::Separator},
                                       {SystCommand::Explain, "Explain"},
                                       {SystCommand::Options, "Options"},
                                       {SystCommand::Exit, "Exit"}}}},
        .ChartsCaption = "Harmonics of the Deflection Angle and of the Angular Velocity",
        .AmplitudesCaption = "Amplitudes of harmonics (in degrees):",
        .Upper = {.Chart = "Pic_Ang",
                  .Bars = "Pic_HrmA",
                  .BarsLabel = "Label_Aharm",
                  .BarsCaption = "Angle harmonics",
                  .Curve = &Core::Palette::AngleColor,
                  .Sum = d.UpperSum},
        .Lower = {.Chart = "Pic_Vel",
                  .Bars = "Pic_HrmV",
                  .BarsLabel = "Label_Vharm",
                  .BarsCaption = "Velocity harmonics",
                  .Curve = &Core::Palette::VelocityColor,
                  .Sum = d.LowerSum},
        .Commands = {SpectrCommand::Draw, SpectrCommand::Add, SpectrCommand::DrawAll, SpectrCommand::AddAll,
                     SpectrCommand::Skip},
        .Add = AddThen::MovesOn,
        .DrawAll = DrawAllDraws::HarmonicsAndSums,
        .AddOrdinalsUpTo = d.AddOrdinalsUpTo,
        .AmplitudeLines = d.AmplitudeLines,
        .Instructions = d.Instructions,
        .BarsShown = 7,
        .PlainBars = d.PlainBars,
        .BarSpacing = d.BarSpacing,
        .NumbersShown = d.NumbersShown,
        .ChartTwips = {9375, 1400},
        .BarsTwips = {2055, 1200},
        .DarkColors = d.DarkColors,
        .WhiteColors = d.WhiteColors,
        .Context = {{SpectrCommand::Draw, "Draw next harmonic"},
                    {SpectrCommand::Add, "Add next harmonic"},
                    {SpectrCommand::AddAll, "Add all harmonics"}},
        .StartCaption = "&Go",
    };
}

SpectrSeries ParametricSeries(const SampledCycle& cycle, double excitationPeriod, int columnsPerPeriod,
                              QSize upperChart, QSize lowerChart) {
    SampledCycle c = cycle;
    c.UpperFloor = 0.1 * Core::RadPerDeg;
    c.LowerFloor = 0.1 * Core::RadPerDeg * excitationPeriod;
    SpectrSeries s = SeriesOfCycle(c, upperChart.height() / 2.0 - 2, lowerChart.height() / 2.0 - 2);
    const int periods = Core::RoundToInt((upperChart.width() + 10) / double(columnsPerPeriod));
    s.Cycles = std::max(1, periods / 2);
    s.ColumnsPerCycle = 2 * columnsPerPeriod;
    s.LinesPerCycle = 2;
    return s;
}

ParametricReadout ParametricCycleReadout(bool frictionOn, std::string quality, std::string period, std::string depth,
                                         double startAngle, double startVelocity, double excitationFrequency) {
    return {frictionOn,
            std::move(quality),
            std::move(period),
            std::move(depth),
            " " + Core::Format(startAngle * Core::DegPerRad, "##0.0#"),
            " " + Core::Format(startVelocity * excitationFrequency, "#0.0##")};
}

} // namespace Lab
