// The parametric-excitation simulator's print window driven through the real program: data files against the
// closed form of the damped oscillation in each half period with the jumps of the velocity between them, More as
// the motion decays or grows, and a sheet of all four plots.
#include "Gorvel/Program.h"
#include "Tests/Lab/ParametricPrintChecks.h"

#include <cmath>

namespace {

using GorvelPrint = LabTest::PrintHarness<Gorvel::Program>;

struct Motion {
    double Angle, Velocity; // rad, d phi / d tau
};

// phi'' = k (-T^2 phi - (T/Q) phi') over tau, in closed form.
Motion Evolve(Motion s, double k, double t, double q, double tau) {
    const double gamma = q > 0 ? k * t / q / 2 : 0, w = std::sqrt(k * t * t - gamma * gamma);
    const double a = s.Angle, b = (s.Velocity + gamma * s.Angle) / w;
    const double e = std::exp(-gamma * tau), c = std::cos(w * tau), sn = std::sin(w * tau);
    return {e * (a * c + b * sn), e * (-gamma * (a * c + b * sn) + w * (b * c - a * sn))};
}

// The motion at `periods`, the weights out (J = 1 + m) in the first half of each period; a row that falls on a switch
// shows the motion just before it, except the start row, which begins a period with the weights out.
Motion Parametric(Motion s, double t, double m, double q, double periods, bool startRow) {
    const int halves = startRow ? int(std::lround(2 * periods)) : std::max(0, int(std::ceil(2 * periods - 1e-9)) - 1);
    bool out = true;
    for (int h = 0; h < halves; ++h) {
        s = Evolve(s, out ? 1 / (1 + m) : 1 / (1 - m), t, q, Core::Pi);
        s.Velocity *= out ? (1 + m) / (1 - m) : (1 - m) / (1 + m);
        out = !out;
    }
    return Evolve(s, out ? 1 / (1 + m) : 1 / (1 - m), t, q, Core::TwoPi * periods - halves * Core::Pi);
}

using LabTest::EnterCount;

TEST_F(GorvelPrint, FreshWindowHasItsOwnDefaults) {
    EXPECT_EQ(Print->windowTitle(), "Print Job");
    EXPECT_EQ(Child<QLineEdit>("Text_Scal")->text(), "10");
    EXPECT_EQ(Child<QLineEdit>("Text_Begin")->text(), " 0");
    EXPECT_EQ(Child<QPlainTextEdit>("Text_Header")->toPlainText(), "Parametric Oscillations at Square-Wave Modulation");
    EXPECT_EQ(Print->Geometry().PointsPerPeriod, 284) << "10 cm over 10 periods, an even count";
    Print->ChooseUnit(Lab::PrintUnit::Pixel);
    QLineEdit* width = Child<QLineEdit>("Text_Width");
    width->setFocus();
    width->setText("2841");
    Child<QLineEdit>("Text_Height")->setFocus();
    Settle();
    Child<QRadioButton>("Option_Phase")->click();
    EXPECT_EQ(Print->Geometry().PointsPerPeriod, 2840) << "an odd phase width loses a point";
}

TEST_F(GorvelPrint, EachCountBoxRefusesALetterUnderItsOwnTitle) {
    DialogsTest::Show(*Print);
    for (const auto& [box, title] : {std::pair{"Text_Scal", "Warning !"}, std::pair{"Text_Begin", "Warning!"}}) {
        Boxes.Shown.clear();
        QLineEdit* edit = Child<QLineEdit>(box);
        const QString before = edit->text();
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_X);
        ASSERT_EQ(Boxes.Shown.size(), 1u) << box;
        EXPECT_EQ(Boxes.Shown[0].Text, "You ought to input a digit!");
        EXPECT_EQ(Boxes.Shown[0].Title, title);
        EXPECT_EQ(edit->text(), before);
    }
}

