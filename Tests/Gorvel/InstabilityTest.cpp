// The intervals and thresholds against the exact period map of the switched oscillator, built here on its own:
// each half period is the closed-form solution of a damped linear oscillator, and each switch scales the velocity
// by the ratio of the moments of inertia.
#include "Gorvel/Instability.h"
#include "Gorvel/GORVEL1.h"
#include "Gorvel/Session.h"

#include <gtest/gtest.h>

#include <regex>

#include <cmath>
#include <complex>
#include <numbers>
#include <string>
#include <vector>

namespace {

// A value that is no number, as a formatted text shows it.
bool ShowsNoNumber(const std::string& text) {
    return std::regex_search(text, std::regex("(^|[^A-Za-z])-?(inf|nan)([^A-Za-z]|$)", std::regex::icase));
}

using std::numbers::pi;

struct Matrix {
    double a, b, c, d; // [a b; c d] acting on (angle, dangle/dtau)
    Matrix operator*(const Matrix& o) const {
        return {a * o.a + b * o.c, a * o.b + b * o.d, c * o.a + d * o.c, c * o.b + d * o.d};
    }
};

// phi'' = -w^2 phi - 2 beta phi' over a time t (underdamped).
Matrix DampedSwing(double w2, double beta, double t) {
    const double wd = std::sqrt(w2 - beta * beta), c = std::cos(wd * t), s = std::sin(wd * t);
    const double e = std::exp(-beta * t);
    return {e * (c + beta / wd * s), e * s / wd, -e * w2 / wd * s, e * (c - beta / wd * s)};
}

// One modulation period (2 pi of the integration time tau) at depth m, period T in natural periods, quality Q
// (0 for none): weights out, switch in, weights in, switch out.
Matrix PeriodMap(double m, double period, double quality) {
    const double damping = quality > 0 ? period / quality : 0;
    const Matrix out = DampedSwing(period * period / (1 + m), damping / (1 + m) / 2, pi);
    const Matrix in = DampedSwing(period * period / (1 - m), damping / (1 - m) / 2, pi);
    const Matrix toIn{1, 0, 0, (1 + m) / (1 - m)}, toOut{1, 0, 0, (1 - m) / (1 + m)};
    return toOut * in * toIn * out;
}

double Growth(const Matrix& map) {
    const double half = (map.a + map.d) / 2, det = map.a * map.d - map.b * map.c;
    const std::complex<double> root = std::sqrt(std::complex<double>(half * half - det));
    return std::max(std::abs(half + root), std::abs(half - root));
}

// Where |trace| / 2 crosses 1, walking from the centre in the direction `sign`.
double FreeBoundary(double m, double centre, double sign) {
    const auto unstable = [&](double t) {
        const Matrix map = PeriodMap(m, t, 0);
        return std::abs(map.a + map.d) > 2;
    };
    double inside = centre, outside = centre;
    while (unstable(outside)) outside += sign * 1e-4;
    inside = outside - sign * 1e-4;
    for (int i = 0; i < 60; ++i) {
        const double mid = (inside + outside) / 2;
        (unstable(mid) ? inside : outside) = mid;
    }
    return (inside + outside) / 2;
}

// The quality at which the swings at period T neither grow nor decay.
double ExactThreshold(double m, double period) {
    double low = 0.5, high = 1e6;
    for (int i = 0; i < 200; ++i) {
        const double mid = std::sqrt(low * high);
        (Growth(PeriodMap(m, period, mid)) > 1 ? high : low) = mid;
    }
    return std::sqrt(low * high);
}

TEST(GorvelInstability, FrictionlessIntervalsAreWhereThePeriodMapTurnsUnstable) {
    for (double m : {0.05, 0.25, 0.5, 0.7}) {
        const Gorvel::Modulation mod(m);
        for (int n = 1; n <= 3; ++n) {
            if (n == 3 && std::abs(m - 0.6) < 0.05) continue;
            const Gorvel::Interval interval = Gorvel::FrictionlessInterval(mod, n);
            EXPECT_NEAR(interval.Left, FreeBoundary(m, mod.Centre(n), -1), 1e-6) << "m " << m << " n " << n;
            EXPECT_NEAR(interval.Right, FreeBoundary(m, mod.Centre(n), +1), 1e-6) << "m " << m << " n " << n;
        }
    }
    // The worked values at 25 %.
    const Gorvel::Modulation mod(0.25);
    EXPECT_NEAR(Gorvel::FrictionlessInterval(mod, 1).Left, 0.449, 5e-4);
    EXPECT_NEAR(Gorvel::FrictionlessInterval(mod, 2).Right, 0.992, 5e-4);
    EXPECT_NEAR(Gorvel::FrictionlessInterval(mod, 3).Right, 1.496, 5e-4);
}

TEST(GorvelInstability, ThresholdsAgreeWithThePeriodMapWithFriction) {
    for (double m : {0.1, 0.25, 0.5}) {
        const Gorvel::Modulation mod(m);
        for (int n = 1; n <= 3; ++n) {
            const double t = mod.Centre(n);
            const double exact = ExactThreshold(m, t);
            // The closed form neglects the shift of the frequencies by friction: a few per cent at low Q.
            EXPECT_NEAR(Gorvel::ThresholdQ(mod, n, t) / exact, 1, 0.03) << "m " << m << " n " << n;
            EXPECT_NEAR(Gorvel::ThresholdAt(mod, t) / exact, 1, 0.03) << "m " << m << " n " << n;
        }
    }
    const Gorvel::Modulation mod(0.25);
    EXPECT_NEAR(Gorvel::ThresholdQ(mod, 1, mod.Centre(1)), 6.5, 0.05);
    EXPECT_NEAR(Gorvel::ThresholdQ(mod, 2, mod.Centre(2)), 32.9, 0.05);
    EXPECT_NEAR(Gorvel::ThresholdQ(mod, 3, mod.Centre(3)), 23.2, 0.05);
    EXPECT_NEAR(Gorvel::ThresholdAt(mod, 0.5), 7.04, 0.01);
}

TEST(GorvelInstability, FrictionIntervalsEndWhereTheSwingsStopGrowing) {
    const Gorvel::Modulation mod(0.25);
    for (int n = 1; n <= 3; ++n) {
        const auto interval = Gorvel::FrictionInterval(mod, n, 50);
        ASSERT_TRUE(interval) << n;
        // Just inside the swings grow, just outside they decay; the closed form is exact to first order in 1/Q.
        for (double t : {interval->Left, interval->Right}) {
            const double inward = t < mod.Centre(n) ? 1 : -1;
            EXPECT_GT(Growth(PeriodMap(0.25, t + inward * 1e-3, 50)), 1) << n;
            EXPECT_LT(Growth(PeriodMap(0.25, t - inward * 1e-3, 50)), 1) << n;
        }
    }
    EXPECT_NEAR(Gorvel::FrictionInterval(mod, 2, 50)->Left, 0.965, 5e-4);
    EXPECT_FALSE(Gorvel::FrictionInterval(mod, 2, 15)); // below the threshold of 32.9
}

TEST(GorvelInstability, VerdictSeesEveryResonanceNotOnlyTheFirstThree) {
    // At 40 % and T = 1.87 (near the fourth resonance) frictionless swings grow 1.5-fold each period.
    const double growth = Growth(PeriodMap(0.4, 1.87, 0));
    ASSERT_GT(growth, 1.4);
    const Gorvel::Modulation mod(0.4);
    const double expected = pi * 1.87 * mod.MeanInverse / std::log(growth);
    EXPECT_NEAR(Gorvel::ThresholdAt(mod, 1.87), expected, 1e-3 * expected);
    const auto texts = Gorvel::RefreshExcitationInfo(
        {.DepthText = " 40.0", .PeriodText = " 1.87", .QualityText = " 15.0", .AngleText = " 20.0"});
    EXPECT_NE(texts.Info1.find(" To  parametric resonance occurs at  Q > "), std::string::npos) << texts.Info1;
}

TEST(GorvelInstability, SteadyVelocityMakesTheMotionPeriodic) {
    struct Case {
        double Depth, Period;
        double Expected; // natural-frequency units, 0 for no check of the value
    };
    const Gorvel::Modulation m10(0.10), m25(0.25), m50(0.5);
    const Case cases[] = {
        {0.10, 0.998736, -0.025}, // the shown right boundary of n = 2: its own boundary, not the left one's 4.027
        {0.25, Gorvel::FrictionlessInterval(m25, 1).Left, 0},
        {0.25, Gorvel::FrictionlessInterval(m25, 3).Right, 0},
        {0.50, Gorvel::FrictionlessInterval(m50, 2).Left, 0},
    };
    const double angle = 20 * pi / 180;
    for (const Case& c : cases) {
        const Gorvel::Modulation mod(c.Depth);
        const std::array<std::optional<Gorvel::Interval>, 3> free{Gorvel::FrictionlessInterval(mod, 1),
                                                                  Gorvel::FrictionlessInterval(mod, 2),
                                                                  Gorvel::FrictionlessInterval(mod, 3)};
        const double v = Gorvel::SteadyVelocity(mod, c.Period, angle, std::nullopt, free);
        if (c.Expected != 0) {
            EXPECT_NEAR(v, c.Expected, 5e-4);
        }
        // One period maps the start state onto itself or onto its negative.
        const Matrix map = PeriodMap(c.Depth, c.Period, 0);
        const double dphi = v * c.Period; // the model's velocity unit
        const double phi1 = map.a * angle + map.b * dphi, v1 = map.c * angle + map.d * dphi;
        const double sign = phi1 / angle > 0 ? 1 : -1;
        EXPECT_NEAR(phi1, sign * angle, 2e-3 * angle) << c.Depth << " " << c.Period;
        EXPECT_NEAR(v1, sign * dphi, 2e-3 * (std::abs(dphi) + angle)) << c.Depth << " " << c.Period;
    }
}

// The panel's texts for the settings and a few more, read back as a student would.
Gorvel::PanelInput Panel(const char* depth, const char* period, const char* angle, bool friction = false) {
    return {
        .DepthText = depth, .PeriodText = period, .QualityText = " 15.0", .AngleText = angle, .FrictionOn = friction};
}

// Every "Qmin = x" of a text, in order.
std::vector<std::string> Thresholds(const std::string& text) {
    std::vector<std::string> found;
    const std::regex qmin("Qmin = +([0-9.]+)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), qmin); it != std::sregex_iterator(); ++it)
        found.push_back((*it)[1]);
    return found;
}

// The motion the model runs from the offered start, over a few periods: its widest swing.
double ModelSwing(const Gorvel::PanelInput& in, const std::string& velocity) {
    Gorvel::Session s;
    s.InitDefaults();
    s.ExcitationPeriodText = in.PeriodText;
    s.DepthText = in.DepthText;
    s.QualityText = in.QualityText;
    s.FrictionOn = in.FrictionOn;
    s.InitAngleText = in.AngleText;
    s.InitVelocityText = " " + velocity;
    Gorvel::Model m;
    m.InitDefaults(s);
    m.Restart();
    m.LookAheadCapped(4);
    return m.LastMaxima().Angle;
}

TEST(GorvelInstability, TheSteadyStartOfferedIsOneTheModelFollows) {
    const std::regex offer("initial deflection +(\\S+) degrees, set the initial velocity (\\S+)$");
    const std::regex smaller("set an initial deflection below (\\S+) degrees$");
    // 0.005 %: the n = 2 boundary near T0 wants a velocity of some 17 at 20 degrees, which breaks the oscillator.
    Gorvel::PanelInput tiny = Panel(" 0.005", " 0.998736", " 20.0");
    const Gorvel::PanelTexts texts = Gorvel::RefreshExcitationInfo(tiny);
    std::smatch m;
    ASSERT_FALSE(std::regex_search(texts.Info3, m, offer)) << texts.Info3;
    ASSERT_TRUE(std::regex_search(texts.Info3, m, smaller)) << texts.Info3;
    const double below = std::stod(m[1]);
    EXPECT_GT(below, 1);
    EXPECT_LT(below, 20);
    // With that deflection the velocity is offered, and the model follows it.
    tiny.AngleText = " " + std::string(m[1]);
    const std::string again = Gorvel::RefreshExcitationInfo(tiny).Info3;
    ASSERT_TRUE(std::regex_search(again, m, offer)) << again;
    EXPECT_LE(ModelSwing(tiny, m[2]), Gorvel::BreakLimit);
    // An offer at an ordinary depth stands as it was.
    const Gorvel::PanelInput ten = Panel(" 10.0", " 0.998736", " 20.0");
    const std::string offered = Gorvel::RefreshExcitationInfo(ten).Info3;
    ASSERT_TRUE(std::regex_search(offered, m, offer)) << offered;
    EXPECT_EQ(m[1], "20.0");
    EXPECT_LE(ModelSwing(ten, m[2]), Gorvel::BreakLimit);
}

// The centres' thresholds and those of the intervals are the same numbers in both labels.
TEST(GorvelInstability, BothLabelsNameTheSameThresholds) {
    for (const Gorvel::PanelInput& in :
         {Panel(" 0.005", " 0.998736", " 20.0"), Panel(" 25.0", " 0.5", " 20.0"), Panel(" 50.0", " 1.345", " 20.0")}) {
        const Gorvel::PanelTexts texts = Gorvel::RefreshExcitationInfo(in);
        EXPECT_EQ(Thresholds(texts.Info1), Thresholds(texts.Info2)) << texts.Info1 << texts.Info2;
    }
    const Gorvel::PanelTexts tiny = Gorvel::RefreshExcitationInfo(Panel(" 0.005", " 0.998736", " 20.0"));
    EXPECT_NE(tiny.Info2.find("(Qmin = 94247.8)"), std::string::npos) << tiny.Info2;
}

TEST(GorvelInstability, DepthScanFindsTheLeastDepths) {
    struct Case {
        double Quality;
        float Min1, Min2, Min3, Upper3, Again3;
    };
    const Case cases[] = {{10, 16.0f, 47.4f, 0, 0, 0},
                          {15, 10.6f, 37.8f, 74.9f, 0, 0},
                          {25, 6.3f, 28.9f, 22.2f, 44.5f, 69.4f},
                          {40, 5.0f, 22.7f, 12.4f, 52.1f, 66.1f}};
    for (const Case& c : cases) {
        const Gorvel::DepthScan scan = Gorvel::ScanDepths(c.Quality);
        EXPECT_NEAR(scan.Min1, c.Min1, 0.051) << c.Quality;
        EXPECT_NEAR(scan.Min2, c.Min2, 0.051) << c.Quality;
        EXPECT_NEAR(scan.Min3, c.Min3, 0.051) << c.Quality;
        EXPECT_NEAR(scan.Upper3, c.Upper3, 0.051) << c.Quality;
        EXPECT_NEAR(scan.Again3, c.Again3, 0.051) << c.Quality;
    }
}

TEST(GorvelInstability, PanelTexts) {
    const Gorvel::PanelInput defaults{
        .DepthText = " 25.0", .PeriodText = " 0.5", .QualityText = " 15.0", .AngleText = " 20.0"};
    const auto texts = Gorvel::RefreshExcitationInfo(defaults);
    EXPECT_TRUE(texts.Info1.starts_with("Conditions of excitation at  m =  25.0% :\n\nn = 1:         0.449113   <"))
        << texts.Info1;
    EXPECT_NE(texts.Info1.find("Res. at T = 0.4880 To,      Qmin =   6.5\n\nn = 2:"), std::string::npos) << texts.Info1;
    EXPECT_NE(texts.Info1.find("Res. at T = 0.9760 To,      Qmin =  32.9\n"), std::string::npos) << texts.Info1;
    EXPECT_NE(texts.Info1.find("At  m =  25.0% and  T =  0.5 To  parametric resonance occurs at  Q > 7.0\n"),
              std::string::npos)
        << texts.Info1;
    // With Q = 15 only the first interval exists.
    EXPECT_NE(texts.Info2.find("excitation is possible in the following intervals of T: \n"), std::string::npos);
    EXPECT_NE(texts.Info2.find("\n\n0.452  <  T  <  0.522    (Qmin = 6.5)\n"), std::string::npos) << texts.Info2;
    EXPECT_EQ(texts.Info2.find("0.96"), std::string::npos) << texts.Info2;
    EXPECT_EQ(texts.Info3, "");

    auto zero = defaults;
    zero.DepthText = " 0.0";
    EXPECT_EQ(Gorvel::RefreshExcitationInfo(zero).Info1FontSize, 10);
    EXPECT_EQ(Gorvel::RefreshExcitationInfo(zero).Info2, "");

    auto outside = defaults;
    outside.PeriodText = " 0.7";
    EXPECT_NE(Gorvel::RefreshExcitationInfo(outside).Info1.find(" To  parametric resonance is impossible.\n"),
              std::string::npos);
}

TEST(GorvelInstability, DegenerateDepthsGiveNoInfiniteThresholds) {
    // 60 %: the third interval is a point and steady oscillations occur at any start.
    const auto sixty = Gorvel::RefreshExcitationInfo({.DepthText = " 60.0",
                                                      .PeriodText = " 1.264911",
                                                      .QualityText = " 15.0",
                                                      .AngleText = " 20.0",
                                                      .FrictionOn = false});
    EXPECT_EQ(sixty.Info3, "That is the case when steady oscillations occur at arbitrary initial conditions !");
    EXPECT_NE(sixty.Info1.find("Res. at T = 1.2649 To\n"), std::string::npos) << sixty.Info1;
    // A depth below 0.01 % leaves X at 1 for n = 2: that threshold is infinite and left out, nowhere a number
    // that is none.
    for (bool friction : {true, false}) {
        const auto tiny = Gorvel::RefreshExcitationInfo({.DepthText = " 0.005",
                                                         .PeriodText = " 0.5",
                                                         .QualityText = " 15.0",
                                                         .AngleText = " 20.0",
                                                         .FrictionOn = friction});
        for (const std::string* text : {&tiny.Info1, &tiny.Info2, &tiny.Info3})
            EXPECT_FALSE(ShowsNoNumber(*text)) << *text;
        EXPECT_NE(tiny.Info1.find("Res. at T = 1.0000 To\n"), std::string::npos) << tiny.Info1;
    }
}

} // namespace
