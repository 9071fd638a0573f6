#include "Lintum/Spectr.h"

#include "Common/Core/NumberPattern.h"
#include "Common/Core/Rounding.h"
#include "Common/Lab/Parametric/ParametricPanel.h"
#include "Common/Lab/Parametric/ParametricSpectr.h"
#include "Common/Lab/Spectr/CycleSeries.h"

#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace Lintum {

namespace {

constexpr int SubframesPerColumn = 4;

const Lab::ParametricExample Examples[] = {
    {.Caption = "&Regeneration mode at n=1",
     .Period = 0.4566,
     .PeriodPattern = "#0.0#####",
     .Depth = 20,
     .DepthPattern = "#0.0#####",
     .Quality = 6.893,
     .QualityPattern = "#0.0#####",
     .Friction = true,
     .Angle = 50,
     .AnglePattern = "#0.0#####",
     .Velocity = 0.19,
     .VelocityPattern = "#0.0#####",
     .Prompt = "This example shows parametrically excited steady periodic oscillations at tuning to the first "
               "resonance (n = 1), when all the energy supplied by the modulation of the inertia moment is dissipated "
               "due to friction.  Here you can observe the spectrum of these periodic non-sinusoidal oscillations.  "
               "Their period equals two periods of the parameter modulation, and is close to the natural period of the "
               "pendulum.  That's why the first harmonic dominates in the spectrum of steady oscillations. "},
    {.Caption = "&Boundary of n=1 Interval",
     .Period = 0.47286,
     .PeriodPattern = "#0.0#####",
     .Depth = 10,
     .DepthPattern = "#0.0#####",
     .Quality = 20,
     .QualityPattern = "#0.0#####",
     .Friction = false,
     .Angle = 35,
     .AnglePattern = "#0.0#####",
     .Velocity = 0.55,
     .VelocityPattern = "#0.0#####",
     .Prompt = "In this example you can observe steady periodic parametric oscillations at the left boundary of the "
               "first interval (n = 1) of parametric resonance without friction.  The energy received by the pendulum "
               "due to modulation of the inertia moment is just equal to the energy transmitted back to the source "
               "that provides the modulation.  The period of these steady oscillations equals two periods of the "
               "parameter modulation, and is close to the natural period of the pendulum.  That's why the first "
               "harmonic dominates in the spectrum of steady oscillations. "},
    {.Caption = "&Near n=2 Resonsnce",
     .Period = 0.9723,
     .PeriodPattern = "#0.0#####",
     .Depth = 30,
     .DepthPattern = "#0.0#####",
     .Quality = 20,
     .QualityPattern = "#0.0#####",
     .Friction = false,
     .Angle = 40,
     .AnglePattern = "#0.0#####",
     .Velocity = -0.3,
     .VelocityPattern = "#0.0#####",
     .Prompt = "In this example you can observe steady periodic parametric oscillations without friction in the "
               "vicinity of the second resonance (n = 2).  At steady parametric oscillations the period equals two "
               "periods of the parameter modulation. In this case approximately two cycles of natural oscillations are "
               "performed during two periods of modulation.  That's why the second harmonic dominates in the  spectrum "
               "of these steady oscillations. \n    In steady parametric oscillations without friction, the energy "
               "received by the pendulum due to modulation of the inertia moment is just equal to the energy "
               "transmitted back to the source which provides the modulation. "},
    {.Caption = "Regeneration &Mode at n=3",
     .Period = 1.41157,
     .PeriodPattern = "#0.0#####",
     .Depth = 35,
     .DepthPattern = "#0.0#####",
     .Quality = 300,
     .QualityPattern = "##0.0#####",
     .Friction = true,
     .Angle = 16,
     .AnglePattern = "#0.0#####",
     .Velocity = 0.46,
     .VelocityPattern = "#0.0#####",
     .Prompt = "This example shows parametrically excited steady periodic oscillations at tuning to the third "
               "resonance (n = 3), when all the energy supplied by the modulation of the inertia moment is dissipated "
               "due to friction.  Here you can observe the spectrum of these periodic non-sinusoidal oscillations.  "
               "The third harmonic dominates in the spectrum because in this case approximately three cycles of "
               "natural oscillations are performed during two cycles of the parameter variation (i.e., during one "
               "period of the steady oscillations). "},
};

// The default regime, where no steady one is known.
constexpr Lab::ParametricExample DefaultRegime{.Period = 0.4566,
                                               .PeriodPattern = "0.0####",
                                               .Depth = 20,
                                               .DepthPattern = "#0.0",
                                               .Quality = 6.893,
                                               .QualityPattern = "0.0###",
                                               .Friction = true,
                                               .Angle = 50,
                                               .AnglePattern = "#0.0",
                                               .Velocity = 0.19,
                                               .VelocityPattern = "0.0##"};

} // namespace

