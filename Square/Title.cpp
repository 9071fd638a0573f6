#include "Square/Title.h"

namespace Square {

const Lab::TitleSpec& TitleSpec() {
    static const Lab::TitleSpec spec{
        .Caption = " Radazi Rodezozavovo under Square-Wave Force",
        .Heading = "Square-Wave Force in a Linear System",
        .SuiteLabel = "Label18", // Label16 is the spectrum entry's label
        .LabelPoints = 16,
        .TimerMs = 40,
        .FileMenu = true,
        .TutorOverTitle = true,
        .Entries =
            {
                {"Command_Tutorial", "&1", "Label9", "Tutorial",
                 "Tutorial explains the simulated physical system and illustrates its behavior in typical situations.",
                 Lab::Win::Tutor},
                {"Command_System", "&2", "Label10", "Physical System",
                 "In this section the parameters of the oscillator and its motion are shown on the screen (without any "
                 "graphs).",
                 Lab::Win::Syst},
                {"Command_Plots", "&3", "Label11", "Plots of Time Dependence",
                 "Here the graphs of the angle and angular velocity versus time are plotted on the screen "
                 "simultaneously with the simulation of motion.",
                 Lab::Win::Plots},
                {"Command_Phase", "&4", "Label12", "Phase Trajectory",
                 "Here the phase trajectory is added to the graphs of time dependency of the angle and angular "
                 "velocity.",
                 Lab::Win::Phase},
                {"Command_Energy", "&5", "Label13", "Energy Transformations",
                 "Here the potential well and the graphs of kinetic and potential energy versus time are added to the "
                 "time dependent graphs of the angle and angular velocity.",
                 Lab::Win::Energy},
                {"Command_Spectr", "&6", "Label16", "Spectrum Transformation",
                 "Here the sinusoidal componets (harmonics) of periodic steady-state non-sinusoidal output "
                 "oscillations produced by the square-wave input influence can be drawn (as well as the sum of these "
                 "harmonics).",
                 Lab::Win::Spectr},
                {"Command_Exit_Pr", "&7", "Label14", "Quit the Program", "\n\n\nExit the program.", std::nullopt},
            },
        .ViewMenu = {{"Menu_System", "&Physical System", Lab::Win::Syst},
                     {"Menu_Plots", "Plots of Time &Dependence", Lab::Win::Plots},
                     {"Menu_Phase", "Phase &Trajectory", Lab::Win::Phase},
                     {"Menu_Energy", "&Energy Transformations", Lab::Win::Energy},
                     {"Menu_Spectr", "&Spectrum Transformation", Lab::Win::Spectr}},
        // The digits 3 and 4 open their views from any button; Esc quits from any button.
        .Keys = {{U'3', Lab::Win::Plots}, {U'4', Lab::Win::Phase}, {27, std::nullopt}},
        .AboutCaption = "A&bout...",
        .Geometry = {.RotorDivisor = 2.7,
                     .HubDivisor = 12,
                     .NeedleTailDivisor = 2.1,
                     .ArrowHalfWidthDivisor = 4.5,
                     .RingDivisor = 7,
                     .DoubleRing = false,
                     .SpringOuterDivisor = 2.5,
                     .SpringInnerDivisor = 4,
                     .Holder = Lab::HolderKind::Rod,
                     .AxleOffset = 1,
                     .ThickAxleRing = false},
    };
    return spec;
}

} // namespace Square
