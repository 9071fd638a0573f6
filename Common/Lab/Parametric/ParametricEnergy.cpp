#include "Common/Lab/Parametric/ParametricEnergy.h"

namespace Lab {

namespace {

SystSpec EnergyWindow(const SystSpec& plots, const ParametricEnergyData& d) {
    SystSpec view = EnergyWindowOf(plots);
    if (!d.WaitBarWhileSkipping) view.Layout.WaitBarWhileSkipping = false;
    view.Caption = d.Caption;
    view.SettingsAtTwips = d.SettingsAtTwips;
    view.Layout.PropertiesFrame = "Frame_Prop"; // Frame3D4 is the time plot's frame here
    view.Layout.InitialFrame = "Frame3D5";
    view.Layout.ConditionsCaption = "Properties and Initial Conditions";
    view.Layout.Properties = {
        {"Label_Period_Name", " Period of Modulation:", *d.Rows->Period, "Label_Period_Unit", d.Units.Period, true},
        {"Label_Depth_Name", " Depth of Modulation:", *d.Rows->Depth, "Label_Depth_Unit", d.Units.Depth, true},
        ParametricQualityRow(*d.Rows)};
    view.Layout.Initial = {
        {"Label_Angle_Name", " Init .Deflection Angle:", *d.Rows->Angle, "Label_Angle_Unit", d.Units.Angle, true},
        {"Label_Velocity_Name", " Init. Angular Velocity:", *d.Rows->Velocity, "Label_Velocity_Unit", d.Units.Velocity,
         true}};
    view.Layout.StepButton = false; // Step is in the context menu only
    view.Layout.SkipUnit = "periods of parameter modulation";
    view.Layout.SlowLabel = "Label9"; // Label6 and Label7 are the energy plot's "0" and "Maximal Deflection"
    view.Layout.FastLabel = "Label8";
    view.Layout.Results = {{"Label_T", "Time:", TimeRow}, {"Label_O", d.OscCaption, OscillationsRow}};
    view.Layout.PictureTwips = d.PictureTwips;
    view.Layout.Geometry.RotorDivisor = d.RotorDivisor;
    view.Layout.Geometry.HubDivisor = d.HubDivisor;
    if (d.ArcFraction > 0) view.Layout.Geometry.ArcFraction = d.ArcFraction;
    view.Layout.Figures = d.Figures;
    view.Menus.Bar = {
        SystMenu::File,           SystMenu::Tutorial,    SystMenu::View,   SystMenu::Settings, SystMenu::Options,
        SystMenu::ExamplesWindow, SystMenu::Explanation, SystMenu::Manual, SystMenu::Help,     SystMenu::Quit};
    view.Menus.ViewMenu = {{"Mnu_System", "The Physical &System", Win::Syst},
                           {"Mnu_Plots", "Plots of Time &Dependence", Win::Plots},
                           {"Mnu_Phase", "&Phase Trajectory", Win::Phase}};
    if (d.SpectrumSeparator) view.Menus.ViewMenu.push_back({"Mnu_Sep_Spectr"});
    view.Menus.ViewMenu.push_back({"Mnu_Spectr", "Spectrum of &Oscillations", Win::Spectr});
    SetHelpCaption(view.Menus.HelpMenu, &HelpTexts::ChangingProperties, ChangingProrerties);
    return view;
}

} // namespace

EnergySpec ParametricEnergySpec(const SystSpec& plots, const ParametricEnergyData& d) {
    return {
        .View = EnergyWindow(plots, d),
        .EnergyCaption = d.EnergyCaption,
        .PlotsCaption = d.PlotsCaption,
        .WellCaption = "Potential  Well",
        .PlaneCaption = "Phase  Plane",
        .ChartTwips = {8055, 2295},
        .WellTwips = {2655, 2295},
        .AreaExtra = 5,
        .TimeScale = {.Minimum = 1,
                      .Maximum = d.MaxPeriods,
                      .MaxDigits = 2,
                      .SpinMaximum = d.SpinMaximum,
                      .RangeText = d.RangeText,
                      .DigitWarning = "You ought to input a digit !",
                      .Unit = "periods of mod.",
                      .UnitLabel = "Label10"}, // Label14 is the legend's "Full Energy"
        .DefaultPeriods = 6,
        .EvenColumns = d.EvenColumns,
        .AfterErase = EraseThen::RunOnUnlessPauseMode,
    };
}

} // namespace Lab
