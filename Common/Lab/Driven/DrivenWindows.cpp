#include "Common/Lab/Driven/DrivenWindows.h"

#include "Common/Lab/Driven/DrivenRows.h"
#include <utility>

namespace Lab {

namespace {

constexpr const char* DigitWarning = "You ought to input a digit !";

} // namespace

SystSpec DrivenPhaseWindow(const SystSpec& plots, const char* steadyLabel) {
    // The window of the time plots, with the phase plane and its strips in place of the charts.
    SystSpec view = PhaseWindowOf(plots);
    view.Caption = " Phase Trajectory";
    view.WindowTwips = {12300, 9600};
    view.SettingsAtTwips = {7425, 220};
    view.Layout.Results = {{"Label_T", "Time:", TimeRow},
                           {"Label_O", "Osc.:", OscillationsRow},
                           {steadyLabel, "Steady Amplit.:", DrivenRows::Steady},
                           {"Label_RevR", "Maximal Deflect.:", DrivenRows::Max},
                           {"Label_Poinc1", "Angle", SectionAngleRow},
                           {"Label_Poinc2", "Veloc.", SectionVelocityRow}};
    view.Layout.PictureTwips = {3650, 3760};
    view.Menus.ViewMenu = {{"Mnu_System", "The Physical &System", Win::Syst},
                           {"Mnu_Plots", "&Plots of Time Dependence", Win::Plots},
                           {"Mnu_Energy", "&Energy Transformations", Win::Energy}};
    return view;
}

PhaseSpec DrivenPhaseSpec(SystSpec view) {
    return {
        .View = std::move(view),
        .PlaneTwips = {2535, 2360},
        .AngleStripTwips = 5200,
        .VelocityStripTwips = 7800,
        .TimeScale = {.Minimum = 1,
                      .Maximum = 16,
                      .MaxDigits = 2,
                      .RangeText = "Admissible values are from 1 to 16",
                      .DigitWarning = DigitWarning},
        .TwiceOffMiddleSpeed = true,
        .TrajectoryEverySubframe = true,
        .AfterErase = EraseThen::RunOnUnlessPauseMode,
        .Legend = {{.Lines = {{&Core::Palette::SteadyColor, 1.0 / 3}, {&Core::Palette::NaturalColor, 2.0 / 3}},
                    .Thick = false,
                    .Labels = {{"Label_Legend2", "Steady"}, {"Label_Legend1", "Natural"}}}},
    };
}

SystSpec DrivenEnergyWindow(const SystSpec& plots) {
    // The window of the time plots, with the four energy pictures in place of the charts.
    SystSpec view = EnergyWindowOf(plots);
    view.Caption = " Energy  Transformations";
    view.Layout.PropertiesFrame = "Frame_Prop"; // Frame3D4 is the frame of the angle plots
    view.Layout.InitialFrame = "Frame3D5";
    view.Layout.ConditionsCaption = "Properties and Initial Conditions";
    view.Layout.SkipUnitLabel = "Label23";
    view.Layout.StepButton = false; // Step is in the context menu only
    view.Layout.SkipUnit = "periods of the external action";
    view.Layout.Results = {{"Label_T", "Time:", TimeRow},
                           {"Label_O", "Osc.:", OscillationsRow},
                           {"Label22", "Steady Amplitude:", DrivenRows::Steady},
                           {"Label_RevR", "Maximal Deflection:", DrivenRows::Max}};
    view.Layout.Geometry.RotorDivisor = 2.7;
    view.Menus.Bar = {SystMenu::File,    SystMenu::Tutorial, SystMenu::View,        SystMenu::Settings,
                      SystMenu::Options, SystMenu::Examples, SystMenu::Explanation, SystMenu::Manual,
                      SystMenu::Help,    SystMenu::Quit};
    view.Menus.ViewMenu = {{"Mnu_System", "The Physical &System", Win::Syst},
                           {"Mnu_Plots", "Plots of Time &Dependence", Win::Plots},
                           {"Mnu_Phase", "&Phase Trajectory", Win::Phase}};
    return view;
}

EnergySpec DrivenEnergySpec(SystSpec view) {
    return {
        .View = std::move(view),
        .PlotsCaption = "Deflection Angle, Angular Velocity, and Rod Position",
        .ChartTwips = {8055, 2295},
        .WellTwips = {2655, 2295},
        .TimeScale = {.Minimum = 1,
                      .Maximum = 14,
                      .MaxDigits = 2,
                      .RangeText = "Admissible values are from 1 to 14",
                      .DigitWarning = DigitWarning,
                      .Unit = "extrn. periods"},
        .StepTicks = 2,
        .AfterErase = EraseThen::RunOnUnlessPauseMode,
    };
}

} // namespace Lab
