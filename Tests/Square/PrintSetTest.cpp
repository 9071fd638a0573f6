// The square-wave simulator's print window, driven as a user does: the data file against the exact half-period flow,
// its steady and natural columns, the scales and labels of the printed plots, and a sheet of plots in a PDF file.
#include "Square/PrintSet.h"
#include "Common/Lab/Print/AxisText.h"
#include "Square/Program.h"
#include "Tests/Lab/DrivenPrintChecks.h"
#include "Tests/Lab/PrintHarness.h"
#include "Tests/Square/SquareWave.h"

#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace {

using PrintSetTest = LabTest::PrintHarness<Square::Program>;
using SquareTest::SquareWave;

enum Column { Time, Angle, Vel, SAng, SVel, NAng, NVel, Kin, Pot, Full };

struct Drive {
    double C = 3, RodDeg = 25, Q = 15, AngleDeg = 0;
    bool Friction = true;
};

void Set(Square::Session& s, Square::Model& m, const Drive& d) {
    s.ExcitationPeriodText = Core::ParameterText(d.C, "0.0#");
    s.RodAmplitudeText = Core::ParameterText(d.RodDeg, "#0.0");
    s.QualityText = Core::ParameterText(d.Q, "#0.0");
    s.InitAngleText = Core::ParameterText(d.AngleDeg, "##0.0");
    s.FrictionOn = d.Friction;
    m.Apply(s);
}

// The exact motion from a start state at a rod jump to +: the state at the start of every half period, and within
// a half the free damped flow about the rod of that half.
struct Exact {
    SquareWave Flow;
    std::vector<std::array<double, 2>> Halves;

    Exact(const Drive& d, double angle, double velocity, int halves)
        : Flow(d.C, d.Friction ? d.Q : 1e300, d.RodDeg * Core::RadPerDeg) {
        Halves.push_back({angle, velocity});
        for (int h = 0; h < halves; ++h) {
            auto s = Halves.back();
            Flow.Advance(Rod(h), Core::Pi, s[0], s[1]);
            Halves.push_back(s);
        }
    }
    double Rod(int half) const { return half % 2 == 0 ? Flow.Rod : -Flow.Rod; }
    // The state at `tau` in `half`.
    std::array<double, 2> At(double tau, int half) const {
        auto s = Halves[std::size_t(half)];
        Flow.Advance(Rod(half), tau - half * Core::Pi, s[0], s[1]);
        return s;
    }
    // The start state that half a period turns into its negative.
    static std::array<double, 2> SteadyStart(const Drive& d) {
        const SquareWave flow(d.C, d.Q, d.RodDeg * Core::RadPerDeg);
        std::array<double, 2> s{0, 0};
        for (int i = 0; i < 2000; ++i) {
            flow.Advance(flow.Rod, Core::Pi, s[0], s[1]);
            s = {-s[0], -s[1]};
        }
        return s;
    }
};

double Peak(const std::vector<std::vector<double>>& rows, Column c) {
    double m = 0;
    for (const auto& row : rows) m = std::max(m, std::fabs(row[c]));
    return m;
}

