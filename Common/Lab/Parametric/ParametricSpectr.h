// The spectrum view of the pendulums with a modulated moment of inertia as they set it up alike: the two-column
// panel with the period, depth and quality of the modulation over the initial conditions of the analysed cycle,
// the upright speed bar, the weighted rotor, the harmonics of the deflection angle and of the angular velocity with
// their bar charts, and the menus. Each simulator gives what differs as a ParametricSpectrData.
#pragma once

#include "Common/Core/ColorScheme.h"
#include "Common/Core/NumberPattern.h"
#include "Common/Lab/Parametric/ParametricPhysics.h"
#include "Common/Lab/Parametric/ParametricRows.h"
#include "Common/Lab/Spectr/CycleSeries.h"
#include "Common/Lab/Spectr/SpectrView.h"
#include "Common/Lab/View/LabelTexts.h"

#include <QSize>

#include <string>
#include <utility>
#include <vector>

namespace Lab {

struct ParametricSpectrData {
    const char* Caption = nullptr;
    const char* VelocityUnit = nullptr; // of the initial angular velocity
    int SlowSpeed = 0;                  // the speed at the slow end of the speed bar
    double HubDivisor = 0;
    double GlideStep = 0;
    std::vector<ExampleItem> Examples{};
    bool HelpSeparators = false; // rules around "Help on Physics" in the Help menu
    Core::Color Core::Palette::*UpperSum = &Core::Palette::GridColor;
    Core::Color Core::Palette::*LowerSum = &Core::Palette::GridColor;
    int AddOrdinalsUpTo = 0;
    int AmplitudeLines = 0;
    const char* Instructions = nullptr;
    int PlainBars = 0;
    int BarSpacing = 0;
    int NumbersShown = 0;
    std::vector<Core::Color> DarkColors{}, WhiteColors{};
};

SpectrSpec ParametricSpectrSpec(const ParametricSpectrData& data);

// The series of a cycle of two modulation periods sampled from a period start (angle in rad, velocity d phi / d tau),
// scaled to the half heights of the charts, never by less than 0.1 degree (and its velocity at the modulation's
// period): as many whole cycles as the charts' width holds at `columnsPerPeriod`, a time line at each period's end.
SpectrSeries ParametricSeries(const SampledCycle& cycle, double excitationPeriod, int columnsPerPeriod,
                              QSize upperChart, QSize lowerChart);

// What the rows of their spectrum views show (ParametricRows::Spectr): the parameters as the view writes them and the
// start of the analysed cycle (rad, d phi / d tau; the velocity is shown at the modulation's frequency).
ParametricReadout ParametricCycleReadout(bool frictionOn, std::string quality, std::string period, std::string depth,
                                         double startAngle, double startVelocity, double excitationFrequency);

} // namespace Lab