Core::Parity SpectrParity(double excitationPeriod) {
    return excitationPeriod >= 0.7 && excitationPeriod <= 1.2 ? Core::Parity::Even : Core::Parity::Odd;
}

SpectrCycle FindSpectrCycle(Control& control) {
    const Model& m = control.Rotor();
    if (!m.SteadyReached()) {
        // The default regime, the first example's; it stays unconfirmed, so the next opening loads it again.
        control.LoadCaseAhead(TextsOf(DefaultRegime), 2);
    }
    SpectrCycle c{.StartAngle = m.Motion().SavedAngle,
                  .StartVelocity = m.Motion().SavedAngVelocity,
                  .Parity = SpectrParity(m.ExcitationPeriod())};
    c.Samples = m.SampleCycle(c.StartAngle, c.StartVelocity, SpectrCycleSteps);
    return c;
}

const Lab::SpectrSpec& SpectrSpec() {
    using Core::Rgb;
    static const Lab::SpectrSpec spec = Lab::ParametricSpectrSpec({
        .Caption = "Spectrum of Oscillations",
        .VelocityUnit = " ( in nat. freq. units )",
        .SlowSpeed = -12,
        .HubDivisor = 12,
        .GlideStep = 0.02,
        .Examples = {{"Mnu_Ex_Regen1", Examples[0].Caption},
                     {"Mnu_Ex_Boundary1", Examples[1].Caption},
                     {"Mnu_Ex_Near2", Examples[2].Caption},
                     {"Mnu_Ex_Regen3", Examples[3].Caption}},
        .HelpSeparators = true,
        .UpperSum = &Core::Palette::GridColor,
        .LowerSum = &Core::Palette::GridColor,
        .AmplitudeLines = 3,
        .Instructions = "To draw the plots  of harmonic components of the periodic process click <Draw> button To "
                        "skip next harmonic  click  <Skip> button To draw the sum of harmonics click  <Add> To begin "
                        "the simulation click <Go> button",
        .PlainBars = 6,
        .BarSpacing = 14,
        .NumbersShown = 6,
        .DarkColors = {Rgb(255, 128, 0), Rgb(255, 0, 255), Rgb(0, 128, 255), Rgb(128, 128, 0), Rgb(255, 0, 128),
                       Rgb(0, 128, 255), Rgb(0, 128, 0), Rgb(0, 128, 128)},
        .WhiteColors = {Rgb(0, 0, 255), Rgb(255, 0, 255), Rgb(128, 128, 0), Rgb(0, 128, 0), Rgb(0, 128, 128),
                        Rgb(128, 0, 0), Core::DesktopColor, Rgb(0, 0, 128)},
    });
    return spec;
}

Spectr::Spectr(Lab::WindowSet& windows, Control& control)
    : ParametricSpectrView(windows, SpectrSpec(), control, "  ")
    , S(control.Shared())
    , M(control.Rotor()) {}

// 105 columns a modulation period.
Lab::SpectrSeries Spectr::Analyse() {
    return Lab::ParametricSeries({.Upper = Analysed.Samples.Angles,
                                  .Lower = Analysed.Samples.Velocities,
                                  .Parity = Analysed.Parity,
                                  .Count = SpectrHarmonics,
                                  .ScaleHarmonics = 3},
                                 M.ExcitationPeriod(), 105, UpperChart().Picture().PictureSize(),
                                 LowerChart().Picture().PictureSize());
}

void Spectr::SetSystTimeStep() {
    C.SetTiming({.FramesPerPeriod = std::max(2, ColumnsPerCycle() / 2),
                 .SubframesPerFrame = SubframesPerColumn,
                 .StepsPerSubframe = std::max(2, (90 - 42 * S.Options.SpeedValue) / 4)});
}

void Spectr::ShowSystProperties() {
    Lab::ShowParametricPanel(*this, Lab::ParametricRows::Spectr,
                             Lab::ParametricCycleReadout(
                                 S.FrictionOn, " " + S.QualityText, " " + Core::Format(M.ExcitationPeriod(), "0.0###"),
                                 " " + Core::Format(100 * M.Depth(), "#0.0##"), Analysed.StartAngle,
                                 Analysed.StartVelocity, M.ExcitationFrequency()));
}

Core::BoxText Spectr::ExamplePrompt(int index) const {
    return Lab::ExamplePrompt(Examples[index]);
}

void Spectr::ApplyExample(int index) {
    C.LoadPeriodicExample(Examples[index], {.LookAheadPeriods = 4});
    Erase();
    Rotor.KeepShownAngle();
    Activate();
}

} // namespace Lintum
