// The forced-oscillation simulator's print window, driven as a user does: the data file against the closed form of
// the driven damped oscillator, its steady and natural columns, the scales and labels of the printed plots, and a
// sheet of plots in a PDF file.
#include "Force/PrintSet.h"
#include "Common/Lab/Print/AxisText.h"
#include "Force/Program.h"
#include "Tests/Force/DrivenOscillator.h"
#include "Tests/Lab/DrivenPrintChecks.h"
#include "Tests/Lab/PrintHarness.h"

#include <QPlainTextEdit>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace {

using PrintSetTest = LabTest::PrintHarness<Force::Program>;

enum Column { Time, Angle, Vel, SAng, SVel, NAng, NVel, Kin, Pot, Full };

struct Drive {
    double R = 0.8, RodDeg = 25, Q = 15, AngleDeg = 0;
    bool Friction = true;
};

void Set(Force::Session& s, Force::Model& m, const Drive& d) {
    s.ExcitationFrequencyText = Core::ParameterText(d.R, "0.0#");
    s.RodAmplitudeText = Core::ParameterText(d.RodDeg, "#0.0");
    s.QualityText = Core::ParameterText(d.Q, "#0.0");
    s.InitAngleText = Core::ParameterText(d.AngleDeg, "##0.0");
    s.FrictionOn = d.Friction;
    m.Apply(s);
}

// Every row of the file against the closed form, to 1e-4 of each column's peak.
void ExpectClosedForm(const std::vector<std::vector<double>>& rows, const ForceTest::DrivenOscillator& exact, double r,
                      double rod) {
    auto peak = [&](Column c) {
        double m = 0;
        for (const auto& row : rows) m = std::max(m, std::fabs(row[c]));
        return m;
    };
    const double angle = peak(Angle), vel = peak(Vel), energy = peak(Full);
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 10U);
        const double t = row[Time] * Core::TwoPi;
        const double x = exact.Angle(t), v = exact.Velocity(t), s = exact.SteadyAngle(t), sv = exact.SteadyVelocity(t);
        const double stretch = x - rod * std::sin(t);
        ASSERT_NEAR(row[Angle], x, 1e-4 * angle) << row[Time];
        ASSERT_NEAR(row[Vel], v, 1e-4 * vel) << row[Time];
        ASSERT_NEAR(row[SAng], s, 1e-4 * angle) << row[Time];
        ASSERT_NEAR(row[SVel], sv, 1e-4 * vel) << row[Time];
        ASSERT_NEAR(row[NAng], x - s, 1e-4 * angle) << row[Time];
        ASSERT_NEAR(row[NVel], v - sv, 1e-4 * vel) << row[Time];
        ASSERT_NEAR(row[Kin], v * v, 1e-4 * energy) << row[Time];
        ASSERT_NEAR(row[Pot], stretch * stretch / (r * r), 1e-4 * energy) << row[Time];
        ASSERT_NEAR(row[Full], row[Kin] + row[Pot], 1e-6 * energy);
    }
}

