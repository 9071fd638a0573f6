#pragma once

#include <cstdint>

// Colour slots of the device pictures and plots. Colours are 0xBBGGRR values. A model fills the slots it uses from
// its dark and white tables; the others stay 0. The suite's scheme (SuiteScheme) gives the slots every simulator
// fills; a model's scheme is that one with the slots it draws otherwise, and those that several simulators draw,
// stated. A colour that only one simulator draws is a named slot of that simulator's own (OwnScheme), picked for the
// same background as the palette in force.

namespace Core {

using Color = std::uint32_t;

constexpr Color Rgb(int red, int green, int blue) {
    return Color(red) | (Color(green) << 8) | (Color(blue) << 16);
}

// Stands for the desktop colour of the system, which the drawing layer resolves.
constexpr Color DesktopColor = 0x80000001;

struct Palette {
    Color DialBackColor = 0;
    Color RotorColor = 0;
    Color SpringColor = 0;
    Color RotorFillColor1 = 0;
    Color RotorFillColor2 = 0;
    Color HubColor = 0;
    Color MajorTickColor = 0;
    Color MinorTickColor = 0;
    Color InitMarkColor = 0;
    Color PlotBackColor = 0;
    Color AngleColor = 0;
    Color VelocityColor = 0;
    Color CursorColor = 0;
    Color PhaseColor = 0;
    Color AxisColor = 0;
    Color GridColor = 0;
    Color PotentialColor = 0;
    Color KineticColor = 0;
    Color TotalEnergyColor = 0;
    // Driven and parametric models.
    Color SteadyColor = 0;
    Color NaturalColor = 0;
    Color PoincareColor = 0;
    Color PhaseSectionColor = 0;
};

struct ColorScheme {
    Palette Dark;
    Palette White;

    const Palette& Pick(bool darkBackground) const { return darkBackground ? Dark : White; }
};

// The colours one simulator alone draws: an aggregate of its named slots, for the dark and the white background.
template <class Slots>
struct OwnScheme {
    Slots Dark{}, White{};

    const Slots& Pick(bool darkBackground) const { return darkBackground ? Dark : White; }
};

// The colours of the dial, the rotor and its spring, the plots, the phase trajectory and the energies, as every
// simulator draws them unless its model's scheme says otherwise. The driven and parametric slots stay 0.
constexpr ColorScheme SuiteScheme() {
    return {.Dark = {.DialBackColor = Rgb(0, 0, 0),
                     .RotorColor = Rgb(255, 255, 255),
                     .SpringColor = Rgb(192, 192, 192),
                     .RotorFillColor1 = Rgb(255, 255, 0),
                     .RotorFillColor2 = Rgb(0, 255, 255),
                     .HubColor = Rgb(0, 255, 0),
                     .MajorTickColor = Rgb(255, 255, 0),
                     .MinorTickColor = Rgb(0, 255, 255),
                     .InitMarkColor = Rgb(255, 0, 0),
                     .PlotBackColor = Rgb(0, 0, 15),
                     .AngleColor = Rgb(255, 255, 255),
                     .VelocityColor = Rgb(255, 255, 0),
                     .CursorColor = Rgb(255, 0, 0),
                     .PhaseColor = Rgb(0, 255, 255),
                     .AxisColor = Rgb(140, 140, 140),
                     .GridColor = Rgb(140, 140, 140),
                     .PotentialColor = Rgb(255, 255, 255),
                     .KineticColor = Rgb(192, 192, 192),
                     .TotalEnergyColor = Rgb(0, 255, 255)},
            .White = {.DialBackColor = Rgb(255, 255, 255),
                      .RotorColor = Rgb(0, 0, 0),
                      .SpringColor = Rgb(128, 128, 128),
                      .RotorFillColor1 = Rgb(128, 0, 0),
                      .RotorFillColor2 = Rgb(0, 0, 128),
                      .HubColor = Rgb(0, 0, 128),
                      .MajorTickColor = Rgb(0, 0, 128),
                      .MinorTickColor = Rgb(128, 0, 0),
                      .InitMarkColor = Rgb(255, 0, 0),
                      .PlotBackColor = Rgb(255, 255, 255),
                      .AngleColor = Rgb(0, 0, 0),
                      .VelocityColor = Rgb(0, 0, 128),
                      .CursorColor = Rgb(255, 0, 0),
                      .PhaseColor = Rgb(0, 0, 0),
                      .AxisColor = Rgb(128, 128, 128),
                      .GridColor = Rgb(160, 160, 160),
                      .PotentialColor = Rgb(0, 0, 0),
                      .KineticColor = Rgb(128, 128, 0),
                      .TotalEnergyColor = Rgb(0, 128, 128)}};
}

} // namespace Core
