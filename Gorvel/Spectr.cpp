#include "Gorvel/Spectr.h"

#include "Common/Core/NumberPattern.h"
#include "Common/Core/Rounding.h"
#include "Common/Lab/Parametric/ParametricPanel.h"
#include "Common/Lab/Parametric/ParametricSpectr.h"
#include "Common/Lab/Spectr/CycleSeries.h"

#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace Gorvel {

namespace {

constexpr int SubframesPerColumn = 4;

const Lab::ParametricExample Examples[] = {
    {.Caption = "&Regeneration Mode at n=1",
     .Period = 0.5,
     .PeriodPattern = "0.0##",
     .Depth = 20,
     .DepthPattern = "##0.0##",
     .Quality = 8.29,
     .QualityPattern = "#0.0##",
     .Friction = true,
     .Angle = 20,
     .AnglePattern = "##0.0##",
     .Velocity = -0.07,
     .VelocityPattern = "##0.0###",
     .Prompt = "This example shows steady parametric oscillations near the first resonance at the threshold "
               "conditions, when all the energy supplied to the pendulum by modulation of the inertia moment is "
               "dissipated by viscous friction.  You can obtain the plots of harmonic components which constitute this "
               "periodic process. The period of steady parametric oscillations equals two periods of the parameter "
               "modulation.  Near the main resonance (n = 1) approximately one cycle of natural oscillations occurs "
               "during the period of steady oscillations, so the first harmonic dominates in the spectrum. "},
    {.Caption = "&Left Boundary of n=1 Interval",
     .Period = 0.436334,
     .PeriodPattern = "0.0#######",
     .Depth = 30,
     .DepthPattern = "##0.0##",
     .Quality = 15,
     .QualityPattern = "##0.0##",
     .Friction = false,
     .Angle = 40,
     .AnglePattern = "##0.0##",
     .Velocity = 0.42,
     .VelocityPattern = "0.0###",
     .Prompt = "This example shows steady parametric oscillations without friction at the left boundary of the first "
               "interval of parametric resonance.  In this case all the energy supplied to the pendulum by modulation "
               "of the inertia moment is returned during a period to the source which provides the modulation.  You "
               "can obtain the plots of harmonic components which constitute this periodic process. The period of "
               "steady parametric oscillations equals two periods of the parameter modulation.  Near the principal "
               "resonance (n = 1) approximately one cycle of natural oscillations occurs during the period of steady "
               "oscillations, so the first harmonic dominates in the spectrum. "},
    {.Caption = "Right &Boundary of n=1 Interval",
     .Period = 0.52826,
     .PeriodPattern = "#0.0#####",
     .Depth = 30,
     .DepthPattern = "##0.0##",
     .Quality = 15,
     .QualityPattern = "##0.0##",
     .Friction = false,
     .Angle = 40,
     .AnglePattern = "##0.0##",
     .Velocity = -0.6873,
     .VelocityPattern = "#0.0#####",
     .Prompt = "This example shows steady parametric oscillations without friction at the right boundary of the first "
               "interval of parametric  resonance.  In this case all the energy supplied to the pendulum by modulation "
               "of the inertia moment is returned during a period to the source which provides the modulation.  You "
               "can obtain the plots of harmonic components which constitute this periodic process. The period of "
               "steady parametric oscillations equals two periods of the parameter modulation.  Near the main "
               "resonance (n = 1) approximately one cycle of natural oscillations occurs during the period of steady "
               "oscillations, so the first harmonic dominates in the spectrum. "},
    {.Caption = "Regeneration &Mode at n=2",
     .Period = 0.9519,
     .PeriodPattern = "##0.0####",
     .Depth = 35,
     .DepthPattern = "##0.0##",
     .Quality = 17.26,
     .QualityPattern = "##0.0###",
     .Friction = true,
     .Angle = 40,
     .AnglePattern = "##0.0##",
     .Velocity = 0.26,
     .VelocityPattern = "#0.0##",
     .Prompt = "This example shows steady parametric oscillations near the second resonance at the threshold "
               "conditions, when all the energy supplied to the pendulum by modulation of the inertia moment is "
               "dissipated by viscous friction.  You can obtain the plots of harmonic components which constitute this "
               "periodic process. The period of steady parametric oscillations equals two periods of the parameter "
               "modulation.  Near the second resonance (n = 2) approximately two cycles of natural oscillations occur "
               "during the period of steady oscillations, so the second harmonic dominates in the spectrum. "},
    {.Caption = "Left B&oundary of n=2 Interval",
     .Period = 0.92323,
     .PeriodPattern = "0.0######",
     .Depth = 35,
     .DepthPattern = "##0.0##",
     .Quality = 15,
     .QualityPattern = "##0.0##",
     .Friction = false,
     .Angle = 20,
     .AnglePattern = "##0.0##",
     .Velocity = 0.8986,
     .VelocityPattern = "0.0######",
     .Prompt =
         "This example shows steady parametric oscillations without friction at the left boundary of the second "
         "interval (n = 2) of parametric resonance.  In this case all the energy supplied to the pendulum by "
         "modulation of the inertia moment is returned during a period to the source which provides the modulation.  "
         "You can obtain the plots of harmonic components which constitute this periodic process. The period of steady "
         "parametric oscillations equals two periods of the parameter modulation.  Near the second resonance (n = 2) "
         "approximately two cycles of natural oscillations occur during the period of steady oscillations (during two "
         "periods of modulation), so the second harmonic dominates in the spectrum. "},
    {.Caption = "Regeneration Mode at n=&3",
     .Period = 1.345,
     .PeriodPattern = "##0.0###",
     .Depth = 50,
     .DepthPattern = "##0.0##",
     .Quality = 33.45,
     .QualityPattern = "##0.0###",
     .Friction = true,
     .Angle = 32,
     .AnglePattern = "##0.0##",
     .Velocity = -0.26,
     .VelocityPattern = "###0.0##",
     .Prompt = "This example shows steady parametric oscillations near the third resonance at the threshold "
               "conditions, when all the energy supplied to the pendulum by modulation of the inertia moment is "
               "dissipated by viscous friction.  You can obtain the plots of harmonic components which constitute this "
               "periodic process. The period of steady parametric oscillations equals two periods of the parameter "
               "modulation.  Near the third resonance (n = 3) approximately three cycles of natural oscillations "
               "occurs during the period of steady oscillations, so the third harmonic dominates in the spectrum. "},
    {.Caption = "Right Boundary of n=3 &Interval",
     .Period = 1.4964,
     .PeriodPattern = "0.0####",
     .Depth = 25,
     .DepthPattern = "##0.0##",
     .Quality = 15,
     .QualityPattern = "##0.0##",
     .Friction = false,
     .Angle = 20,
     .AnglePattern = "##0.0##",
     .Velocity = -0.5309,
     .VelocityPattern = "0.0#####",
     .Prompt = "This example shows steady parametric oscillations without friction at the right boundary of the third "
               "interval (n = 3) of parametric  resonance.  On a boundary all the energy supplied to the pendulum by "
               "modulation of the inertia moment is returned during a period to the source which provides the "
               "modulation.  You can obtain the plots of harmonic components which constitute this periodic process. "
               "The period of steady parametric oscillations equals two periods of the parameter modulation.  Near the "
               "third resonance (n = 3) approximately three cycles of natural oscillations occur during the period of "
               "steady oscillations, so the third harmonic dominates in the spectrum. "},
    {.Caption = "&Third Resonance at m=60%",
     .Period = 1.264911,
     .PeriodPattern = "0.0######",
     .Depth = 60,
     .DepthPattern = "##0.0##",
     .Quality = 15,
     .QualityPattern = "##0.0##",
     .Friction = false,
     .Angle = 20,
     .AnglePattern = "##0.0##",
     .Velocity = 1,
     .VelocityPattern = "##0.0##",
     .Prompt = "This is an interesting example of steady parametric oscillations without friction at resonance of the "
               "third order (n = 3) with a definite value of the modulation depth (m = 60%).  This case is remarkable "
               "due to coincidence of both boundaries of the instability interval around resonance of the third order. "
               " Steady oscillations occur at arbitrary initial conditions.  \n     The period of steady parametric "
               "oscillations equals two periods of the parameter modulation.  Near resonance of the third order (n = "
               "3) approximately three cycles of natural oscillations occur during the period of steady oscillations, "
               "so the third harmonic dominates in the spectrum. "},
};

// With no periodic regime known, this case periodic from its start stands in.
constexpr Lab::ParametricExample StandIn{.Period = 0.43,
                                         .PeriodPattern = "0.0##",
                                         .Depth = 35,
                                         .DepthPattern = "##0.0##",
                                         .Quality = 8.95,
                                         .QualityPattern = "#0.0##",
                                         .Friction = true,
                                         .Angle = 50,
                                         .AnglePattern = "##0.0##",
                                         .Velocity = 0.23,
                                         .VelocityPattern = "#0.0##"};

int Sign(double x) {
    return (x > 0) - (x < 0);
}

} // namespace

