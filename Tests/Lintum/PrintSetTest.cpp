// The parametric-resonance simulator's print window driven through the real program: data files against a fine
// integration of the pendulum with sliding weights, the weights' own columns, the description at the end, More as
// the motion decays or grows, and a sheet of all four plots.
#include "Lintum/Program.h"
#include "Tests/Lab/ParametricPrintChecks.h"

#include <cmath>

namespace {

using LintumPrint = LabTest::PrintHarness<Lintum::Program>;

// d/dtau (u^2 phi') = -T^2 phi - (T/Q) phi' with u = 1 + m sin tau, in its second-order form, by fine RK4 steps.
struct Pendulum {
    double T, M, Q;
    double Phi, Vel, Tau = 0;

    double Acceleration(double tau, double phi, double vel) const {
        const double u = 1 + M * std::sin(tau), du = M * std::cos(tau);
        return (-T * T * phi - (Q > 0 ? T / Q : 0) * vel - 2 * u * du * vel) / (u * u);
    }
    void Advance(double dtau, int steps) {
        const double h = dtau / steps;
        for (int i = 0; i < steps; ++i) {
            const double k1x = Vel, k1v = Acceleration(Tau, Phi, Vel);
            const double k2x = Vel + h / 2 * k1v, k2v = Acceleration(Tau + h / 2, Phi + h / 2 * k1x, k2x);
            const double k3x = Vel + h / 2 * k2v, k3v = Acceleration(Tau + h / 2, Phi + h / 2 * k2x, k3x);
            const double k4x = Vel + h * k3v, k4v = Acceleration(Tau + h, Phi + h * k3x, k4x);
            Phi += h / 6 * (k1x + 2 * k2x + 2 * k3x + k4x);
            Vel += h / 6 * (k1v + 2 * k2v + 2 * k3v + k4v);
            Tau += h;
        }
    }
};

using LabTest::EnterCount;

TEST_F(LintumPrint, FreshWindowHasItsOwnDefaults) {
    EXPECT_EQ(Child<QLineEdit>("Text_Scal")->text(), "10");
    EXPECT_EQ(Child<QLineEdit>("Text_Begin")->text(), " 0");
    EXPECT_FALSE(Child<QCheckBox>("Check_Legend")->isChecked());
    Choose("Option_Velocity");
    EXPECT_TRUE(Child<QCheckBox>("Check_Legend")->isChecked());
    EXPECT_EQ(Child<QPlainTextEdit>("Text_Header")->toPlainText(), "Parametric Oscillations at Sinusoidal Modulation");
    EXPECT_EQ(Print->Geometry().PointsPerPeriod, 284);
    EnterCount(*this, "Text_Scal", 7);
    EXPECT_EQ(Print->Geometry().PointsPerPeriod, 406) << "2840 pixels over 7 periods, rounded";
}

TEST_F(LintumPrint, ACaptionWiderThanThePlotIsReportedOnLeavingIt) {
    Check("Check_Caption", true);
    Enter("Text_Width", "3.0");
    auto leaveCaption = [this](const char* text) {
        Boxes.Shown.clear();
        QPlainTextEdit* caption = Child<QPlainTextEdit>("Text_Caption");
        caption->setFocus(Qt::TabFocusReason);
        caption->setPlainText(text);
        DialogsTest::Leave(*Print, "Command_Print");
        Settle();
    };
    leaveCaption("A caption that is far wider than a plot three centimetres wide");
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Text, "Caption too long!");
    EXPECT_EQ(Boxes.Shown[0].Title, "Caption");
    leaveCaption("Fig. 1");
    EXPECT_TRUE(Boxes.Shown.empty());
}

TEST_F(LintumPrint, TheCloseBoxUnloadsTheWindowToItsDefaults) {
    Enter("Text_Scal", "7");
    Enter("Text_Begin", "3");
    Print->close();
    Open();
    EXPECT_EQ(Child<QLineEdit>("Text_Scal")->text(), "10");
    EXPECT_EQ(Child<QLineEdit>("Text_Begin")->text(), " 0");
}

