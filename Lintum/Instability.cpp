#include "Lintum/Instability.h"

#include "Common/Core/NumberPattern.h"
#include "Common/Core/NumberReader.h"

#include <cmath>
#include <numbers>

namespace Lintum {

namespace {

constexpr float NoThreshold = 999999;
constexpr double RadToDeg = 180 / std::numbers::pi;

Interval FromFrequencies(float high, float low) {
    return {1 / high, 1 / low};
}

// The first zone to second order in m, with the damping g = 1/Q; absent for m <= g.
Interval SecondOrderZone1(float m, float g) {
    if (!(m > g)) return {};
    const float r = std::sqrt(m * m - g * g), centre = 2 + 11.0f / 8 * m * m - 3.0f / 4 * g * g;
    return FromFrequencies(centre + r, centre - r);
}

// The closer form of the first zone for depths up to 12 %, with the half width r (m without friction).
Interval SmallDepthZone1(float m, float r) {
    const float m2 = m * m;
    return FromFrequencies(8.0f / 3 - std::sqrt(4.0f / 9 - (5.0f / 6 * m2 + 4.0f / 3 * r)),
                           8.0f / 3 - std::sqrt(4.0f / 9 - (5.0f / 6 * m2 - 4.0f / 3 * r)));
}

Interval FrictionZone2(float m, float g) {
    const float m2 = m * m;
    if (!(m2 > 4 * g)) return {};
    const float centre = 1 + 5.0f / 12 * m2, s = std::sqrt(m2 * m2 / 16 - g * g) / 2;
    return FromFrequencies(centre + s, centre - s);
}

Interval FreeZone2(float m) {
    return FromFrequencies(1 + 13.0f / 24 * m * m, 1 + 7.0f / 24 * m * m);
}

std::string F(double value, const char* pattern) {
    return Core::Format(value, pattern);
}

} // namespace

ChartRow ChartRowAt(float depthPercent, double quality) {
    const float m2 = depthPercent * depthPercent * 0.0001f, m = 0.01f * depthPercent;
    ChartRow row{.Centre1 = 1 / (2 + 5.0f / 8 * m2), .Centre2 = 1 / (1 + 5.0f / 12 * m2)};
    if (quality <= 0) {
        row.Resonance1 = SecondOrderZone1(m, 0);
        row.Resonance2 = FreeZone2(m);
        if (m == 0) row.Resonance1 = {0.5f, 0.5f};
        return row;
    }
    const float g = static_cast<float>(1 / quality);
    row.Resonance1 = SecondOrderZone1(m, g);
    row.Resonance2 = FrictionZone2(m, g);
    return row;
}

PanelTexts RefreshExcitationInfo(const PanelInput& input) {
    const float depthPercent = static_cast<float>(Core::ReadNumber(input.DepthText).value_or(0));
    const float period = static_cast<float>(Core::ReadNumber(input.PeriodText).value_or(0));
    const float quality = static_cast<float>(Core::ReadNumber(input.QualityText).value_or(0));
    const double angle = std::numbers::pi / 180 * Core::ReadNumber(input.AngleText).value_or(0);
    const float m = depthPercent / 100, m2 = m * m, w = 1 / period;
    const float g = input.FrictionOn ? 1 / quality : 0;
    const double velocity = Core::ReadNumber(input.VelocityText).value_or(0) / w; // integration unit v0 T
    const std::string& amplitude = input.DepthText;
    const char lf = '\n';

    PanelTexts texts;
    if (depthPercent == 0) {
        texts.Info1 = std::string("When there is no modulation of a parameter (m = 0), only free natural ") +
                      "oscillations can occur in the system after an initial excitation. " + lf;
        texts.Info1FontSize = 10;
        return texts;
    }

    // Zones without friction.
    const bool small = depthPercent <= 12;
    const Interval free1 = small ? SmallDepthZone1(m, m) : SecondOrderZone1(m, 0);
    const float centre1 = small ? 1 / (8.0f / 3 - std::sqrt(4.0f / 9 - 5.0f / 6 * m2)) : 1 / (2 + 11.0f / 8 * m2);
    const Interval free2 = FreeZone2(m);
    const float centre2 = 1 / (1 + 5.0f / 12 * m2);

    // The threshold at the typed period and the least depth for the typed Q.
    float localQ = NoThreshold, minDepth = 0;
    bool impossible = false;
    if (free1.Left <= period && period <= free1.Right) {
        const double x = w - 2.0;
        const double d = 0.75 * x * x - x + 5.0 / 8 * m * m;
        if (m > std::abs(d)) localQ = static_cast<float>(1 / std::sqrt(m * m - d * d));
        const float t = static_cast<float>(0.75 * x * x - x);
        const float a = 32.0f / 25 * (1 - 1.25f * t), b = 64.0f / 25 * (t * t + g * g);
        if (a * a >= b && a >= std::sqrt(a * a - b)) minDepth = 100 * std::sqrt(a - std::sqrt(a * a - b));
    } else if (!free2.Contains(period)) {
        impossible = true;
    }

    // Zones with friction.
    Interval zone1 = {}, zone2 = FrictionZone2(m, g);
    if (m > g) zone1 = small ? SmallDepthZone1(m, std::sqrt(m * m - g * g)) : SecondOrderZone1(m, g);

    // Initial conditions of steady oscillations on a boundary, or of growth inside the second zone.
    float steadyVelocity = 0, steadyVelocity2 = 0, steadyAngle = 0;
    bool askVelocity = false, growth = false;
    if (m >= g) {
        const float k = std::sqrt((m - g) / (m + g));
        if (std::abs(period - zone1.Left) <= 0.005f) {
            steadyVelocity = static_cast<float>(w / 2 * angle / (1 + 3.0f / 8 * m * k) * (k - 9.0f / 8 * m));
        } else if (std::abs(period - zone1.Right) <= 0.005f) {
            steadyVelocity = static_cast<float>(w / 2 * angle / (1 - 3.0f / 8 * m * k) * (-k - 9.0f / 8 * m));
        } else if (std::abs(period - zone2.Left) <= 0.001f) {
            askVelocity = velocity < 0.2;
            steadyAngle = static_cast<float>(2.0 / 3 * m * velocity / w * RadToDeg);
        } else if (std::abs(period - zone2.Right) <= 0.001f) {
            steadyVelocity2 = static_cast<float>(-4.0 / 3 * m * angle);
        } else if (zone2.Left + 0.001f <= period && period <= zone2.Right - 0.001f) {
            growth = true;
            steadyVelocity2 = static_cast<float>(w * (1 - 4.0 / 3 * m) / (1 + 2.0 / 3 * m) * angle);
            steadyAngle = static_cast<float>((1 + 2.0 / 3 * m) / (1 - 4.0 / 3 * m) / w * velocity * RadToDeg);
        }
    }

    std::string info1 = std::string("Warning:  the information displayed below is appoximate.  It is reliable for ") +
                        "small values " + "of the modulation depth  m  (valid up to the terms " +
                        "of the second order of  m)." + lf + lf;
    info1 += "Conditions of excitation at  m = " + amplitude + "% :" + lf;
    info1 += "Resonance  n = 1:     " + F(free1.Left, "0.000") + "   <  T  <   " + F(free1.Right, "0.000") + lf;
    info1 += "Exact res. at T = " + F(centre1, "0.0000") + " To,   Qmin =   " + F(1 / m, "###0.0") + lf;
    info1 += "Resonance  n = 2:     " + F(free2.Left, "0.000") + "   <  T  <   " + F(free2.Right, "0.000") + lf;
    info1 += "Exact res. at T = " + F(centre2, "0.0000") + " To,   Qmin =   " + F(4 / m2, "###0") + lf;
    const std::string at = lf + ("At m = " + amplitude + "% and T = " + input.PeriodText);
    if (impossible)
        info1 += at + " To resonances n = 1, 2 are impossible.";
    else if (0 < localQ && localQ < 99999)
        info1 += at + " To parametric resonance occurs at  Q > " + F(localQ, "####0.0");
    texts.Info1 = info1;

    std::string info2;
    const std::string q = "At   Q =  " + F(quality, "##0.0");
    if (input.FrictionOn) {
        info2 = q + "   resonance   n = 1   exists  if   m > " + F(100 * g, "#0.0#") + "%";
        // Beyond Q of about 1.37 the centre of the first zone has no value.
        if (5.0f / 6 * g * g <= 4.0f / 9)
            info2 += "   (at  T = " + F(1 / (8.0f / 3 - std::sqrt(4.0f / 9 - 5.0f / 6 * g * g)), "0.00#") + " To )";
        info2 += std::string(2, lf);
        if (0 < minDepth && minDepth < 50)
            info2 += q + "   and   T = " + F(period, "0.000") + "  resonance  n = 1  exists  if   m > " +
                     F(minDepth, "#0.0#") + "% " + lf;
        // Inside the second zone no first-zone threshold applies: excitation is possible there.
        if ((localQ >= quality || impossible) && !zone2.Contains(period))
            info2 += q + ",  T =  " + F(period, "0.00#") + ",  and  m = " + F(depthPercent, "#0.0#") +
                     "%  parametric excitation is impossible." + lf + lf;
        if (m > g)
            info2 += q + "  and  m = " + F(depthPercent, "#0.0") +
                     "%  excitation is possible within the following interval of T: " + lf;
    } else {
        info2 = lf + ("At   m =  " + F(depthPercent, "#0.0") + "%  without friction excitation ") +
                " n = 1  is possible within the interval of T: " + lf + lf;
    }
    if (!input.FrictionOn || m > g) {
        info2 += F(zone1.Left, "0.000") + "  <  T  <  " + F(zone1.Right, "0.000");
        if (0 < localQ && localQ < 999) info2 += "    (Qmin = " + F(localQ, "##0.0") + ")";
        info2 += lf;
    }
    texts.Info2 = info2;

    const std::string steady =
        "To get steady oscillations at initial deflection " + input.AngleText + " degrees, set the initial velocity ";
    std::string info3;
    if (steadyVelocity != 0 && std::abs(steadyVelocity) < 1000 && angle != 0)
        info3 = steady + F(steadyVelocity, "#0.0##");
    if (steadyVelocity > 1000) {
        texts.Info3 = "To get steady oscillations, set zero initial deflection angle and nonzero initial angular "
                      "velocity";
        return texts;
    }
    if (askVelocity) info3 = "Enter some initial velocity and then click on <Refresh Information>";
    if (steadyVelocity2 != 0 && !growth) info3 = steady + F(steadyVelocity2, "#0.0##");
    if (steadyAngle != 0 && std::isfinite(steadyAngle) && !growth)
        info3 = "To get steady oscillations at initial velocity " + input.VelocityText + ",  set initial deflection " +
                F(steadyAngle, "##0.0") + " degrees.";
    if (growth) {
        // At 75 % the growth values divide by zero and have no value; then there is no hint.
        if (static_cast<float>(angle) > steadyVelocity2 && std::isfinite(steadyVelocity2))
            info3 = "To observe the resonant growth of oscillations, enter the initial velocity " +
                    F(steadyVelocity2, "#0.0##");
        else if (steadyAngle != 0 && std::isfinite(steadyAngle))
            info3 = "To observe the resonant growth of oscillations, enter the initial deflection " +
                    F(steadyAngle, "##0.0#");
    }
    texts.Info3 = info3;
    return texts;
}

} // namespace Lintum
