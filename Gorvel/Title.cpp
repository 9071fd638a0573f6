#include "Gorvel/Title.h"

#include "Common/Core/RungeKutta.h"

#include <cmath>

namespace Gorvel {

namespace {

constexpr auto TickStep = Core::StepConstantsOf<float>::For(float(6.28318530717958 / TitleMotion::TicksPerPeriod));
constexpr float InverseOut = 0.7692308F; // 1 / 1.3
constexpr float InverseIn = 1.4285715F;  // 1 / 0.7
constexpr float Stiffness = 0.278784F;   // T^2, T = 0.528
constexpr float StartAngle = 0.6981317F; // 40 degrees
constexpr float StartVelocity = -0.363F;
constexpr float RestartBeyond = 3.1415927F;

} // namespace

void TitleMotion::Restart() {
    WeightsAreOut = true;
    WeightsPos = WeightsOut;
    InverseInertia = InverseOut;
    Angle = StartAngle;
    AngVelocity = StartVelocity;
    TitleTickCount = 0;
}

void TitleMotion::Toggle() {
    WeightsAreOut = !WeightsAreOut;
    if (WeightsAreOut) {
        WeightsPos = WeightsOut;
        InverseInertia = InverseOut;
        AngVelocity *= InverseOut / InverseIn;
    } else {
        WeightsPos = WeightsIn;
        InverseInertia = InverseIn;
        AngVelocity *= InverseIn / InverseOut;
    }
}

void TitleMotion::Step() {
    const float k = Stiffness * InverseInertia;
    Core::RungeKuttaStep(Angle, AngVelocity, TickStep, [k](float phi, float) { return -k * phi; });

    ++TitleTickCount;
    if (TitleTickCount == TicksPerPeriod / 2) Toggle();
    if (TitleTickCount < TicksPerPeriod) return;
    Toggle();
    TitleTickCount = 0;
    if (std::fabs(Angle) > RestartBeyond) Restart();
}

const Lab::TitleSpec& TitleSpec() {
    static const Lab::TitleSpec spec{
        .Caption = "Parametric Square-Wave Excitation",
        .Heading = "Parametric Excitation of a Linear Pendulum",
        .HeadingPoints = 22,
        .TimerMs = 30,
        .FileMenu = true,
        .Entries =
            {
                {"Command_Tutorial", "&1", "Label9", "Tutorial",
                 "Tutorial explains the simulated physical system and illustrates its behavior in typical situations.",
                 Lab::Win::Tutor},
                {"Command_System", "&2", "Label10", "Physical System",
                 "In this section only the parameters of the oscillator and its motion are displayed on the screen "
                 "(without any graphs).",
                 Lab::Win::Syst},
                {"Command_Plots", "&3", "Label11", "Plots of Time Dependence",
                 "In this section the graphs of the angle and angular velocity vs time are plotted on the screen "
                 "simultaneously with the simulation.",
                 Lab::Win::Plots},
                {"Command_Phase", "&4", "Label12", "Phase Trajectory",
                 "In this section the phase trajectory is added to the graphs of time dependency of the angle and "
                 "angular velocity.",
                 Lab::Win::Phase},
                {"Command_Energy", "&5", "Label13", "Energy Transformations",
                 "In this section the potential well and the graphs of kinetic and potential energies are added to the "
                 "graphs of the angle and velocity.",
                 Lab::Win::Energy},
                {"Command_Exit_Pr", "E&xit", "Label14", "Quit the Program", "Exit the program.", std::nullopt},
            },
        .ViewMenu = {{"Menu_System", "&Physical System", Lab::Win::Syst},
                     {"Menu_Plots", "Plots of Time &Dependence", Lab::Win::Plots},
                     {"Menu_Phase", "Phase &Trajectory", Lab::Win::Phase},
                     {"Menu_Energy", "&Energy Transformations", Lab::Win::Energy},
                     {"Mnu_Spectr", "&Spectrum of Oscillations", Lab::Win::Spectr}},
        .AboutCaption = "A&bout...",
        .Geometry = {.RotorDivisor = 2.6,
                     .HubDivisor = 10,
                     .RingDivisor = 7,
                     .DoubleRing = false,
                     .SpringOuterDivisor = 2.5,
                     .SpringInnerDivisor = 4,
                     .Rotor = Lab::RotorKind::Weighted,
                     .ThickAxleRing = false},
    };
    return spec;
}

} // namespace Gorvel
