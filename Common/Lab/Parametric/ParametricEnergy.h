// The energy view of the pendulums with a modulated moment of inertia as they set it up alike: the window of their
// time plots with the four energy pictures in place of the charts, the values named as initial ones, Step in the
// context menu only, time in modulation periods. Each simulator gives what differs as a ParametricEnergyData.
#pragma once

#include "Common/Lab/Device/Device.h"
#include "Common/Lab/Energy/EnergyView.h"
#include "Common/Lab/Parametric/ParametricRows.h"

#include <QPoint>
#include <QSize>

namespace Lab {

// The units after the value labels.
struct ParametricUnits {
    const char *Period = nullptr, *Depth = nullptr, *Angle = nullptr, *Velocity = nullptr;
};

struct ParametricEnergyData {
    const char* Caption = nullptr;
    const ParametricRowSet* Rows = nullptr; // of the panel
    QPoint SettingsAtTwips{};               // where Settings opens (SystSpec::SettingsAtTwips)
    ParametricUnits Units{};
    bool WaitBarWhileSkipping = true; // else the bar stays in sight
    const char* OscCaption = nullptr; // of the oscillation counter
    QSize PictureTwips{};             // of the device
    double RotorDivisor = 0, HubDivisor = 0;
    double ArcFraction = 0; // of the weights' arcs; 0 keeps the time plots'
    DialFigures Figures{};
    bool SpectrumSeparator = false; // a rule over the View menu's spectrum
    const char* EnergyCaption = nullptr;
    const char* PlotsCaption = nullptr;
    int MaxPeriods = 0;  // across the plots
    int SpinMaximum = 0; // the up button goes no further; 0 for MaxPeriods
    const char* RangeText = nullptr;
    bool EvenColumns = false;
};

// The view from the window of the program's time plots.
EnergySpec ParametricEnergySpec(const SystSpec& plots, const ParametricEnergyData& data);

} // namespace Lab
