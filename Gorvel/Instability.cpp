#include "Gorvel/Instability.h"

#include "Common/Core/NumberPattern.h"
#include "Common/Core/NumberReader.h"
#include "Common/Core/Rounding.h"
#include "Gorvel/GORVEL1.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace Gorvel {

namespace {

constexpr double Pi = 3.14159265358979;
constexpr double HalfPi = 1.570796326794895;
constexpr double DegToRad = 0.017453292519943278;
constexpr double Infinite = std::numeric_limits<double>::infinity();
constexpr int MaxIterations = 200;

bool IsOdd(int n) {
    return n % 2 != 0;
}

// The phase terms x and y at period T: cosines for odd resonances, sines for even ones.
double TermX(const Modulation& mod, int n, double t) {
    const double phase = HalfPi * mod.FreqDiff * t;
    return IsOdd(n) ? std::cos(phase) : std::sin(phase);
}
double TermY(const Modulation& mod, int n, double t) {
    const double phase = Pi * mod.FreqMean * t;
    return IsOdd(n) ? std::cos(phase) : std::sin(phase);
}

// Fixed-point iteration of an offset from a resonance centre, until the relative change is at most `tolerance`.
// `next` gives no value where the iteration has to stop at the offset it has.
double IterateOffset(const std::function<std::optional<double>(double)>& next, double tolerance) {
    double h = 0;
    for (int i = 0; i < MaxIterations; ++i) {
        const std::optional<double> candidate = next(h);
        if (!candidate) break;
        const double old = h;
        h = *candidate;
        if (h == old || std::abs((old - h) / h) <= tolerance) break;
    }
    return h;
}

Interval Ordered(double a, double b) {
    return a <= b ? Interval{a, b} : Interval{b, a};
}

float SingleThreshold(const Modulation& mod, int n) {
    return static_cast<float>(ThresholdQ(mod, n, mod.Centre(n)));
}

std::string Percent(float depth) {
    return Core::Format(depth, "#0.0") + "%";
}

} // namespace

Modulation::Modulation(double depth)
    : Depth(depth)
    , FreqOut(1 / std::sqrt(1 + depth))
    , FreqIn(1 / std::sqrt(1 - depth))
    , FreqMean((FreqOut + FreqIn) / 2)
    , FreqDiff(FreqIn - FreqOut)
    , K((1 + depth) / (1 - depth) * FreqOut / FreqIn)
    , MeanInverse((1 / (1 + depth) + 1 / (1 - depth)) / 2)
    , BoundaryCoef(((1 + depth) * FreqOut - (1 - depth) * FreqIn) / ((1 + depth) * FreqOut + (1 - depth) * FreqIn)) {}

double HalfTrace(const Modulation& mod, int n, double period) {
    const double x = TermX(mod, n, period), y = TermY(mod, n, period), k = mod.K;
    return ((1 - k) * (1 - k) * x * x - (1 + k) * (1 + k) * y * y) / k * 0.5 + 1;
}

double ThresholdQ(const Modulation& mod, int n, double period) {
    const double x = HalfTrace(mod, n, period);
    if (!(x > 1)) return Infinite;
    const double decay = x - std::sqrt(x * x - 1);
    if (!(decay < 1)) return Infinite; // X so close to 1 that the growth per period rounds away
    return -Pi * period * mod.MeanInverse / std::log(decay);
}

// The half traces of odd and even resonances are the trace of the period map with opposite signs, so at most one
// of the two thresholds is finite, whichever interval T lies in.
double ThresholdAt(const Modulation& mod, double period) {
    const int nearest = static_cast<int>(Core::RoundInt(2 * mod.FreqMean * period));
    return std::min(ThresholdQ(mod, nearest, period), ThresholdQ(mod, nearest + 1, period));
}

Interval FrictionlessInterval(const Modulation& mod, int n) {
    const double centre = mod.Centre(n);
    const auto boundary = [&](double sign) {
        return centre +
               IterateOffset(
                   [&](double h) {
                       return sign * std::asin(mod.BoundaryCoef * TermX(mod, n, centre + h)) / (Pi * mod.FreqMean);
                   },
                   1e-7);
    };
    const double left = boundary(-1);
    // At 60 % the third interval shrinks to its centre.
    const bool point = n == 3 && std::abs(mod.Depth * 100 - 60) < 1e-5;
    return Ordered(left, point ? left : boundary(+1));
}

