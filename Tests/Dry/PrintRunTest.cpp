// The dry-friction oscillator's print runs on their own: a rotor at rest in the dead zone and the dead zone's marks
// of a motion that starts on the negative side.
#include "Common/Lab/Print/PrintGeometry.h"
#include "Dry/PrintSet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

enum Type { AngleType, VelocityType, PhaseType, EnergyType };

Dry::Session Make(const char* deadZone, const char* angle, const char* velocity) {
    Dry::Session s;
    s.InitDefaults();
    s.DeadZoneText = deadZone;
    s.InitAngleText = angle;
    s.InitVelocityText = velocity;
    return s;
}

// The window's default plot: 8 cm wide and 3.3 cm high over 4 periods, on an A4 sheet.
std::unique_ptr<Lab::PrintRun> Started(const Dry::Session& s, int type) {
    Dry::Model m;
    m.Apply(s);
    const Lab::PrintGeometry g = Lab::ComputeGeometry({.PageWidthTwips = 11906,
                                                       .PageHeightTwips = 16838,
                                                       .WidthTwips = 4544,
                                                       .HeightTwips = 1874,
                                                       .Periods = 4,
                                                       .Phase = type == PhaseType});
    std::unique_ptr<Lab::PrintRun> run = Dry::MakePrintRun(s, m, {.Draws = Dry::PrintPlot(type)});
    run->Start({.Geometry = g}, [](int) {});
    return run;
}

std::vector<Lab::CurvePoint> Sampled(const Lab::PrintRun& run) {
    std::vector<Lab::CurvePoint> p(run.Curves().size());
    run.Sample(p);
    return p;
}

// Keeps the lines a run draws on its frame.
struct LineCanvas : Lab::FrameCanvas {
    std::vector<std::pair<Lab::CurvePoint, Lab::CurvePoint>> Lines;
    void Line(Lab::CurvePoint from, Lab::CurvePoint to, const Lab::CurveStyle&) override {
        Lines.push_back({from, to});
    }
    void Dot(Lab::CurvePoint, const Lab::CurveStyle&) override {}
    void Circle(Lab::CurvePoint, double, const Lab::CurveStyle&) override {}
    double PerPixelX() const override { return 1e-3; }
    double PerPixelY() const override { return 1e-3; }
};

// A rotor that starts at rest inside the dead zone (also in the equilibrium itself, where every maximum is 0) prints
// flat curves on finite scales: the angle at its own level, the velocity on the zero line, and no continuation.
TEST(DryPrintRun, ARotorAtRestInTheDeadZonePrintsFlatCurvesOnFiniteScales) {
    for (const char* angle : {" 10.0", " 0.0"}) {
        const Dry::Session s = Make(" 15.0", angle, " 0.0");
        for (int type : {AngleType, VelocityType, PhaseType, EnergyType}) {
            SCOPED_TRACE(std::string(angle) + " type " + std::to_string(type));
            std::unique_ptr<Lab::PrintRun> run = Started(s, type);
            EXPECT_FALSE(run->Problem());
            const std::vector<Lab::CurvePoint> first = Sampled(*run);
            for (int i = 0; i < 50; ++i) run->AdvancePoint();
            EXPECT_FALSE(run->CanContinue());
            const std::vector<Lab::CurvePoint> later = Sampled(*run);
            for (std::size_t c = 0; c < first.size(); ++c) {
                if (type == AngleType && c == 0) {
                    EXPECT_TRUE(std::isnan(later[c].Y)) << "no swing centre at rest";
                    continue;
                }
                ASSERT_TRUE(std::isfinite(first[c].Y)) << c;
                EXPECT_EQ(later[c].Y, first[c].Y) << c;
            }
            if (type == VelocityType) {
                EXPECT_EQ(later[0].Y, 0);
            }
            if (type == AngleType) {
                EXPECT_NEAR(later[1].Y, std::string(angle) == " 10.0" ? 1 : 0, 1e-6);
            }
            for (double value : run->Row(1)) EXPECT_TRUE(std::isfinite(value));
        }
    }
}

// A motion from -155 degrees reaches beyond the dead zone as far as one from +155: its angle plot dots the centre of
// each swing (at -15 degrees while the rotor turns to the positive side) and its phase plot marks both edges.
TEST(DryPrintRun, AMotionFromANegativeStartGetsTheDeadZonesMarks) {
    const Dry::Session s = Make(" 15.0", " -155.0", " 0.0");
    std::unique_ptr<Lab::PrintRun> angle = Started(s, AngleType);
    for (int i = 0; i < 10; ++i) angle->AdvancePoint();
    const std::vector<Lab::CurvePoint> p = Sampled(*angle);
    ASSERT_TRUE(std::isfinite(p[0].Y));
    EXPECT_NEAR(p[0].Y, -15.0 / 155, 1e-6) << "the centre of a swing towards the positive side";

    std::unique_ptr<Lab::PrintRun> phase = Started(s, PhaseType);
    LineCanvas canvas;
    phase->DrawBefore(canvas, false);
    ASSERT_EQ(canvas.Lines.size(), 2U);
    for (const auto& [from, to] : canvas.Lines) {
        EXPECT_NEAR(std::fabs(from.X), 15.0 / 155, 1e-3);
        EXPECT_EQ(from.X, to.X);
    }
}

} // namespace