TEST_F(PrintSetTest, TheDataFileFollowsTheClosedFormOnEveryGoAndFromALaterBeginning) {
    const ForceTest::DrivenOscillator exact(0.8, 25 * Core::RadPerDeg, 15);
    const double angleBefore = P.M.Motion().Angle;

    LabTest::Rows rows = WriteFile("force.dat");
    // 10 cm at 2 twips a pixel: 2840 pixels, 237 points a period over 12 periods, and the start row.
    ASSERT_EQ(rows.Lines.size(), 1 + 1 + 12 * 237U);
    EXPECT_EQ(rows.Lines[0], "time          angle         vel.          s_ang.        s_vel.        n_ang.        "
                             "n_vel.        kin.          pot.          full");
    EXPECT_EQ(rows.Values.front()[Time], 0);
    EXPECT_EQ(rows.Values.back()[Time], 12);
    ExpectClosedForm(rows.Values, exact, 0.8, 25 * Core::RadPerDeg);
    EXPECT_FALSE(Child<QCheckBox>("Check_Write")->isChecked());
    EXPECT_EQ(Boxes.Inputs.back().Default, "force.dat");

    // A second Go writes the same motion; Begin 3 starts three periods later at drive phase 0.
    EXPECT_EQ(WriteFile("again.dat").Lines, rows.Lines);
    Enter("Text_Begin", "3");
    rows = WriteFile("later.dat");
    ASSERT_EQ(rows.Lines.size(), 1 + 1 + 12 * 237U);
    EXPECT_EQ(rows.Values.front()[Time], 3);
    ExpectClosedForm(rows.Values, exact, 0.8, 25 * Core::RadPerDeg);
    // The view's motion is its own.
    EXPECT_EQ(P.M.Motion().Angle, angleBefore);
    EXPECT_EQ(P.M.Motion().PeriodCount, 0);
}

TEST_F(PrintSetTest, TheDescriptionBlockFollowsTheRows) {
    const std::vector<std::string> tail = LabTest::DescriptionTail(*this, "force.dat");
    EXPECT_EQ(tail, (std::vector<std::string>{
                        "", "", "Radazi Rodezozavovo of Linear Torsion Pendulum\r",
                        "Parameters: external frequency  0.8,  amplitude  25.0 degrees,  quality  15.0,  zero initial "
                        "conditions.",
                        "The columns in the file correspond to the following quantities:\rtime, angle of deflection, "
                        "angular velocity, steady defl. angle, steady velocity,natural defl. angle, natural angl. "
                        "velocity, kinetic energy, potential energy, full energy.\r"}));
}

TEST_F(PrintSetTest, TheSteadyStartHasNoNaturalPartInAnyRow) {
    P.M.SetStartSteady(true);
    const LabTest::Rows rows = WriteFile("force.dat");
    const double peak = P.M.Values().SteadyAmplitude;
    const std::vector<double> first = rows.Values.front();
    EXPECT_NEAR(first[Angle], P.M.SteadyAngleAt(0), 1e-6);
    for (const std::vector<double>& row : rows.Values) {
        ASSERT_NEAR(row[NAng], 0, 1e-4 * peak) << row[Time];
        ASSERT_NEAR(row[NVel], 0, 1e-4 * peak) << row[Time];
    }
}

// r = 1 without friction: no steady state, so the whole motion is natural, and More cannot go on past the printed
// interval that fixed the scales.
TEST_F(PrintSetTest, AtUnboundedResonanceTheSteadyColumnsAreZeroAndMoreStaysOff) {
    Set(P.S, P.M, {.R = 1, .Friction = false});
    ASSERT_TRUE(P.M.Values().UnboundedResonance);
    const LabTest::Rows rows = WriteFile("force.dat");
    for (const std::vector<double>& row : rows.Values) {
        ASSERT_EQ(row[SAng], 0);
        ASSERT_EQ(row[SVel], 0);
        ASSERT_EQ(row[NAng], row[Angle]);
        ASSERT_EQ(row[NVel], row[Vel]);
    }
    // phi = (A0/2)(sin tau - tau cos tau) from rest.
    const std::vector<double> last = rows.Values.back();
    const double t = last[Time] * Core::TwoPi, a0 = 25 * Core::RadPerDeg;
    EXPECT_NEAR(last[Angle], a0 / 2 * (std::sin(t) - t * std::cos(t)), 1e-4 * a0 / 2 * t);

    LabTest::ExpectMoreStaysOff(*this);
}

// What a run of each plot type draws: its scales, axis values and legend.
struct RunCase {
    const char* Name;
    Drive D;
    int Type;
    int Begin = 0;
    bool Decompose = false;
};

std::unique_ptr<Lab::PrintRun> Started(const Force::Session& s, const Force::Model& m, const RunCase& c) {
    return LabTest::StartedDrivenRun(s, m, Force::MakePrintRun, c.Type, c.Begin, 12, Lab::PointsRule::Rounded);
}

