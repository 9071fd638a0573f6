#include "Pendulum/Title.h"

#include "Pendulum/PendulumShape.h"
#include "Pendulum/WindowIds.h"

#include "Common/Core/ModelBasics.h"
#include "Common/Core/RungeKutta.h"
#include "Pendulum/PENDL.h"

#include <cmath>

namespace Pendulum {

namespace {

constexpr Core::StepConstants TitleStep =
    Core::StepConstants::For(Core::TwoPi / Lab::TitleStepsPerPeriod / SwingingPendulum::StepsPerTick);

} // namespace

void SwingingPendulum::Restart() {
    Angle = Start;
    AngVelocity = 0;
}

void SwingingPendulum::Step() {
    for (int i = 0; i < StepsPerTick; ++i) Model::UndampedStep(Angle, AngVelocity, TitleStep);
}

Lab::DialMarks SwingingPendulum::Marks(const Core::Palette& colors) const {
    // A thin red line in each of the thick marks at the bottom and the top.
    return {.Marks = {{0, colors.InitMarkColor}, {Core::Pi, colors.InitMarkColor}}};
}

const Lab::TitleSpec& TitleSpec() {
    static const Lab::TitleSpec spec{
        .Caption = "Rigid Pendulum",
        .Heading = "Zudi Zudizorazudi and Rotations of a Rigid Pendulum",
        .HeadingPoints = 22,
        .PictureTwips = {1890, 1890},
        .InfoHeightTwips = 2400,
        .WindowTwips = {11895, 8235},
        .TimerMs = 30,
        .Entries =
            {
                {"Command_Tutorial", "&1", "Label14", "Tutorial",
                 "Tutorial explains the simulated physical system and illustrates its behavior in typical situations.",
                 Win::Tutor},
                {"Command_System", "&2", "Label13", "Physical System",
                 "In this section the parameters of the pendulum and its motion are shown on the screen (without any "
                 "graphs).",
                 Win::Syst},
                {"Command_Plots", "&3", "Label12", "Plots of Time Dependence",
                 "Here the graphs of the angle of displacement and angular velocity vs time are plotted "
                 "simultaneously with the simulation of motion.",
                 Win::Plots},
                {"Command_Phase", "&4", "Label11", "Phase Trajectory",
                 "Here the phase trajectory is added to the time dependent graphs of the angle and angular velocity.",
                 Win::Phase},
                {"Command_Energy", "&5", "Label10", "Energy Transformations",
                 "Here the potential well and the graphs of kinetic and potential energy versus time are added to the "
                 "time dependent graphs of the angle and angular velocity.",
                 Win::Energy},
                {"Command_Portr", "&6", "Label9", "Phase Portrait of the System",
                 "The family of phase curves in the absence of friction is plotted alongside the time dependent "
                 "graphs of the potential and kinetic energies. The curve T(E) is also shown.",
                 Win::Portrait},
                {"Command_Exit_Pr", "&7", "Label7", "Quit the Program", "Exit the program.", std::nullopt},
            },
        .ViewMenu = {{"Menu_System", "Physical &System", Win::Syst},
                     {"Menu_Plots", "Plots of Time &Dependence", Win::Plots},
                     {"Menu_Phase", "Phase &Trajectory", Win::Phase},
                     {"Menu_Energy", "&Energy Transformations", Win::Energy},
                     {"Menu_Portrait", "&Phase Portrait and T(E)", Win::Portrait},
                     {"Menu_Spectrum", "Spectru&m of Oscillations", Win::Spectr}},
        .Geometry = {.RotorDivisor = 2.7,
                     .HubDivisor = 10,
                     .BarStartExtra = 1,
                     .Shape = &TitlePendulum,
                     .AxleDivisor = 2,
                     .ThickAxleRing = false},
    };
    return spec;
}

} // namespace Pendulum
