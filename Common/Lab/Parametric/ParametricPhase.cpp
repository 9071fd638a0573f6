#include "Common/Lab/Parametric/ParametricPhase.h"

#include "Common/Lab/Parametric/ParametricRows.h"

namespace Lab {

namespace {

SystSpec PhaseWindow(const SystSpec& plots, const ParametricPhaseData& d) {
    SystSpec view = PhaseWindowOf(plots);
    view.Caption = d.Caption;
    view.Layout.Properties = {{"Label_Period_Name", " Period of Modulation:", *ParametricRows::Phase.Period,
                               "Label_Period_Unit", " ( T in natural periods To ) ", true},
                              {"Label_Depth_Name", " Depth of Modulation:", *ParametricRows::Phase.Depth,
                               "Label_Depth_Unit", " ( m  value in percent )", true},
                              ParametricQualityRow(ParametricRows::Phase)};
    view.Layout.Initial = {{"Label_Angle_Name", " Deflection Angle:", *ParametricRows::Phase.Angle, "Label_Angle_Unit",
                            " ( in degrees )", true},
                           {"Label_Velocity_Name", " Angular Velocity:", *ParametricRows::Phase.Velocity,
                            "Label_Velocity_Unit", " (natural frequency units)", true}};
    view.Layout.SkipUnit = "periods of modulation";
    view.Layout.Results = {{"Label_T", "Time:", TimeRow},
                           {"Label_O", "Osc.:", OscillationsRow},
                           {"Label_Poinc1", "Angle", SectionAngleRow},
                           {"Label_Poinc2", "Veloc.", SectionVelocityRow}};
    view.Layout.PictureTwips = {3000, 3000};
    view.Menus.Bar = {SystMenu::File,        SystMenu::Tutorial, SystMenu::View,    SystMenu::Zoom,
                      SystMenu::Spectrum,    SystMenu::Settings, SystMenu::Options, SystMenu::ExamplesWindow,
                      SystMenu::Explanation, SystMenu::Manual,   SystMenu::Help,    SystMenu::Quit};
    view.Menus.ViewMenu = {{"Mnu_System", "The Physical &System", Win::Syst},
                           {"Mnu_Plots", "&Plots of Time Dependence", Win::Plots},
                           {"Mnu_Energy", "&Energy Transformations", Win::Energy}};
    if (d.SpectrumSeparator) view.Menus.ViewMenu.push_back({"Mnu_Sep_Spectr"});
    view.Menus.ViewMenu.push_back({"Mnu_Spectr", "Spectrum of &Oscillations", Win::Spectr});
    return view;
}

} // namespace

PhaseSpec ParametricPhaseSpec(const SystSpec& plots, const ParametricPhaseData& d) {
    return {
        .View = PhaseWindow(plots, d),
        .PlaneTwips = {2535, 2360},
        .AngleStripTwips = 5200,
        .VelocityStripTwips = 7800,
        .RowsExtra = 5,
        .VelocityCaption = d.VelocityCaption,
        .TimeScale = {.Minimum = 1,
                      .Maximum = d.MaxPeriods,
                      .MaxDigits = 2,
                      .SpinMaximum = d.SpinMaximum,
                      .RangeText = d.RangeText,
                      .DigitWarning = "You ought to input a digit !",
                      .Unit = "periods of modul.",
                      .BeepTooLong = d.BeepTooLong},
        .DefaultPeriods = d.DefaultPeriods,
        .SubframesPerSixth = d.SubframesPerSixth,
        .SixthsPerTick = 6,
        .StepTicks = 1,
        .TrajectoryEverySubframe = d.TrajectoryEverySubframe,
        .Over = DrawOver::RedrawZeroLines,
        .AfterErase = EraseThen::RunOnUnlessPauseMode,
    };
}

} // namespace Lab