// The highest and lowest frame fraction of every curve over the printed interval.
std::pair<double, double> Extent(Lab::PrintRun& run) {
    std::vector<Lab::CurvePoint> p(run.Curves().size());
    double high = -1e9, low = 1e9;
    for (int i = 0; i <= 12 * 237; ++i) {
        run.Sample(p);
        for (const Lab::CurvePoint& q : p) high = std::max(high, q.Y), low = std::min(low, q.Y);
        run.AdvancePoint();
    }
    return {high, low};
}

TEST_F(PrintSetTest, ScalesHoldTheCurvesAndLabelTheirOwnMaxima) {
    const RunCase cases[] = {
        {"natural part wider than the motion", {.R = 1, .RodDeg = 15, .Q = 10, .AngleDeg = 100}, 0, 0, true},
        {"energy from a late beginning near resonance", {.R = 1, .RodDeg = 5, .Q = 50}, 3, 100},
        {"default angle", {}, 0},
        {"default velocity", {}, 1},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Set(P.S, P.M, c.D);
        P.M.SetDecompose(c.Decompose);
        auto run = Started(P.S, P.M, c);
        const auto [high, low] = Extent(*run);
        // The maxima come from coarser runs, which may miss a peak by a hair.
        EXPECT_LE(high, 1.001);
        EXPECT_GE(low, -1.001);
        EXPECT_GT(high, 0.9); // the scale is not wider than the motion needs
    }
    // The label is the maximum that the scale uses, here the natural part's.
    Set(P.S, P.M, cases[0].D);
    P.M.SetDecompose(true);
    ASSERT_GT(P.M.Values().NaturalMaxAngle, P.M.Values().MaxAngle);
    EXPECT_EQ(Started(P.S, P.M, cases[0])->Labels().Top,
              Lab::AxisText(Core::DegPerRad * P.M.Values().NaturalMaxAngle, false));
}

TEST_F(PrintSetTest, LegendSamplesAreDrawnAsTheirCurves) {
    auto run = Started(P.S, P.M, {"", {}, 0});
    const Lab::Legend legend = run->LegendLine();
    ASSERT_EQ(legend.Items.size(), 2U);
    EXPECT_EQ(legend.Items[1].Text, "  - exciting rod motion.");
    EXPECT_EQ(legend.Items[1].Style.Color, Lab::PrintBlue);
    EXPECT_EQ(legend.Items[1].Style.Width, 1);
    EXPECT_EQ(legend.Items[0].Style.Width, run->Curves()[0].Width);
    EXPECT_EQ(run->ParameterLines(), std::vector<std::string>{"(external frequency  0.8,  amplitude  25.0 degrees,  "
                                                              "quality  15.0,  zero initial conditions)"});
    Set(P.S, P.M, {.AngleDeg = 10});
    EXPECT_EQ(Started(P.S, P.M, {"", {}, 0})->ParameterLines(),
              (std::vector<std::string>{"(external frequency  0.8,  amplitude  25.0 degrees,  quality  15.0,",
                                        "initial deflection   10.0 degrees,  initial angular velocity  0.0)"}));
}

TEST_F(PrintSetTest, ThePhasePlotPrintsTheStoredSectionsAndThoseOfItsSkip) {
    LabTest::ExpectPrintedSections(
        P.S, P.M,
        [&](int begin) {
            return Started(P.S, P.M, {"", {}, 2, begin});
        },
        237);
}

// The caption box shows its own text after load, the figure caption of a type once one is chosen or the box is
// ticked.
TEST_F(PrintSetTest, TheCaptionBoxKeepsItsTextUntilATypeOrTheBoxIsChosen) {
    LabTest::ExpectCaptionBoxKeepsItsText(*this, "Fig. 1  Deflection Angle Time Dependence Plot");
}