// Every row against the exact flow of the motion and of the steady state, to 1e-4 of each column's peak; rows at the
// end of a half still have that half's rod.
void ExpectExact(const std::vector<std::vector<double>>& rows, const Drive& d, int begin, int points,
                 bool steady = true) {
    const int halves = 2 * (begin + int(rows.size()) / points + 1);
    const Exact motion(d, d.AngleDeg * Core::RadPerDeg, 0, halves);
    const auto s0 = Exact::SteadyStart(d);
    const Exact steadyMotion(d, s0[0], s0[1], halves);
    const double angle = Peak(rows, Angle), vel = Peak(rows, Vel), energy = Peak(rows, Full);
    for (std::size_t n = 0; n < rows.size(); ++n) {
        const auto& row = rows[n];
        ASSERT_EQ(row.size(), 10U);
        const int half = n == 0 ? 2 * begin : 2 * begin + int(n - 1) / (points / 2);
        const double tau = row[Time] * Core::TwoPi;
        const auto x = motion.At(tau, half);
        const auto s = steady ? steadyMotion.At(tau, half) : std::array<double, 2>{0, 0};
        const double stretch = x[0] - motion.Rod(half);
        ASSERT_NEAR(row[Angle], x[0], 1e-4 * angle) << row[Time];
        ASSERT_NEAR(row[Vel], x[1], 1e-4 * vel) << row[Time];
        ASSERT_NEAR(row[SAng], s[0], 1e-4 * angle) << row[Time];
        ASSERT_NEAR(row[SVel], s[1], 1e-4 * vel) << row[Time];
        ASSERT_NEAR(row[NAng], x[0] - s[0], 1e-4 * angle) << row[Time];
        ASSERT_NEAR(row[NVel], x[1] - s[1], 1e-4 * vel) << row[Time];
        ASSERT_NEAR(row[Kin], x[1] * x[1], 1e-4 * energy) << row[Time];
        ASSERT_NEAR(row[Pot], d.C * d.C * stretch * stretch, 1e-4 * energy) << row[Time];
    }
}

TEST_F(PrintSetTest, TheDataFileFollowsTheExactFlowOnEveryGoAndFromALaterBeginning) {
    const double angleBefore = P.M.Motion().Angle;
    LabTest::Rows rows = WriteFile("square.dat");
    // 10 cm at 2 twips a pixel: 2840 pixels, 946 points a period over 3 periods, and the start row.
    ASSERT_EQ(rows.Lines.size(), 1 + 1 + 3 * 946U);
    EXPECT_EQ(rows.Lines[0], "time          angle         vel.          s_ang.        s_vel.        n_ang.        "
                             "n_vel.        kin.          pot.          full");
    EXPECT_EQ(rows.Values.back()[Time], 3);
    ExpectExact(rows.Values, {}, 0, 946);
    EXPECT_EQ(Boxes.Inputs.back().Default, "square.dat");

    EXPECT_EQ(WriteFile("again.dat").Lines, rows.Lines);
    Enter("Text_Begin", "5");
    Enter("Text_Scal", "1");
    rows = WriteFile("later.dat");
    ASSERT_EQ(rows.Lines.size(), 1 + 1 + 2840U);
    EXPECT_EQ(rows.Values.front()[Time], 5);
    EXPECT_EQ(rows.Values.back()[Time], 6);
    ExpectExact(rows.Values, {}, 5, 2840);
    EXPECT_EQ(P.M.Motion().Angle, angleBefore);
    EXPECT_EQ(P.M.Motion().PeriodCount, 0);
}

TEST_F(PrintSetTest, TheSteadyStartIsItsOwnSteadyPart) {
    P.M.SetStartSteady(true);
    const LabTest::Rows rows = WriteFile("square.dat");
    const auto s0 = Exact::SteadyStart({});
    EXPECT_NEAR(rows.Values.front()[Angle], s0[0], 1e-6);
    for (const auto& row : rows.Values) {
        ASSERT_EQ(row[SAng], row[Angle]);
        ASSERT_EQ(row[NAng], 0);
        ASSERT_EQ(row[NVel], 0);
    }
}

TEST_F(PrintSetTest, AtUnboundedResonanceTheSteadyColumnsAreZeroAndMoreStaysOff) {
    const Drive resonance{.C = 3, .Friction = false};
    Set(P.S, P.M, resonance);
    ASSERT_TRUE(P.M.Values().UnboundedResonance);
    const LabTest::Rows rows = WriteFile("square.dat");
    for (const auto& row : rows.Values) {
        ASSERT_EQ(row[SAng], 0);
        ASSERT_EQ(row[NAng], row[Angle]);
    }
    ExpectExact(rows.Values, resonance, 0, 946, false);
    LabTest::ExpectMoreStaysOff(*this);
}

