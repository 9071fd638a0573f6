#include "Dry/Title.h"

namespace Dry {

const Lab::TitleSpec& TitleSpec() {
    static const Lab::TitleSpec spec{
        .Caption = "Torsion Oscillator with Dry Friction",
        .Heading = "Torsion Oscillator with Dry and Viscous Friction",
        .HeadingPoints = 22,
        .PictureTwips = {1840, 1840},
        .InfoHeightTwips = 2055,
        .WindowTwips = {11505, 8145},
        .TimerMs = 30,
        .FileMenu = true,
        .Entries =
            {
                {"Command_Tutorial", "&1", "Label14", "Tutorial",
                 "Tutorial explains the simulated physical system and illustrates its behavior in typical situations.",
                 Lab::Win::Tutor},
                {"Command_System", "&2", "Label13", "Physical System",
                 "In this section the parameters of the oscillator and its motion are shown on the screen (without any "
                 "graphs).",
                 Lab::Win::Syst},
                {"Command_Plots", "&3", "Label12", "Plots of Time Dependence",
                 "Here the graphs of the displacement angle and angular velocity are plotted simultaneously with the "
                 "simulation of motion.",
                 Lab::Win::Plots},
                {"Command_Phase", "&4", "Label11", "Phase Trajectory",
                 "Here the phase trajectory is added to the graphs of time dependency of the angle and angular "
                 "velocity.",
                 Lab::Win::Phase},
                {"Command_Energy", "&5", "Label10", "Energy Transformations",
                 "Here the potential well and the graphs of kinetic and potential energy versus time are added to the "
                 "graphs of the angle and angular velocity.",
                 Lab::Win::Energy},
                {"Command_Exit_Pr", "E&xit", "Label9", "Quit the Program", "Exit the program.", std::nullopt},
            },
        .ViewMenu = {{"Menu_System", "Physical &System", Lab::Win::Syst},
                     {"Menu_Plots", "Plots of Time &Dependence", Lab::Win::Plots},
                     {"Menu_Phase", "&Phase Trajectory", Lab::Win::Phase},
                     {"Menu_Energy", "&Energy Transformations", Lab::Win::Energy}},
        .Geometry = {.RotorDivisor = 2.7,
                     .HubDivisor = 11,
                     .NeedleTailDivisor = 2.5,
                     .ArrowHalfWidthDivisor = 5,
                     .RingDivisor = 6,
                     .DoubleRing = false,
                     .SpringOuterDivisor = 3,
                     .SpringInnerDivisor = 5,
                     .ZeroMarkWidth = 0,
                     .AxleDivisor = 2,
                     .AxleOffset = -1,
                     .ThickAxleRing = false},
    };
    return spec;
}

} // namespace Dry