std::optional<Interval> FrictionInterval(const Modulation& mod, int n, double quality) {
    if (!(quality >= SingleThreshold(mod, n))) return std::nullopt;
    const double centre = mod.Centre(n), k = mod.K;
    const auto boundary = [&](double sign) {
        return centre + IterateOffset(
                            [&](double h) -> std::optional<double> {
                                const double t = centre + h, x = TermX(mod, n, t);
                                const double decay = std::exp(-Pi * t * mod.MeanInverse / quality);
                                const double e = (1 - k) * (1 - k) * x * x - k * (decay + 1 / decay - 2);
                                if (e <= 0) return std::nullopt;
                                return sign * std::asin(std::sqrt(e) / (1 + k)) / (Pi * mod.FreqMean);
                            },
                            n == 2 ? 1e-6 : 1e-7);
    };
    return Ordered(boundary(-1), boundary(+1));
}

DepthScan ScanDepths(double quality) {
    DepthScan scan;
    const float q = static_cast<float>(quality);
    for (float depth = 5; depth <= 80; depth += 0.1f) {
        const Modulation mod(depth * 0.01);
        if (scan.Min1 == 0 && q > SingleThreshold(mod, 1)) scan.Min1 = depth;
        if (scan.Min2 == 0 && q > SingleThreshold(mod, 2)) scan.Min2 = depth;
        const float q3 = SingleThreshold(mod, 3);
        if (scan.Min3 == 0) {
            if (q > q3) scan.Min3 = depth;
        } else if (scan.Upper3 == 0) {
            if (q3 > q) scan.Upper3 = depth;
        } else if (scan.Again3 == 0) {
            if (q > q3) scan.Again3 = depth;
        }
    }
    return scan;
}

double SteadyVelocity(const Modulation& mod, double period, double initAngleRad, std::optional<double> quality,
                      const std::array<std::optional<Interval>, 3>& intervals) {
    constexpr double Near = 0.005;
    double best = Infinite, boundary = 0;
    int resonance = 0;
    for (int n = 1; n <= 3; ++n) {
        if (!intervals[n - 1]) continue;
        for (double t : {intervals[n - 1]->Left, intervals[n - 1]->Right}) {
            const double distance = std::abs(t - period);
            if (distance <= Near && distance < best) best = distance, boundary = t, resonance = n;
        }
    }
    if (resonance == 0) return 0;
    const double a = quality ? std::exp(-Pi * boundary * mod.MeanInverse / *quality) : 1;
    const double r1 = std::cos(Pi * mod.FreqOut * boundary), r2 = std::cos(Pi * mod.FreqIn * boundary);
    const double s1 = std::sin(Pi * mod.FreqOut * boundary), s2 = std::sin(Pi * mod.FreqIn * boundary);
    if (resonance == 2) return -initAngleRad * mod.FreqOut * (a * r1 - r2) / (a * s1 + mod.K * s2);
    return initAngleRad * mod.FreqOut * (a * r1 + r2) / (-a * s1 + mod.K * s2);
}

double SwingOverPeriod(const Modulation& mod, double period, double angleRad, double velocity) {
    const double w1 = mod.FreqOut, w2 = mod.FreqIn, t = Pi * period; // half a period in the time of 1/w0
    const double half = angleRad * std::cos(w1 * t) + velocity / w1 * std::sin(w1 * t);
    const double halfVelocity = (-angleRad * w1 * std::sin(w1 * t) + velocity * std::cos(w1 * t)) * (1 + mod.Depth) /
                                (1 - mod.Depth); // the weights go in: the momentum is kept
    return std::max(std::hypot(angleRad, velocity / w1), std::hypot(half, halfVelocity / w2));
}