TEST_F(PrintSetTest, TheDescriptionBlockFollowsTheRows) {
    const std::vector<std::string> tail = LabTest::DescriptionTail(*this, "square.dat");
    ASSERT_EQ(tail.size(), 5U);
    EXPECT_EQ(tail[2], "Radazi Rodezozavovo of Linear Torsion Pendulum\r");
    EXPECT_EQ(tail[3],
              "Parameters: external period  3.0,  amplitude  25.0 degrees,  quality  15.0,  zero initial conditions.");
}

struct RunCase {
    const char* Name;
    Drive D;
    int Type;
    int Begin = 0;
    bool Steady = false;
    bool Fills = false; // the curve reaches the frame's edge within the interval
    bool Decompose = false;
};

std::unique_ptr<Lab::PrintRun> Started(const Square::Session& s, const Square::Model& m, const RunCase& c,
                                       int periods = 3) {
    return LabTest::StartedDrivenRun(s, m, Square::MakePrintRun, c.Type, c.Begin, periods, Lab::PointsRule::EvenFloor);
}

// The curves of the run's plot (not the rod, which may lie beyond the frame) stay inside it, reach its edge where
// the scale comes from the steady state or a look-ahead, and the edge's label is the maximum the scale rests on.
TEST_F(PrintSetTest, ScalesHoldTheCurvesAndLabelTheirOwnMaxima) {
    const RunCase cases[] = {
        {"steady velocity", {.C = 0.25, .RodDeg = 75, .Q = 20}, 1, 0, true, true},
        {"transient angle from a late beginning", {.C = 1, .RodDeg = 1, .Q = 200}, 0, 100, false, true},
        {"default angle", {}, 0},
        {"default velocity", {}, 1},
        {"default energy", {}, 3},
        {"decomposed angle, with the steady part", {}, 0, 0, false, true, true},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Set(P.S, P.M, c.D);
        P.M.SetStartSteady(c.Steady);
        P.M.SetDecompose(c.Decompose);
        auto run = Started(P.S, P.M, c);
        const std::size_t curves = c.Type == 3 || c.Decompose ? 3 : 1;
        std::vector<Lab::CurvePoint> p(run->Curves().size());
        double high = -1e9, low = 1e9, peak = 0;
        for (int i = 0; i <= 3 * 946; ++i) {
            run->Sample(p);
            for (std::size_t k = 0; k < curves; ++k) high = std::max(high, p[k].Y), low = std::min(low, p[k].Y);
            peak = std::max(peak, std::fabs(run->Row(0)[c.Type == 1 ? Vel : Angle]));
            run->AdvancePoint();
        }
        EXPECT_LE(high, 1.001);
        EXPECT_GE(low, -1.001);
        if (c.Fills) {
            EXPECT_GT(std::max(high, -low), 0.9);
        }
        if (c.Type == 0 && !c.Decompose) {
            EXPECT_EQ(run->Labels().Top, Lab::AxisText(Core::DegPerRad * peak / std::max(high, -low), false));
        }
        if (c.Type == 1) {
            EXPECT_EQ(run->Labels().Top, Lab::AxisText(peak / c.D.C / std::max(high, -low), false, false, "0.00"));
        }
    }
}