TEST_F(PrintSetTest, AFailedWriteIsReportedAndCancelEndsGo) {
    LabTest::ExpectFailedWriteReported(*this, "force.dat");
}

TEST_F(PrintSetTest, PlotsStackOnASheetUntilEjectWhichTurnsTheHeadingOn) {
    P.S.Options.ShowHistory = true;
    Child<QCheckBox>("Check_Legend")->setChecked(true);
    Child<QCheckBox>("Check_Values")->setChecked(true);
    int pen = Print->PenPx();
    for (const char* type : {"Option_Angle", "Option_Velocity", "Option_Phase"}) {
        Choose(type);
        DialogsTest::Click(*Print, "Command_Print");
        EXPECT_GT(Print->PenPx(), pen) << type;
        pen = Print->PenPx();
        EXPECT_FALSE(Child<QCheckBox>("Check_Header")->isChecked());
    }
    DialogsTest::Click(*Print, "Command_More");
    EXPECT_EQ(Print->PenPx(), pen);
    // A fourth plot does not fit on what is left of the sheet.
    Choose("Option_Energy");
    DialogsTest::Click(*Print, "Command_Print");
    EXPECT_EQ(Boxes.Shown.back().Text, "No space for the next plot on the sheet!");
    EXPECT_EQ(Print->PenPx(), pen);

    DialogsTest::Click(*Print, "Command_Eject");
    EXPECT_EQ(Seam.DocumentsEnded, 1);
    EXPECT_TRUE(Print->SheetEmpty());
    EXPECT_TRUE(Child<QCheckBox>("Check_Header")->isChecked());
    EXPECT_GT(std::filesystem::file_size(Seam.PdfPath), 1000U);
    DialogsTest::Click(*Print, "Command_Print");
    EXPECT_FALSE(Print->SheetEmpty());
}

// A plot taller than the sheet is refused at the box already, on an empty sheet too: Go would have no room for it.
TEST_F(PrintSetTest, AHeightBeyondTheSheetIsRefusedAtTheBox) {
    ASSERT_TRUE(Print->SheetEmpty());
    const int half = Print->Geometry().HalfHeightPx;
    Boxes.Answer(Core::BoxAnswer::Ok);
    Enter("Text_Height", "200");
    ASSERT_EQ(Boxes.Shown.size(), 1U);
    EXPECT_EQ(Boxes.Shown[0].Text, "Not sufficient space on the paper sheet!");
    EXPECT_EQ(Child<QLineEdit>("Text_Height")->text(), "3.3");
    EXPECT_EQ(Print->Geometry().HalfHeightPx, half);
    // A height the sheet holds is taken.
    Enter("Text_Height", "20");
    EXPECT_EQ(Boxes.Shown.size(), 1U);
    EXPECT_GT(Print->Geometry().HalfHeightPx, half);
}

// Without a rod and from rest nothing moves: the plot is a flat line on the least scale, and the rows are zeros.
TEST_F(PrintSetTest, AMotionAtRestPrintsFlatAndWritesZeros) {
    Set(P.S, P.M, {.RodDeg = 0});
    DialogsTest::Click(*Print, "Command_Print");
    EXPECT_TRUE(Boxes.Shown.empty());
    EXPECT_FALSE(Print->SheetEmpty());
    const LabTest::Rows rows = WriteFile("force.dat");
    ASSERT_EQ(rows.Lines.size(), 1 + 1 + 12 * 237U);
    for (const std::vector<double>& row : rows.Values) {
        ASSERT_TRUE(std::all_of(row.begin() + 1, row.end(), [](double v) { return v == 0; }));
    }
}

TEST_F(PrintSetTest, ACaptionWiderThanThePlotIsReported) {
    LabTest::ExpectWideCaptionReported(*this);
}

TEST(DataFileLocale, ForceWritesTheSameRowsInEveryLocaleButForTheDecimalSign) {
    LabTest::ExpectTheSameDataFileInEveryLocale<Force::Program>();
}

} // namespace
