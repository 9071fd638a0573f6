// The phase view of the pendulums with a modulated moment of inertia as they set it up alike: the window of their
// time plots with the phase plane and its strips in place of the charts, the Poincaré section's read-out under the
// counters, time in modulation periods. Each simulator gives what differs as a ParametricPhaseData.
#pragma once

#include "Common/Lab/Phase/PhaseView.h"

namespace Lab {

struct ParametricPhaseData {
    const char* Caption = nullptr;
    bool SpectrumSeparator = false;                        // a rule over the View menu's spectrum
    const char* VelocityCaption = "     Angular Velocity"; // of the velocity strip
    int MaxPeriods = 0;                                    // across the strips
    int SpinMaximum = 0;                                   // the up button goes no further; 0 for MaxPeriods
    const char* RangeText = nullptr;                       // "Admissible values are from 1 to " MaxPeriods
    bool BeepTooLong = true;                               // a digit past two is refused with a beep
    int DefaultPeriods = 0;
    int SubframesPerSixth = 2;
    bool TrajectoryEverySubframe = false;
};

// The view from the window of the program's time plots.
PhaseSpec ParametricPhaseSpec(const SystSpec& plots, const ParametricPhaseData& data);

} // namespace Lab