TEST_F(PrintSetTest, LegendSamplesHaveTheirItemsWidths) {
    P.M.SetDecompose(true);
    auto run = Started(P.S, P.M, {"", {}, 0});
    const Lab::Legend legend = run->LegendLine();
    ASSERT_EQ(legend.Items.size(), 3U);
    EXPECT_EQ(legend.Items[2].Text, "  - steady-state oscillations.");
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(legend.Items[i].Style.Width, run->Curves()[i].Width);
        EXPECT_EQ(legend.Items[i].Style.Color, run->Curves()[i].Color);
    }
    // Without the decomposition the rotor's sample is 3 wide over a curve of 2, the rod's as its curve.
    P.M.SetDecompose(false);
    const Lab::Legend plain = Started(P.S, P.M, {"", {}, 1})->LegendLine();
    ASSERT_EQ(plain.Items.size(), 2U);
    EXPECT_EQ(plain.Items[0].Text, "  - rotor motion,   ");
    EXPECT_EQ(plain.Items[0].Style.Width, 3);
    EXPECT_EQ(plain.Items[1].Text, "  - rod position (driving torque).");
    EXPECT_EQ(plain.Items[1].Style.Width, 1);
    Set(P.S, P.M, {.AngleDeg = 20});
    EXPECT_EQ(Started(P.S, P.M, {"", {}, 0})->ParameterLines(),
              (std::vector<std::string>{"(external period  3.0,  amplitude  25.0 degrees,  quality  15.0,",
                                        "initial deflection   20.0 degrees,  initial angular velocity  0.0)"}));
}

TEST_F(PrintSetTest, ThePhasePlotPrintsTheStoredSectionsAndThoseOfItsSkip) {
    LabTest::ExpectPrintedSections(
        P.S, P.M,
        [&](int begin) {
            return Started(P.S, P.M, {"", {}, 2, begin});
        },
        200);
}

// The caption box shows its own text after load, the figure caption of a type once one is chosen or the box is
// ticked.
TEST_F(PrintSetTest, TheCaptionBoxKeepsItsTextUntilATypeOrTheBoxIsChosen) {
    LabTest::ExpectCaptionBoxKeepsItsText(*this, "Deflection Angle Time Dependence Plot");
}

TEST_F(PrintSetTest, AFailedWriteIsReportedAndCancelEndsGo) {
    LabTest::ExpectFailedWriteReported(*this, "square.dat");
}

TEST_F(PrintSetTest, PlotsStackOnASheetAndMoreOverlaysTheNextInterval) {
    P.S.Options.ShowHistory = true;
    EXPECT_TRUE(Child<QCheckBox>("Check_Legend")->isChecked());
    Child<QCheckBox>("Check_Values")->setChecked(true);
    int pen = Print->PenPx();
    for (const char* type : {"Option_Angle", "Option_Phase", "Option_Energy"}) {
        Choose(type);
        if (std::string(type) == "Option_Phase") {
            EXPECT_FALSE(Child<QCheckBox>("Check_Legend")->isEnabled());
        }
        DialogsTest::Click(*Print, "Command_Print");
        EXPECT_GT(Print->PenPx(), pen) << type;
        pen = Print->PenPx();
    }
    DialogsTest::Click(*Print, "Command_More");
    EXPECT_EQ(Print->PenPx(), pen);
    EXPECT_TRUE(DialogsTest::Find<QPushButton>(*Print, "Command_More")->isEnabled());
    DialogsTest::Click(*Print, "Command_Eject");
    EXPECT_EQ(Seam.DocumentsEnded, 1);
    EXPECT_FALSE(Child<QCheckBox>("Check_Header")->isChecked()); // the heading stays as the first plot left it
}

TEST_F(PrintSetTest, CloseKeepsTheSettingsAndTheCloseBoxUnloadsWithThePendingSheet) {
    Enter("Text_Scal", "7");
    DialogsTest::Click(*Print, "Command_Cancel");
    EXPECT_FALSE(Print->isVisible());
    Open();
    EXPECT_EQ(Child<QLineEdit>("Text_Scal")->text().trimmed(), "7");
    DialogsTest::Click(*Print, "Command_Print");
    ASSERT_FALSE(Print->SheetEmpty());
    Print->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Seam.DocumentsEnded, 1) << "the sheet comes out as the window goes";
    Open();
    EXPECT_EQ(Child<QLineEdit>("Text_Scal")->text().trimmed(), "3");
    EXPECT_TRUE(Print->SheetEmpty());
}

TEST(DataFileLocale, SquareWritesTheSameRowsInEveryLocaleButForTheDecimalSign) {
    LabTest::ExpectTheSameDataFileInEveryLocale<Square::Program>();
}

} // namespace
