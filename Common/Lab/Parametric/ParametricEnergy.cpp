#include "Common/Lab/Parametric/ParametricEnergy.h"

namespace Lab {

namespace {

SystSpec EnergyWindow(const SystSpec& plots, const ParametricEnergyData& d) {
    SystSpec view = EnergyWindowOf(plots);
    if (!d.WaitBarWhileSkipping) view.WaitBarWhileSkipping = false;
    view.Caption = d.Caption;
    view.SettingsAtTwips = d.SettingsAtTwips;
    view.PropertiesFrame = "Frame_Prop"; // Frame3D4 is the time plot's frame here
    view.InitialFrame = "Frame3D5";
    view.ConditionsCaption = "Properties and Initial Conditions";
    view.Properties = {
        {"Label_Period_Name", " Period of Modulation:", *d.Rows->Period, "Label_Period_Unit", d.Units.Period, true},
        {"Label_Depth_Name", " Depth of Modulation:", *d.Rows->Depth, "Label_Depth_Unit", d.Units.Depth, true},
        ParametricQualityRow(*d.Rows)};
    view.Initial = {
        {"Label_Angle_Name", " Init .Deflection Angle:", *d.Rows->Angle, "Label_Angle_Unit", d.Units.Angle, true},
        {"Label_Velocity_Name", " Init. Angular Velocity:", *d.Rows->Velocity, "Label_Velocity_Unit", d.Units.Velocity,
         true}};
    view.StepButton = false; // Step is in the context menu only
    view.SkipUnit = "periods of parameter modulation";
    view.SlowLabel = "Label9"; // Label6 and Label7 are the energy plot's "0" and "Maximal Deflection"
    view.FastLabel = "Label8";
    view.Results = {{"Label_T", "Time:", TimeRow}, {"Label_O", d.OscCaption, OscillationsRow}};
    view.PictureTwips = d.PictureTwips;
    view.Geometry.RotorDivisor = d.RotorDivisor;
    view.Geometry.HubDivisor = d.HubDivisor;
    if (d.ArcFraction > 0) view.Geometry.ArcFraction = d.ArcFraction;
    view.Figures = d.Figures;
    view.Menus = {
        SystMenu::File,           SystMenu::Tutorial,    SystMenu::View,   SystMenu::Settings, SystMenu::Options,
        SystMenu::ExamplesWindow, SystMenu::Explanation, SystMenu::Manual, SystMenu::Help,     SystMenu::Quit};
    view.ViewMenu = {{"Mnu_System", "The Physical &System", Win::Syst},
                     {"Mnu_Plots", "Plots of Time &Dependence", Win::Plots},
                     {"Mnu_Phase", "&Phase Trajectory", Win::Phase}};
    if (d.SpectrumSeparator) view.ViewMenu.push_back({"Mnu_Sep_Spectr"});
    view.ViewMenu.push_back({"Mnu_Spectr", "Spectrum of &Oscillations", Win::Spectr});
    SetHelpCaption(view.HelpMenu, &HelpTexts::ChangingProperties, ChangingProrerties);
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