PanelTexts RefreshExcitationInfo(const PanelInput& input) {
    const double depthPercent = Core::ReadNumber(input.DepthText).value_or(0);
    const double period = Core::ReadNumber(input.PeriodText).value_or(0);
    const double quality = Core::ReadNumber(input.QualityText).value_or(0);
    const double angle = Core::ReadNumber(input.AngleText).value_or(0) * DegToRad;
    const std::string& m = input.DepthText;
    const char lf = '\n';

    PanelTexts texts;
    if (depthPercent == 0) {
        texts.Info1 = std::string("When there is no modulation of a parameter (m = 0), only free natural ") +
                      "oscillations can occur in the system after initial excitation. " + lf;
        texts.Info1FontSize = 10;
        return texts;
    }

    const Modulation mod(depthPercent / 100);
    const std::array<Interval, 3> free{FrictionlessInterval(mod, 1), FrictionlessInterval(mod, 2),
                                       FrictionlessInterval(mod, 3)};
    const std::array<float, 3> qmin{SingleThreshold(mod, 1), SingleThreshold(mod, 2), SingleThreshold(mod, 3)};
    std::array<std::optional<Interval>, 3> intervals;
    for (int n = 1; n <= 3; ++n) intervals[n - 1] = input.FrictionOn ? FrictionInterval(mod, n, quality) : free[n - 1];

    // Label 1: the intervals without friction and the verdict for the typed period.
    const auto f6 = [](double v) { return Core::Format(v, "0.000000"); };
    const auto centreLine = [&](int n, const char* gap) {
        std::string line = "Res. at T = " + Core::Format(mod.Centre(n), "0.0000") + " To";
        // As the list of intervals shows it: every threshold that is finite.
        if (std::isfinite(qmin[n - 1]))
            line += std::string(",      Qmin =") + gap + Core::Format(qmin[n - 1], "###0.0");
        return line + lf + lf;
    };
    std::string info1 = "Conditions of excitation at  m = " + m + "% :" + lf + lf;
    for (int n = 1; n <= 3; ++n) {
        info1 += "n = " + std::to_string(n) + ":         " + f6(free[n - 1].Left) + "   <  T  <   " +
                 f6(free[n - 1].Right) + lf;
        info1 += centreLine(n, n == 1 ? "   " : "  ");
    }
    const double threshold = ThresholdAt(mod, period);
    info1 += "At  m = " + m + "% and  T = " + input.PeriodText;
    if (!(threshold < 1e5))
        info1 += " To  parametric resonance is impossible.";
    else
        info1 += " To  parametric resonance occurs at  Q > " + Core::Format(threshold, "####0.0");
    texts.Info1 = info1 + lf;

    // Label 2: the least depths for the typed Q and the intervals that exist.
    std::string info2;
    if (input.FrictionOn) {
        const DepthScan scan = ScanDepths(quality);
        if (scan.Min1 > 0)
            info2 += "At Q = " + Core::Format(quality, "##0.00") + "  res. n = 1  exists if  m > " + Percent(scan.Min1);
        if (scan.Min2 > 0) info2 += std::string(",") + lf + "resonance with  n = 2  --  if  m > " + Percent(scan.Min2);
        if (scan.Min3 > 0) info2 += std::string(",") + lf + "res. n = 3 --  if  m > " + Percent(scan.Min3);
        if (scan.Upper3 > 0) info2 += "  and  m < " + Percent(scan.Upper3);
        if (scan.Again3 > 0) info2 += ",  or  m > " + Percent(scan.Again3);
        info2 += std::string(2, lf);
        if (qmin[0] >= static_cast<float>(quality)) {
            info2 += "At Q = " + input.QualityText + "  and  m = " + m + "%  parametric excitation is impossible.";
        } else {
            info2 += "At Q = " + input.QualityText + "  and  m = " + m + "%  excitation is possible in the following " +
                     "intervals of T: " + lf;
            if (scan.Again3 == 0) info2 += lf;
        }
    } else {
        info2 = lf + ("At m = " + m + "%  without friction excitation ") +
                "is possible in the following intervals of T: " + lf + lf;
    }
    for (int n = 1; n <= 3; ++n) {
        if (!intervals[n - 1] || (input.FrictionOn && !(quality > qmin[n - 1]))) continue;
        info2 += Core::Format(intervals[n - 1]->Left, "0.000") + "  <  T  <  " +
                 Core::Format(intervals[n - 1]->Right, "0.000");
        if (std::isfinite(qmin[n - 1])) info2 += "    (Qmin = " + Core::Format(qmin[n - 1], "##0.0") + ")";
        info2 += lf;
    }
    texts.Info2 = info2;

    // Label 3: how to start steady oscillations.
    const std::optional<double> friction = input.FrictionOn ? std::optional(quality) : std::nullopt;
    const double velocity = SteadyVelocity(mod, period, angle, friction, intervals);
    if (!input.FrictionOn && std::abs(depthPercent - 60) < 0.001 && std::abs(period - 1.2649) < 1e-4)
        texts.Info3 = "That is the case when steady oscillations occur at arbitrary initial conditions !";
    else if (std::abs(velocity) > 1000)
        texts.Info3 = "To get steady oscillations, set zero initial deflection angle and nonzero initial angular "
                      "velocity";
    else if (velocity != 0 && angle != 0) {
        // The steady swing grows with the initial deflection; one that would break the oscillator is not offered,
        // but the deflection under which it stays within the limit.
        const double swing = SwingOverPeriod(mod, period, angle, velocity);
        if (swing <= BreakLimit)
            texts.Info3 = "To get steady oscillations at initial deflection " + input.AngleText +
                          " degrees, set the initial velocity " + Core::Format(velocity, "#0.0##");
        else
            texts.Info3 =
                "To get steady oscillations, set an initial deflection below " +
                Core::Format(std::floor(std::fabs(angle) / DegToRad * BreakLimit / swing * 1000) / 1000, "##0.0##") +
                " degrees";
    }
    return texts;
}

} // namespace Gorvel