TEST_F(GorvelPrint, DataFileFollowsTheHalfPeriodsAndTheirJumpsAlsoOnASecondGoAndFromALaterPeriod) {
    const double t = 0.5, m = 0.25, q = 15;
    const Motion start{20 * Core::RadPerDeg, 0};
    const double shownAngle = P.M.Motion().Angle;
    for (int begin : {0, 0, 5}) {
        if (begin > 0) EnterCount(*this, "Text_Begin", begin);
        const LabTest::Rows rows = WriteFile("parres" + std::to_string(begin) + ".dat");
        ASSERT_EQ(rows.Values.size(), 1U + 10 * 284);
        EXPECT_EQ(rows.Lines[0], "time          angle         vel.          kin.          pot.          full");
        EXPECT_NEAR(rows.Values.front()[0], begin, 1e-6);
        EXPECT_NEAR(rows.Values.back()[0], begin + 10, 1e-5);
        double peak = 0;
        for (const std::vector<double>& row : rows.Values) peak = std::max(peak, std::fabs(row[1]));
        for (const std::vector<double>& row : rows.Values) {
            ASSERT_EQ(row.size(), 6U);
            const Motion exact = Parametric(start, t, m, q, row[0], &row == &rows.Values.front());
            ASSERT_NEAR(row[1], exact.Angle, 1e-4 * peak) << row[0];
            ASSERT_NEAR(row[2], exact.Velocity, 1e-4 * peak * t) << row[0];
            // The first half has the weights out, up to and including the row on the switch.
            const double phase = row[0] - std::floor(row[0]);
            const bool out = &row == &rows.Values.front() || (phase > 0 && phase <= 0.5 + 1e-9);
            const double inertia = out ? 1 + m : 1 - m;
            EXPECT_NEAR(row[3], inertia * row[2] * row[2], 1e-6 * (1 + row[3])) << row[0];
            EXPECT_NEAR(row[4], t * t * row[1] * row[1], 1e-6 * (1 + row[4])) << row[0];
        }
    }
    EXPECT_EQ(P.M.Motion().Angle, shownAngle) << "the view keeps its state";
}

// A motion growing past the single range (depth 80 at T 0.7 from period 200, some 1e96 rad) still prints: its
// scales are taken in double precision.
TEST_F(GorvelPrint, AMotionGrowingPastTheSingleRangePrints) {
    P.S.ExcitationPeriodText = " 0.7";
    P.S.DepthText = " 80";
    P.S.FrictionOn = false;
    P.S.InitAngleText = " 20";
    P.C.ApplySettings();
    LabTest::EnterCount(*this, "Text_Begin", 200);
    for (const char* type : {"Option_Angle", "Option_Energy"}) {
        Choose(type);
        Print->Go();
        EXPECT_TRUE(Boxes.Shown.empty()) << type;
        EXPECT_FALSE(Print->SheetEmpty()) << type;
        Print->Eject();
        Boxes.Shown.clear();
    }
}

// What each motion prints: More only while the next interval fits the scales, and the parameters at rest.
TEST_F(GorvelPrint, MoreFollowsTheNextIntervalAndRestWritesZeros) {
    const LabTest::Rows rows =
        LabTest::ExpectMoreFollowsTheNextInterval(*this, nullptr, {.Angle = 1, .Velocity = 2, .Total = 5});
    ASSERT_GE(rows.Lines.size(), 3U);
    const std::string& parameters = rows.Lines[rows.Lines.size() - 2];
    EXPECT_EQ(parameters,
              "Parameters:  period of modulation   0.5,  depth of modulation   25  percent,  quality  15.0,  "
              "zero initial conditions.");
}

TEST_F(GorvelPrint, AllFourPlotsGoOnOneSheetWithTheirFrames) {
    P.S.Options.ShowHistory = true;
    Check("Check_Legend", true);
    Check("Check_Values", true);
    EnterCount(*this, "Text_Begin", 3);
    QLineEdit* height = Child<QLineEdit>("Text_Height");
    height->setFocus();
    height->setText("2.5");
    Child<QLineEdit>("Text_Width")->setFocus();
    Settle();
    for (const char* type : {"Option_Angle", "Option_Velocity", "Option_Phase", "Option_Energy"}) {
        Child<QRadioButton>(type)->click();
        if (std::string(type) != "Option_Phase") Check("Check_Legend", true);
        Print->Go();
        EXPECT_TRUE(Boxes.Shown.empty()) << type;
    }
    Print->Eject();
    ASSERT_EQ(Seam.DocumentsEnded, 1);
    EXPECT_NEAR(LabTest::LongestDarkRow(Seam.PdfPath, Folder), 1002, 4) << "the 2840-pixel frames";
}

TEST(DataFileLocale, GorvelWritesTheSameRowsInEveryLocaleButForTheDecimalSign) {
    LabTest::ExpectTheSameDataFileInEveryLocale<Gorvel::Program>();
}

} // namespace
