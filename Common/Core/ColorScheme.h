#pragma once

#include <cstdint>

// Colour slots of the device pictures and plots. Colours are 0xBBGGRR values. A model fills the slots it uses from
// its dark and white tables; the others stay 0.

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
    Color PoincareTraceColor = 0;
    Color PhaseSectionColor = 0;
    Color PoincareTrajectoryColor = 0;
    Color TutorLabelColor = 0;
    Color CurveLabelColor = 0;
    // Rigid pendulum.
    Color PortraitKineticColor = 0;
    Color PeriodLineColor = 0;
};

struct ColorScheme {
    Palette Dark;
    Palette White;

    const Palette& Pick(bool darkBackground) const { return darkBackground ? Dark : White; }
};

} // namespace Core
