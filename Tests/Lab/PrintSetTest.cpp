// The print window driven through the real torsion and dry-friction programs: data files against closed forms, a
// failing write, and a printed sheet measured in its PDF.
#include "Dry/Program.h"
#include "Tests/Lab/PrintHarness.h"
#include "Torsion/Program.h"

#include <cmath>

namespace {

namespace fs = std::filesystem;

using LabTest::PrintHarness;
using LabTest::Rows;

using TorsionPrint = PrintHarness<Torsion::Program>;
using DryPrint = PrintHarness<Dry::Program>;

// phi'' = -phi - phi'/Q from rest at phi0.
double DampedAngle(double phi0, double q, double t) {
    const double g = 1 / q, w = std::sqrt(1 - g * g / 4);
    return phi0 * std::exp(-g * t / 2) * (std::cos(w * t) + g / (2 * w) * std::sin(w * t));
}

TEST_F(TorsionPrint, DataFileFollowsTheDampedOscillationAlsoOnASecondGoAndFromALaterPeriod) {
    const double phi0 = 155 * Core::RadPerDeg;
    const double shownAngle = P.M.Angle;
    for (int begin : {0, 0, 5}) {
        if (begin > 0) {
            QLineEdit* box = Child<QLineEdit>("Text_Begin");
            box->setText(QString::number(begin));
            box->setFocus();
            Child<QLineEdit>("Text_Scal")->setFocus();
            Settle();
        }
        const Rows rows = WriteFile("daru" + std::to_string(begin) + ".dat");
        ASSERT_EQ(rows.Values.size(), 1U + 12 * 237) << "10 cm at 2 twips per pixel, 12 periods";
        EXPECT_EQ(rows.Lines[0].substr(0, 28), "time          angle         ");
        EXPECT_NEAR(rows.Values.front()[0], begin, 1e-6);
        EXPECT_NEAR(rows.Values.back()[0], begin + 12, 1e-5);
        for (const std::vector<double>& row : rows.Values) {
            ASSERT_EQ(row.size(), 6U);
            EXPECT_NEAR(row[1], DampedAngle(phi0, 18.12, Core::TwoPi * row[0]), 1e-4 * phi0) << row[0];
            EXPECT_NEAR(row[5], row[3] + row[4], 1e-5 * phi0 * phi0);
        }
    }
    EXPECT_EQ(P.M.Angle, shownAngle) << "the view keeps its state";
    EXPECT_TRUE(Print->SheetEmpty()) << "writing does not touch the sheet";
}

TEST_F(TorsionPrint, AFailedWriteIsReportedAndLeavesTheOldFileWhole) {
    {
        std::ofstream old(Folder / "old.dat");
        old << "keep";
    }
    Check("Check_Values", true);
    Check("Check_Write", true);
    Boxes.AnswerInput((Folder / "no such folder" / "x.dat").string());
    Boxes.AnswerInput((Folder / "old.dat").string());
    Boxes.Answer(Core::BoxAnswer::Ok);     // the failure
    Boxes.Answer(Core::BoxAnswer::Cancel); // overwrite old.dat? no: end
    Print->Go();
    ASSERT_GE(Boxes.Shown.size(), 2U);
    EXPECT_EQ(Boxes.Shown[0].Title, "Print Job");
    EXPECT_EQ(Boxes.Shown[1].Text, "File " + (Folder / "old.dat").string() + " already exists. Overwrite?");
    std::ifstream old(Folder / "old.dat");
    std::string kept;
    old >> kept;
    EXPECT_EQ(kept, "keep");
    EXPECT_TRUE(Child<QPushButton>("Command_Print")->isEnabled());

    Boxes.AnswerInput(std::nullopt); // Cancel in the name box ends Go
    Print->Go();
    EXPECT_EQ(Boxes.Inputs.size(), 3U);
}

TEST_F(TorsionPrint, PlotsStackOnTheSheetUntilEjectAndA10CmFrameMeasures10Cm) {
    Check("Check_Caption", true);
    Check("Check_Values", true);
    const int pen = Print->PenPx();
    Print->Go();
    EXPECT_FALSE(Print->SheetEmpty());
    EXPECT_TRUE(Child<QPushButton>("Command_Eject")->isEnabled());
    EXPECT_TRUE(Child<QPushButton>("Command_More")->isEnabled());
    EXPECT_FALSE(Child<QCheckBox>("Check_Header")->isChecked()) << "the heading unticks itself";
    Print->More();
    const int afterFirst = Print->PenPx();
    EXPECT_GT(afterFirst, pen + 2 * Print->Geometry().HalfHeightPx);
    Child<QRadioButton>("Option_Energy")->click();
    Print->Go();
    EXPECT_GT(Print->PenPx(), afterFirst);
    Print->Eject();
    EXPECT_TRUE(Print->SheetEmpty());
    EXPECT_EQ(Print->PenPx(), pen);
    ASSERT_EQ(Seam.DocumentsEnded, 1);

    // Rendered at 254 dpi one pixel is 0.1 mm: the longest dark row of pixels is the frame's 100.1 mm edge.
    EXPECT_NEAR(LabTest::LongestDarkRow(Seam.PdfPath, Folder), 1001, 4);
}

TEST_F(TorsionPrint, ARefusedSizeRestoresTheLastValidOneAndAFrameTooTallIsRefused) {
    QLineEdit* width = Child<QLineEdit>("Text_Width");
    width->setFocus();
    width->setText("99");
    Child<QLineEdit>("Text_Height")->setFocus();
    Settle();
    ASSERT_FALSE(Boxes.Shown.empty());
    EXPECT_EQ(Boxes.Shown.back().Text, "This value is beyond the limit!");
    EXPECT_EQ(width->text(), "10.01");
    EXPECT_EQ(Print->Geometry().UsedWidthPx, 2844);

    Child<QRadioButton>("Option_inch")->click();
    EXPECT_EQ(Child<QLineEdit>("Text_Margin")->text(), "0.99");
    Child<QRadioButton>("Option_cm")->click();
    EXPECT_EQ(Child<QLineEdit>("Text_Margin")->text(), "2.5");
    EXPECT_EQ(Print->Geometry().UsedWidthPx, 2844) << "the size survives a change of units";

    QLineEdit* height = Child<QLineEdit>("Text_Height");
    height->setFocus();
    height->setText("24");
    width->setFocus();
    Settle();
    Print->Go();
    Print->Go(); // Go again: the second frame has no room left
    EXPECT_EQ(Boxes.Shown.back().Text, "No space for the next plot on the sheet!");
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