Core::Parity ParityOf(const Core::CycleSamples& samples) {
    const std::size_t half = samples.Angles.size() / 2;
    return Sign(samples.Angles[half]) == Sign(samples.Angles[0]) ? Core::Parity::Even : Core::Parity::Odd;
}

SpectrCycle FindSpectrCycle(Control& control) {
    control.EndManualMode();
    const Model& m = control.Rotor();
    SpectrCycle c;
    bool builtIn = false;
    if (m.PeriodicFromStart()) {
        c.StartAngle = m.InitAngle();
        c.StartVelocity = m.InitAngVelocity();
    } else if (m.SteadyReached()) {
        c.StartAngle = m.Motion().SavedAngle;
        c.StartVelocity = m.Motion().SavedAngVelocity;
    } else {
        // No periodic regime known: a case that is periodic from its start stands in.
        control.LoadPeriodicCase(TextsOf(StandIn), {.LookAheadPeriods = 3});
        c.StartAngle = m.InitAngle();
        c.StartVelocity = m.InitAngVelocity();
        builtIn = true;
    }
    c.Samples = m.SampleCycle(c.StartAngle, c.StartVelocity, SpectrStepsPerHalf);
    c.Parity = builtIn ? Core::Parity::Odd : ParityOf(c.Samples);
    return c;
}

