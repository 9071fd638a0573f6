#include "Lintum/Title.h"

#include "Common/Core/RungeKutta.h"

#include <cmath>

namespace Lintum {

namespace {

constexpr auto TickStep =
    Core::StepConstantsOf<float>::For(float(2 * 3.14159265358979323846 / TitleMotion::TicksPerPeriod));
constexpr float Stiffness = 0.2236F; // T^2
constexpr float Depth = 0.115F;
constexpr float WeightsScale = 0.64F; // 0.8 / 1.25
constexpr float StartAngle = float(3.14159265358979323846 / 180 * 30);
constexpr float RestartBeyond = 5; // rad

} // namespace

void TitleMotion::Restart() {
    U = USq = 1;
    Phase = 0;
    Angle = StartAngle;
    AngVelocity = AngMomentum = 0;
    WeightsPos = U * WeightsScale;
    TitleTickCount = 0;
}

void TitleMotion::Step() {
    Core::RungeKuttaPairStep(
        Angle, AngMomentum, TickStep,
        [this](float phi, float l) {
            return Core::RateOf<float>{l / USq, -Stiffness * phi};
        },
        [this] {
            Phase += TickStep.HalfStep;
            U = 1 + Depth * std::sin(Phase);
            USq = U * U;
        });
    AngVelocity = AngMomentum / USq;
    WeightsPos = U * WeightsScale;

    if (++TitleTickCount < TicksPerPeriod) return;
    TitleTickCount = 0;
    if (std::fabs(Angle) > RestartBeyond) Restart();
}

const Lab::TitleSpec& TitleSpec() {
    static const Lab::TitleSpec spec{
        .Caption = "Parametric Oscillations at Sinusoidal Modulation",
        .Heading = "Parametric Oscillations at Sinusoidal Modulation",
        .HeadingPoints = 20,
        .WindowTwips = {11730, 7935},
        .TimerMs = 30,
        .FileMenu = true,
        .Borderless = true,
        .Entries =
            {
                {"Command_Tutorial", "&1", "Label9", "Tutorial",
                 "Tutorial explains the simulated physical system and illustrates its behavior in typical situations.",
                 Lab::Win::Tutor},
                {"Command_System", "&2", "Label10", "Physical System",
                 "In this section the parameters of the oscillator and its motion are shown on the screen (without any "
                 "graphs).",
                 Lab::Win::Syst},
                {"Command_Plots", "&3", "Label11", "Plots of Oscillations",
                 "Here the graphs of the angle and angular velocity versus time are plotted on the screen "
                 "simultaneously with the simulation of motion.",
                 Lab::Win::Plots},
                {"Command_Phase", "&4", "Label12", "Phase Trajectory",
                 "Here the phase trajectory is added to the graphs of time dependency of the angle and angular "
                 "velocity.",
                 Lab::Win::Phase},
                {"Command_Energy", "&5", "Label13", "Energy Transformations",
                 "Here the potential well and the graphs of kinetic and potential energy versus time are added to the "
                 "time dependent graphs of the angle and velocity.",
                 Lab::Win::Energy},
                {"Command_Exit_Pr", "E&xit", "Label14", "Quit the Program", "Exit the program.", std::nullopt},
            },
        .ViewMenu = {{"Menu_System", "&Physical System", Lab::Win::Syst},
                     {"Menu_Plots", "Plots of Time &Dependence", Lab::Win::Plots},
                     {"Menu_Phase", "Phase &Trajectory", Lab::Win::Phase},
                     {"Menu_Energy", "&Energy Transformations", Lab::Win::Energy},
                     {"Mnu_Sep_Spectr"},
                     {"Mnu_Spectr", "&Spectrum of Oscillations", Lab::Win::Spectr}},
        .AboutCaption = "A&bout...",
        .Geometry = {.RotorDivisor = 2.7,
                     .HubDivisor = 12,
                     .RingDivisor = 7,
                     .DoubleRing = false,
                     .SpringOuterDivisor = 2.5,
                     .SpringInnerDivisor = 4,
                     .Rotor = Lab::RotorKind::Weighted,
                     .AxleOffset = 1,
                     .ThickAxleRing = false},
    };
    return spec;
}

} // namespace Lintum
