// The time plots of the pendulums with a modulated moment of inertia as they set them up alike: the two-column panel
// with the modulation's period and depth, the quality factor and the initial conditions, the weighted rotor, the
// skip over whole modulation periods, the menus and up to 30 modulation periods across the charts. Each simulator
// gives what differs as a ParametricPlotsData; its phase and energy views start from this window.
#pragma once

#include "Common/Lab/Parametric/ParametricRows.h"
#include "Common/Lab/Plots/PlotsView.h"

#include <vector>

namespace Lab {

struct ParametricPlotsData {
    const char* Caption = nullptr;
    const ParametricRowSet* Rows = nullptr; // of the panel
    QPoint SettingsAtTwips{};               // where Settings opens (SystSpec::SettingsAtTwips); the phase view's too
    int SlowSpeed = 0;                      // the speed at the slow end of the speed bar
    bool WaitBarWhileSkipping = false;
    SkipRules Skip{};
    const char* OscCaption = nullptr; // of the oscillation counter
    DialFigures Figures{};
    DeviceGeometry Geometry{};
    const char* SpectrumItem = nullptr; // the View menu's item of the spectrum
    const char* ChartsCaption = nullptr;
    int AreaExtra = 0;
    int SpinMaximum = 0; // the up button goes no further; 0 for 30
    const char* Unit = nullptr;
    int DefaultPeriods = 0;
    std::vector<LegendSpec> Legend{};
};

PlotsSpec ParametricPlotsSpec(const ParametricPlotsData& data);

} // namespace Lab