TEST_F(LintumPrint, DataFileFollowsTheModulatedPendulumAlsoOnASecondGoAndFromALaterPeriod) {
    const double t = 0.5, m = 0.25, phi0 = 20 * Core::RadPerDeg;
    const double shownAngle = P.M.Motion().Angle;
    for (int begin : {0, 0, 5}) {
        if (begin > 0) EnterCount(*this, "Text_Begin", begin);
        const LabTest::Rows rows = WriteFile("lintum" + std::to_string(begin) + ".dat");
        ASSERT_EQ(rows.Values.size(), 1U + 10 * 284);
        EXPECT_EQ(rows.Lines[0], "time          w.pos.        w.vel.        angle         vel.          kin.          "
                                 "pot.          full");
        Pendulum exact{.T = t, .M = m, .Q = 15, .Phi = phi0, .Vel = 0};
        exact.Advance(Core::TwoPi * begin, 4000 * std::max(begin, 1));
        double peak = 0;
        for (const std::vector<double>& row : rows.Values) peak = std::max(peak, std::fabs(row[3]));
        for (std::size_t k = 0; k < rows.Values.size(); ++k) {
            const std::vector<double>& row = rows.Values[k];
            ASSERT_EQ(row.size(), 8U);
            if (k > 0) exact.Advance(Core::TwoPi / 284, 16);
            ASSERT_NEAR(row[0], begin + double(k) / 284, 1e-5);
            ASSERT_NEAR(row[1], m * std::sin(exact.Tau), 1e-9) << row[0];
            ASSERT_NEAR(row[2], m * std::cos(exact.Tau), 1e-9) << row[0];
            ASSERT_NEAR(row[3], exact.Phi, 1e-4 * peak) << row[0];
            ASSERT_NEAR(row[4], exact.Vel, 1e-4 * peak * t) << row[0];
            const double u = 1 + row[1];
            EXPECT_NEAR(row[5], u * u * row[4] * row[4], 1e-5 * (1 + row[5])) << row[0];
            EXPECT_NEAR(row[6], t * t * row[3] * row[3], 1e-5 * (1 + row[6])) << row[0];
        }
        EXPECT_EQ(rows.Values.front()[1], 0);
        EXPECT_EQ(rows.Values.front()[2], 0.25) << "the weights start at their mean position, at full speed";
    }
    EXPECT_EQ(P.M.Motion().Angle, shownAngle) << "the view keeps its state";
}

// What each motion prints: More only while the next interval fits the scales, and the parameters at rest.
TEST_F(LintumPrint, MoreFollowsTheNextIntervalAndRestWritesZerosWithTheDescriptionAtTheEnd) {
    const LabTest::Rows rows =
        LabTest::ExpectMoreFollowsTheNextInterval(*this, " 0.3", {.Angle = 3, .Velocity = 4, .Total = 7}, 30);
    ASSERT_GE(rows.Lines.size(), 5U);
    const std::size_t n = rows.Lines.size();
    EXPECT_EQ(rows.Lines[n - 5], "");
    EXPECT_EQ(rows.Lines[n - 3], "Parametric Oscillations of Linear Torsion Pendulum\r");
    EXPECT_EQ(rows.Lines[n - 2], "Parameters:  period of modulation   0.5,  depth of modulation   25  percent,  "
                                 "quality   15.0,  zero initial conditions.");
    EXPECT_EQ(rows.Lines[n - 1].substr(0, 64), "The columns in the file correspond to the following quantities:\r");
}

TEST_F(LintumPrint, AllFourPlotsGoOnOneSheetWithTheirFrames) {
    P.S.Options.ShowPoincare = P.S.Options.ShowHistory = true;
    Check("Check_Values", true);
    EnterCount(*this, "Text_Begin", 3);
    QLineEdit* height = Child<QLineEdit>("Text_Height");
    height->setFocus();
    height->setText("2.5");
    Child<QLineEdit>("Text_Width")->setFocus();
    Settle();
    for (const char* type : {"Option_Angle", "Option_Velocity", "Option_Phase", "Option_Energy"}) {
        Child<QRadioButton>(type)->click();
        Print->Go();
        EXPECT_TRUE(Boxes.Shown.empty()) << type;
    }
    Print->Eject();
    ASSERT_EQ(Seam.DocumentsEnded, 1);
    EXPECT_NEAR(LabTest::LongestDarkRow(Seam.PdfPath, Folder), 1002, 4) << "the 2840-pixel frames";
}

// At the defaults the motion grows by parametric resonance: from period 170 on its energy passes the single range,
// yet every start the box admits (0 to 200) prints, its scales taken in double precision.
TEST_F(LintumPrint, AGrowingMotionPrintsFromEveryStartTheBoxAdmits) {
    for (int begin : {150, 170, 200}) {
        EnterCount(*this, "Text_Begin", begin);
        for (const char* type : {"Option_Angle", "Option_Energy"}) {
            Boxes.Shown.clear();
            Child<QRadioButton>(type)->click();
            Print->Go();
            EXPECT_TRUE(Boxes.Shown.empty()) << begin << type << (Boxes.Shown.empty() ? "" : Boxes.Shown[0].Text);
            EXPECT_FALSE(Print->SheetEmpty()) << begin << type;
            Print->Eject();
        }
    }
}

TEST(DataFileLocale, LintumWritesTheSameRowsInEveryLocaleButForTheDecimalSign) {
    LabTest::ExpectTheSameDataFileInEveryLocale<Lintum::Program>();
}

} // namespace
