#include "Force/Title.h"

namespace Force {

const Lab::TitleSpec& TitleSpec() {
    static const Lab::TitleSpec spec{
        .Caption = " Linear Oscillator -- Sinusoidal External Force ",
        .Heading = "Radazi Rodezozavovo of a Linear Torsion Pendulum",
        .PictureTwips = {1935, 1815},
        .InfoHeightTwips = 1812,
        .WindowTwips = {11505, 8145},
        .TimerMs = 40,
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
                 "The graphs of the angle and angular velocity versus time are plotted on the screen simultaneously "
                 "with the simulation of the motion.",
                 Lab::Win::Plots},
                {"Command_Phase", "&4", "Label11", "Phase Trajectory",
                 "In this section the phase trajectory is added to the graphs of time dependency of the angle and "
                 "angular velocity.",
                 Lab::Win::Phase},
                {"Command_Energy", "&5", "Label10", "Energy Transformations",
                 "The potential well and the graphs of kinetic and potential energy versus time are added to the time "
                 "dependent graphs of the angle and angular velocity.",
                 Lab::Win::Energy},
                {"Command_Exit_Pr", "E&xit", "Label9", "Quit the Program", "\n\n\nExit the program.", std::nullopt},
            },
        .ViewMenu = {{"Menu_System", "Physical &System", Lab::Win::Syst},
                     {"Menu_Plots", "Plots of Time &Dependence", Lab::Win::Plots},
                     {"Menu_Phase", "&Phase Trajectory", Lab::Win::Phase},
                     {"Menu_Energy", "&Energy Transformations", Lab::Win::Energy}},
        // The rotor on a spring whose outer end the rod holds; no fixed post.
        .Geometry = {.RotorDivisor = 2.7,
                     .HubDivisor = 10,
                     .NeedleTailDivisor = 2.2,
                     .ArrowHalfWidthDivisor = 4.5,
                     .RingDivisor = 6,
                     .DoubleRing = false,
                     .SpringOuterDivisor = 2.5,
                     .SpringInnerDivisor = 4,
                     .BarStartExtra = 1,
                     .Holder = Lab::HolderKind::Rod,
                     .ThickAxleRing = false},
    };
    return spec;
}

} // namespace Force
