// Zones of parametric resonance of the pendulum whose weights move sinusoidally along the rod.
//
// With the distance of the weights u = 1 + m sin(tau) relative to its mean, the moment of inertia is J0 u^2 and,
// with tau the phase of the modulation and T its period in natural periods T0,
//     dphi/dtau = L/u^2,    dL/dtau = -T^2 phi - (T/Q) L/u^2.
// Resonance n occurs near T = n/2 (a modulation frequency w = 1/T of 2/n in units of w0). To second order in m
// the zones in w are
//     n = 1:  2 + 11/8 m^2 - 3/(4Q^2) -+ sqrt(m^2 - 1/Q^2),        existing for m > 1/Q,
//     n = 2:  1 + 5/12 m^2 -+ sqrt(m^4/16 - 1/Q^2)/2,              existing for m^2 > 4/Q,
// and without friction n = 2 runs from 1 + 13/24 m^2 to 1 + 7/24 m^2. The Settings dialog shows them for the
// values being edited, with a closer form of the first zone at small depths, and the tutorial draws them against
// the depth. Everything here takes values and returns results; nothing touches the model.
#pragma once

#include <string>

namespace Lintum {

struct Interval {
    float Left = 0, Right = 0; // periods T in natural periods; both 0 where the zone does not exist
    bool Exists() const { return Left != 0 || Right != 0; }
    bool Contains(float t) const { return Exists() && Left <= t && t <= Right; }
};

// One row of the tutorial's charts at the depth m (percent), for a quality Q (0 without friction).
struct ChartRow {
    Interval Resonance1 = {}, Resonance2 = {};
    float Centre1 = 0, Centre2 = 0;
};
ChartRow ChartRowAt(float depthPercent, double quality);

// What the panel shows, from the texts of the dialog's boxes.
struct PanelInput {
    std::string DepthText;    // percent
    std::string PeriodText;   // natural periods
    std::string QualityText;  //
    std::string AngleText;    // degrees
    std::string VelocityText; // natural-frequency units
    bool FrictionOn = true;
};

struct PanelTexts {
    std::string Info1, Info2, Info3;
    int Info1FontSize = 9; // 10 for the text of zero depth
};

PanelTexts RefreshExcitationInfo(const PanelInput& input);

} // namespace Lintum
