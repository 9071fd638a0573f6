// The print window of the dry-friction program: its data file against the half swings of dry friction, More once
// the rotor rests, the legend of its energy plot, and its wide caption.
#include "Dry/Program.h"
#include "Tests/Lab/PrintHarness.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace {

using LabTest::Rows;

using DryPrint = LabTest::PrintHarness<Dry::Program>;

TEST_F(DryPrint, AWideCaptionIsReported) {
    LabTest::ExpectWideCaptionReported(*this);
}

// Dry friction from rest: half swings about -Delta sgn(v), each 2 Delta smaller, until the rotor rests.
double DryAngle(double phi0, double delta, double t) {
    double amplitude = phi0; // signed turning angle
    while (t > Core::Pi && std::fabs(amplitude) > delta) {
        const double centre = amplitude > 0 ? delta : -delta;
        amplitude = 2 * centre - amplitude;
        t -= Core::Pi;
        if (std::fabs(amplitude) <= delta) return amplitude;
    }
    if (std::fabs(amplitude) <= delta) return amplitude;
    const double centre = amplitude > 0 ? delta : -delta;
    const double next = centre + (amplitude - centre) * std::cos(t);
    return next;
}

TEST_F(DryPrint, DataFileFollowsTheHalfSwingsAndRestsInTheDeadZone) {
    EXPECT_EQ(Child<QLineEdit>("Text_Begin"), nullptr);
    const double phi0 = 155 * Core::RadPerDeg, delta = 15 * Core::RadPerDeg;
    for (int go = 0; go < 2; ++go) {
        const Rows rows = WriteFile("daru.dat");
        if (go == 1) {
            ASSERT_EQ(Boxes.Shown.back().Title, "Write Data in ASCII file");
        }
        ASSERT_EQ(rows.Values.size(), 1U + 4 * 568) << "8 cm, 4 periods";
        EXPECT_EQ(rows.Lines[0].substr(70), "total");
        EXPECT_EQ(rows.Values.front()[0], 0);
        for (const std::vector<double>& row : rows.Values)
            EXPECT_NEAR(row[1], DryAngle(phi0, delta, Core::TwoPi * row[0]), 1e-3 * phi0) << row[0];
        EXPECT_EQ(rows.Values.back()[2], 0) << "at rest";
        EXPECT_EQ(rows.Values.back()[1], rows.Values[rows.Values.size() - 2][1]);
    }
}

TEST_F(DryPrint, MoreStaysOffOnceTheRotorRestsAndTheLegendFollowsTheEnergyPlot) {
    Print->Go();
    EXPECT_FALSE(Child<QPushButton>("Command_More")->isEnabled());
    Child<QRadioButton>("Option_Energy")->click();
    EXPECT_TRUE(Child<QCheckBox>("Check_Legend")->isChecked());
    Child<QRadioButton>("Option_Phase")->click();
    EXPECT_FALSE(Child<QCheckBox>("Check_Legend")->isChecked());
    EXPECT_FALSE(Child<QCheckBox>("Check_Legend")->isEnabled());
}

} // namespace
