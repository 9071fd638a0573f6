// Intervals of parametric instability of the pendulum whose moment of inertia is switched by a square wave.
//
// During the first half of a modulation period the moment of inertia is J0(1+m), during the second J0(1-m); the
// angular momentum is kept at each switch, so the angular velocity jumps by the ratio of the two. Over half a
// period the pendulum swings freely with w1 = 1/sqrt(1+m) or w2 = 1/sqrt(1-m) (in units of w0), and the map over a
// whole period T (in natural periods T0) has the half trace
//
//     X = 1 + ((1-k)^2 x^2 - (1+k)^2 y^2) / (2k),        k = sqrt((1+m)/(1-m)),
//
// with x = cos(pi/2 dw T), y = cos(pi wm T) near an odd resonance n and the sines near an even one (wm the mean and
// dw the difference of w1 and w2). Where X > 1 the swings grow by the factor X + sqrt(X^2 - 1) each period; viscous
// friction takes exp(-pi T e/Q) of them, e = (1/(1+m) + 1/(1-m))/2, which gives the threshold
// Qmin(T) = pi T e / ln(X + sqrt(X^2 - 1)). The resonances lie around T_n = n/(2 wm).
//
// The Settings dialog shows, for the values being edited, the first three intervals with and without friction,
// the thresholds and the initial velocity that gives steady oscillations on an interval boundary. Everything here
// takes values and returns results; nothing touches the model.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace Gorvel {

// The frequencies of one depth m (a fraction, 0 < m < 1).
struct Modulation {
    double Depth;
    double FreqOut, FreqIn;    // w1 = 1/sqrt(1+m) with the weights out, w2 = 1/sqrt(1-m) with them in
    double FreqMean, FreqDiff; // (w1 + w2)/2, w2 - w1
    double K;                  // sqrt((1+m)/(1-m))
    double MeanInverse;        // e = (1/(1+m) + 1/(1-m))/2
    double BoundaryCoef;       // g = (k - 1)/(k + 1)

    explicit Modulation(double depth);
    double Centre(int n) const { return 0.5 * n / FreqMean; }
};

// Half trace X of the map over one period for resonance n at period T (the parity of n picks cos or sin terms).
double HalfTrace(const Modulation& mod, int n, double period);

// The threshold quality factor for resonance n at period T; infinite where the swings do not grow (X <= 1).
double ThresholdQ(const Modulation& mod, int n, double period);

// The threshold at period T whichever resonance it lies in: the nearest n = round(2 wm T) and, where the
// instability interval of a neighbour reaches past the midpoint, that neighbour. Infinite outside every interval.
double ThresholdAt(const Modulation& mod, double period);

struct Interval {
    double Left = 0, Right = 0;
    bool Contains(double t) const { return Left <= t && t <= Right; }
};

// Interval n (1, 2 or 3) without friction.
Interval FrictionlessInterval(const Modulation& mod, int n);

// Interval n with friction of quality Q, absent when Q is below the threshold at the centre.
std::optional<Interval> FrictionInterval(const Modulation& mod, int n, double quality);

// The least depths (percent) at which the resonances exist for quality Q, from a scan of the depth from 5 % to
// 80 % in steps of 0.1; 0 where none was found. The third resonance vanishes around 60 % and may come back.
struct DepthScan {
    float Min1 = 0, Min2 = 0, Min3 = 0, Upper3 = 0, Again3 = 0;
};
DepthScan ScanDepths(double quality);

// Initial velocity (natural-frequency units) that makes the motion periodic when T lies on an interval boundary:
// the boundary nearest T within 0.005 is taken; 0 when none is that near.
double SteadyVelocity(const Modulation& mod, double period, double initAngleRad, std::optional<double> quality,
                      const std::array<std::optional<Interval>, 3>& intervals);

// The widest swing (rad) over the first period from the angle (rad) and velocity (natural-frequency units) at period
// T, friction left out: the larger amplitude of the two halves, the velocity scaled at the switch between them. A
// steady oscillation offered on the panel must stay within the model's break limit.
double SwingOverPeriod(const Modulation& mod, double period, double angleRad, double velocity);

// What the panel shows, from the texts of the dialog's boxes.
struct PanelInput {
    std::string DepthText;   // percent
    std::string PeriodText;  // natural periods
    std::string QualityText; //
    std::string AngleText;   // degrees
    bool FrictionOn = true;
};

struct PanelTexts {
    std::string Info1, Info2, Info3;
    int Info1FontSize = 9; // 10 for the text of zero depth
};

PanelTexts RefreshExcitationInfo(const PanelInput& input);

} // namespace Gorvel