const Lab::SpectrSpec& SpectrSpec() {
    using Core::Rgb;
    static const Lab::SpectrSpec spec = Lab::ParametricSpectrSpec({
        .Caption = " Spectrum of Oscillations",
        .VelocityUnit = " (nat. frequency units)",
        .SlowSpeed = -30,
        .HubDivisor = 10,
        .GlideStep = 0.3,
        .Examples = {{"Mnu_Ex_Regen1", Examples[0].Caption},
                     {"Mnu_Ex_Left1", Examples[1].Caption},
                     {"Mnu_Ex_Right1", Examples[2].Caption},
                     {"Mnu_Ex_Regen2", Examples[3].Caption},
                     {"Mnu_Ex_Left2", Examples[4].Caption},
                     {"Mnu_Ex_Regen3", Examples[5].Caption},
                     {"Mnu_Ex_Right3", Examples[6].Caption},
                     {"Mnu_Ex_Third60", Examples[7].Caption}},
        .UpperSum = &Core::Palette::VelocityColor,
        .LowerSum = &Core::Palette::AngleColor,
        .AddOrdinalsUpTo = 3,
        .AmplitudeLines = 4,
        .Instructions = "To draw the plots of harmonic components  of the periodic process click <Draw> button. To "
                        "skip next harmonic  click  <Skip> button. To draw the sum of harmonics click  <Add>. To "
                        "begin the simulation click <Go> button.",
        .PlainBars = 8,
        .BarSpacing = 16,
        .NumbersShown = 7,
        .DarkColors = {Rgb(255, 128, 0), Rgb(0, 128, 255), Rgb(192, 192, 192), Rgb(128, 200, 0), Rgb(100, 140, 100),
                       Rgb(192, 192, 192), Rgb(0, 128, 0), Rgb(0, 128, 128), Rgb(128, 128, 0), Rgb(255, 0, 255),
                       Rgb(255, 0, 0), Rgb(128, 128, 0), Rgb(0, 128, 128), Rgb(255, 0, 255), Rgb(0, 128, 0),
                       Rgb(0, 128, 128)},
        .WhiteColors = {Rgb(0, 0, 255), Rgb(255, 0, 255), Rgb(128, 128, 0), Rgb(0, 128, 0), Rgb(0, 128, 128),
                        Rgb(128, 0, 0), Rgb(0, 128, 0), Rgb(0, 0, 128), Rgb(0, 0, 255), Rgb(255, 0, 255),
                        Rgb(128, 128, 0), Rgb(0, 128, 0), Rgb(0, 128, 128), Rgb(128, 0, 0), Rgb(0, 128, 0),
                        Rgb(0, 0, 128)},
    });
    return spec;
}

Spectr::Spectr(Lab::WindowSet& windows, Control& control)
    : ParametricSpectrView(windows, SpectrSpec(), control, " ")
    , S(control.Shared())
    , M(control.Rotor()) {}

// 104 columns a modulation period.
Lab::SpectrSeries Spectr::Analyse() {
    return Lab::ParametricSeries({.Upper = Analysed.Samples.Angles,
                                  .Lower = Analysed.Samples.Velocities,
                                  .Parity = Analysed.Parity,
                                  .Count = SpectrHarmonics,
                                  .Mean = Analysed.Parity == Core::Parity::Even,
                                  .ScaleHarmonics = 5},
                                 M.ExcitationPeriod(), 104, UpperChart().Picture().PictureSize(),
                                 LowerChart().Picture().PictureSize());
}

void Spectr::SetSystTimeStep() {
    C.SetTimeStep(std::max(2, ColumnsPerCycle() / 2), SubframesPerColumn, 10);
}

void Spectr::ShowSystProperties() {
    Lab::ShowParametricPanel(
        *this, Lab::ParametricRows::Spectr,
        Lab::ParametricCycleReadout(S.FrictionOn, S.QualityText,
                                    " " + Core::Format(Core::TextValue(S.ExcitationPeriodText), "0.0###"),
                                    " " + Core::Format(Core::TextValue(S.DepthText), "#0.0##"), Analysed.StartAngle,
                                    Analysed.StartVelocity, M.ExcitationFrequency()));
}

Core::BoxText Spectr::ExamplePrompt(int index) const {
    return Lab::ExamplePrompt(Examples[index]);
}

void Spectr::ApplyExample(int index) {
    Erase();
    C.LoadPeriodicExample(Examples[index], {.LookAheadPeriods = 2, .PauseAfterFull = true});
    Rotor.KeepShownAngle();
    Activate();
}

} // namespace Gorvel
