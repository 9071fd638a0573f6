// The print window over the fake oscillator: data files against its closed form, a failing write, the boxes' rules,
// and a printed sheet measured in its PDF.
#include "Common/Lab/Print/AxisText.h"
#include "Common/Lab/Print/MotionPrintRun.h"
#include "Common/Lab/Print/PrintPage.h"
#include "Common/Toolkit/Printer.h"
#include "Tests/Lab/FakeProgram.h"
#include "Tests/Lab/PrintHarness.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <type_traits>

namespace {

namespace fs = std::filesystem;

using LabTest::PrintHarness;
using LabTest::Rows;

using PrintSetTest = PrintHarness<LabTest::FakeProgram>;

// The fake oscillator from rest at phi0, its swing halved each period: phi0 e^(-g t) (cos t + g sin t), g = ln 2 / 2
// pi.
double DampedAngle(double phi0, double t) {
    const double g = std::log(2.0) / Core::TwoPi;
    return phi0 * std::exp(-g * t) * (std::cos(t) + g * std::sin(t));
}

TEST_F(PrintSetTest, DataFileFollowsTheDampedOscillationAlsoOnASecondGoAndFromALaterPeriod) {
    const double phi0 = P.M.InitAngle();
    const double shownAngle = P.M.State().Angle;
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
            EXPECT_NEAR(row[1], DampedAngle(phi0, Core::TwoPi * row[0]), 1e-4 * phi0) << row[0];
            EXPECT_NEAR(row[5], row[3] + row[4], 1e-5 * phi0 * phi0);
        }
    }
    EXPECT_EQ(P.M.State().Angle, shownAngle) << "the view keeps its state";
    EXPECT_TRUE(Print->SheetEmpty()) << "writing does not touch the sheet";
}

TEST_F(PrintSetTest, AFailedWriteIsReportedAndLeavesTheOldFileWhole) {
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

TEST_F(PrintSetTest, PlotsStackOnTheSheetUntilEjectAndA10CmFrameMeasures10Cm) {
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

// After a printed plot Go waits for a plot type: a click on the type already chosen, by the mouse or the space bar,
// enables it again as a click on another type does, and the next plot goes under the last one.
// The window lists the plot types it is given, in any order, and each Go's run is made for the type chosen: a type is
// what it draws, not a place in a list.
// A run is handed its plot type as the simulator states it: the window's list of types and its run maker are over the
// same plots, or the window does not compile.
using MotionPlot = Lab::MotionPrintRun::Plot;
using MakesMotionRuns = std::unique_ptr<Lab::PrintRun> (*)(const Lab::PlotType<MotionPlot>&);
static_assert(std::is_same_v<decltype(Lab::PlotType<MotionPlot>::Draws), MotionPlot>);
static_assert(std::is_constructible_v<Lab::PlotRuns, std::vector<Lab::PlotType<MotionPlot>>, MakesMotionRuns>);
static_assert(!std::is_constructible_v<Lab::PlotRuns, std::vector<Lab::PlotType<Lab::FrameAxis>>, MakesMotionRuns>);
static_assert(!std::is_constructible_v<Lab::PlotRuns, std::vector<Lab::PlotType<int>>, MakesMotionRuns>);

TEST_F(PrintSetTest, EachRunIsMadeForTheTypeChosenWhereverItStandsInTheList) {
    using Run = Lab::MotionPrintRun;
    std::vector<Lab::PlotType<Run::Plot>> reversed = Lab::MotionPlotTypes();
    std::ranges::reverse(reversed);
    std::vector<Run::Plot> made;
    P.Windows.Unload(Lab::Win::PrintSet);
    P.Windows.Register(Lab::Win::PrintSet, [&] {
        return std::make_unique<Lab::PrintSet>(P.Windows, LabTest::FakePrintSpec(),
                                               Lab::PlotRuns(reversed, [&](const Lab::PlotType<Run::Plot>& type) {
                                                   made.push_back(type.Draws);
                                                   return LabTest::MakeFakePrintRun(P.M, P.S, type);
                                               }));
    });
    Open();
    EXPECT_TRUE(Child<QRadioButton>("Option_Energy")->isChecked()) << "the first type listed";
    Choose("Option_Phase");
    Print->Go();
    Choose("Option_Angle");
    Print->Go();
    EXPECT_EQ(made, (std::vector<Run::Plot>{Run::PhaseType, Run::AngleType}));
    EXPECT_FALSE(Print->SheetEmpty());
}

TEST_F(PrintSetTest, ClickingThePlotTypeAlreadyChosenEnablesGoAgain) {
    QPushButton* go = Child<QPushButton>("Command_Print");
    QPushButton* more = Child<QPushButton>("Command_More");
    QRadioButton* angle = Child<QRadioButton>("Option_Angle");
    ASSERT_TRUE(angle->isChecked());
    Print->Go();
    ASSERT_FALSE(go->isEnabled());
    ASSERT_TRUE(more->isEnabled());
    const int pen = Print->PenPx();
    QTest::mouseClick(angle, Qt::LeftButton);
    EXPECT_TRUE(angle->isChecked());
    EXPECT_TRUE(go->isEnabled());
    EXPECT_FALSE(more->isEnabled());
    EXPECT_EQ(Child<QLabel>("Label_Time")->text(), "0");
    QTest::mouseClick(go, Qt::LeftButton);
    EXPECT_GT(Print->PenPx(), pen);
    EXPECT_FALSE(go->isEnabled());
    angle->setFocus();
    QTest::keyClick(angle, Qt::Key_Space);
    EXPECT_TRUE(go->isEnabled());
    // Setting the option from code is no click.
    Print->Go();
    angle->setChecked(true);
    EXPECT_FALSE(go->isEnabled());
}

// Without a printer the sheets go to a PDF file: each sheet after an Eject is offered a file of its own, so that the
// student who prints three sheets keeps three.
TEST_F(PrintSetTest, EverySheetPrintedToAFileKeepsItsOwnFile) {
    Seam.FreeNames = true;
    for (int sheet = 0; sheet < 3; ++sheet) {
        Print->Go();
        ASSERT_FALSE(Print->SheetEmpty());
        Print->Eject();
    }
    EXPECT_EQ(Seam.DialogsShown, 1) << "the printer dialog comes at the first opening only";
    EXPECT_EQ(Seam.DocumentsEnded, 3);
    for (const char* name : {"sheet.pdf", "sheet2.pdf", "sheet3.pdf"})
        EXPECT_TRUE(fs::file_size(Folder / name) > 0) << name;
    EXPECT_TRUE(Print->isVisible());
}

TEST_F(PrintSetTest, ARefusedSizeRestoresTheLastValidOneAndAFrameTooTallIsRefused) {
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

// What Go must refuse, or hold off while it runs; each case prints, then writes a file.
struct Mend {
    const char* Name;
    std::function<void(PrintSetTest&)> Arrange;
    const char* Box; // the text of the box that refuses, or nullptr when the plot and the file are made
    std::function<void(PrintSetTest&)> During = {}; // runs while the first Go computes its curves
};

TEST_F(PrintSetTest, GoRefusesWhatItCannotComputeAndHoldsOffCommandsWhileItRuns) {
    const double phi0 = P.M.InitAngle();
    const Mend mends[] = {
        {"commands held off during a run", [](PrintSetTest&) {}, nullptr,
         [](PrintSetTest& t) {
             EXPECT_TRUE(t.Print->Busy());
             EXPECT_FALSE(t.Child<QPushButton>("Command_Eject")->isEnabled());
             EXPECT_FALSE(t.Child<QPushButton>("Command_Cancel")->isEnabled());
             t.Print->Eject();
             t.Print->ChooseType(4);
             t.Print->More();
             t.Print->Go();
             EXPECT_EQ(t.Seam.DocumentsEnded, 0);
             EXPECT_TRUE(t.Child<QRadioButton>("Option_Angle")->isChecked());
         }},
        {"a scale that is not finite", // a velocity of 1e200 has an energy beyond the doubles
         [](PrintSetTest& t) {
             t.P.S.InitVelocityText = " 1" + std::string(200, '0');
             t.P.M.Apply();
         },
         "The motion cannot be printed: its largest deflection is not a finite number."},
        {"fewer than 2 points per period", [](PrintSetTest& t) { t.Enter("Text_Width", "0.05"); },
         "You should input some nonzero value in the box!"},
        {"2 points per period", [](PrintSetTest& t) { t.Enter("Text_Width", "0.09"); }, nullptr},
    };
    for (const Mend& mend : mends) {
        SCOPED_TRACE(mend.Name);
        const double shownAngle = P.M.State().Angle;
        mend.Arrange(*this);
        Boxes.Shown.clear();
        bool ran = false;
        if (mend.During)
            QTimer::singleShot(0, Print, [&] {
                ran = true;
                mend.During(*this);
            });
        Print->Go();
        EXPECT_EQ(ran, bool(mend.During));
        const bool made = mend.Box == nullptr;
        EXPECT_EQ(Print->SheetEmpty(), !made);
        if (!made) {
            ASSERT_FALSE(Boxes.Shown.empty());
            EXPECT_EQ(Boxes.Shown.back().Text, mend.Box);
            EXPECT_TRUE(Child<QPushButton>("Command_Print")->isEnabled());
        }
        const std::size_t asked = Boxes.Inputs.size();
        const Rows rows = WriteFile("mend.dat");
        EXPECT_EQ(Boxes.Inputs.size() - asked, made ? 1U : 0U) << "a refused Go asks for no file name";
        EXPECT_EQ(fs::remove(Folder / "mend.dat"), made);
        for (const std::vector<double>& row : rows.Values)
            EXPECT_NEAR(row[1], DampedAngle(phi0, Core::TwoPi * row[0]), 1e-4 * phi0) << row[0];
        EXPECT_EQ(P.M.State().Angle, shownAngle) << "the view keeps its state";
        if (!Print->SheetEmpty()) Print->Eject();
        P.S.InitVelocityText = " 0.0";
        P.M.Apply();
        Enter("Text_Width", "10");
        Check("Check_Write", false);
    }
    EXPECT_EQ(Seam.DocumentsEnded, 2);
}

// Keys typed into the boxes from the caret's place: "<" is Home, "\n" is Enter, "\b" Backspace.
struct Typing {
    const char* Box;
    const char* Keys;
    const char* Text;       // the box's text afterwards
    const char* Shown = ""; // the box shown, if any
    const char* Focus = ""; // where the focus is afterwards, when it matters
};

TEST_F(PrintSetTest, TheBoxesTakeKeysAsTheirRulesSay) {
    const Typing cases[] = {
        {"Text_Width", "<8\n", "7.99"},
        {"Text_Width", "<1.2.5", "1.25", "The decimal delimiter already present!"},
        {"Text_Width", "<1,5", "15"},
        {"Text_Width", "<1234567", "123456"},
        {"Text_Width", "<123456.", "123456"},
        {"Text_Height", "<\b\b\b\b\n", "3.3", "You should input some value in the box!", "Text_Height"},
        {"Text_Height", "<0\n", "3.3", "You should input some nonzero value in the box!", "Text_Height"},
        {"Text_Scal", "<x", "12", "You ought to input a digit!", "Text_Scal"},
        {"Text_Scal", "<123", "12"},
        {"Text_Scal", "<5\n", " 5", "", "Command_Print"},
        {"Text_Begin", "<7\n", "7", "", "Text_Begin"},
    };
    DialogsTest::Show(*Print);
    for (const Typing& t : cases) {
        SCOPED_TRACE(std::string(t.Box) + " " + t.Keys);
        QLineEdit* box = Child<QLineEdit>(t.Box);
        const QString before = box->text();
        box->setFocus(Qt::MouseFocusReason);
        box->deselect();
        Boxes.Shown.clear();
        for (const char* k = t.Keys; *k; ++k) {
            switch (*k) {
            case '<':
                QTest::keyClick(box, Qt::Key_Home);
                break;
            case '\n':
                QTest::keyClick(box, Qt::Key_Return);
                break;
            case '\b':
                QTest::keyClick(box, Qt::Key_Delete);
                break;
            default:
                QTest::keyClick(box, *k);
            }
        }
        EXPECT_EQ(box->text().toStdString(), t.Text);
        EXPECT_EQ(Boxes.Shown.empty() ? "" : Boxes.Shown.back().Text, t.Shown);
        if (*t.Focus) {
            EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), t.Focus);
        }
        // Back to the state at the start for the next case.
        Child<QPushButton>("Command_Print")->setFocus();
        Settle();
        box->setText(before);
        box->setFocus();
        Child<QPushButton>("Command_Print")->setFocus();
        Settle();
    }
}

TEST_F(PrintSetTest, TwoRefusedCountBoxesDoNotTakeTheFocusFromEachOther) {
    DialogsTest::Show(*Print);
    QLineEdit* begin = Child<QLineEdit>("Text_Begin");
    QLineEdit* scale = Child<QLineEdit>("Text_Scal");
    const QString periods = scale->text();
    begin->setFocus(Qt::MouseFocusReason);
    Settle();
    begin->setText("");
    scale->setText("");
    Boxes.Shown.clear();
    scale->setFocus(Qt::MouseFocusReason); // leaves the empty start for the empty scale
    Settle();
    ASSERT_EQ(Boxes.Shown.size(), 1U) << "the start's refusal only";
    EXPECT_EQ(Boxes.Shown[0].Text, "Admissible values are from 0 to 200");
    EXPECT_EQ(begin->text(), "0");
    EXPECT_EQ(scale->text().trimmed(), periods.trimmed()) << "the scale in force comes back";
    EXPECT_EQ(QApplication::focusWidget(), begin);
}

// The caption box starts with its own text and takes a type's figure caption once the type is chosen; a caption
// wider than the plot is reported, in both windows.
TEST_F(PrintSetTest, TheCaptionStartsWithItsOwnTextAndAWideOneIsReported) {
    auto* caption = Child<QPlainTextEdit>("Text_Caption");
    EXPECT_EQ(caption->toPlainText().toStdString(), "Fig. 1  Deflection Angle Time Dependence Plot");
    Choose("Option_Velocity");
    EXPECT_EQ(caption->toPlainText().toStdString(), "Fig. 2  Angular Velocity Time Dependence Graph");
    LabTest::ExpectWideCaptionReported(*this);
}

// Tab leaves the heading and the caption for the next control, as it leaves every other box, and Shift+Tab comes
// back: neither types a tab into the text. Leaving the caption so checks its width.
TEST_F(PrintSetTest, TabMovesOnFromTheTwoLineBoxes) {
    DialogsTest::Show(*Print);
    Check("Check_Header", true);
    Check("Check_Caption", true);
    for (const char* name : {"Text_Header", "Text_Caption"}) {
        SCOPED_TRACE(name);
        auto* box = Child<QPlainTextEdit>(name);
        box->setFocus(Qt::MouseFocusReason);
        const QString before = box->toPlainText();
        QTest::keyClick(box, Qt::Key_Tab);
        EXPECT_EQ(box->toPlainText(), before);
        ASSERT_NE(QApplication::focusWidget(), box);
        EXPECT_EQ(QApplication::focusWidget()->window(), Print);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_EQ(box->toPlainText(), before);
    }
    auto* caption = Child<QPlainTextEdit>("Text_Caption");
    caption->setPlainText("Fig. 1  A caption that runs on and on, far wider than the ten centimetres of the plot");
    Boxes.Shown.clear();
    Boxes.Answer(Core::BoxAnswer::Ok);
    QTest::keyClick(caption, Qt::Key_Tab);
    ASSERT_EQ(Boxes.Shown.size(), 1U);
    EXPECT_EQ(Boxes.Shown[0].Text, "Caption too long!");
    EXPECT_FALSE(caption->toPlainText().contains('\t'));
}

// A count box emptied by Backspace and then refused a key brings back its last valid value with the range box, once:
// the warning of the refused key, which took the focus for a while, does not make the empty text valid.
TEST_F(PrintSetTest, ARefusedCountBringsBackTheLastValidOneOnce) {
    DialogsTest::Show(*Print);
    for (const char* name : {"Text_Scal", "Text_Begin"}) {
        SCOPED_TRACE(name);
        QLineEdit* box = Child<QLineEdit>(name);
        const std::string valid = box->text().toStdString();
        box->setFocus(Qt::MouseFocusReason);
        Settle();
        Boxes.WhileOpen = [box] { // the box hands the focus back as it closes
            QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
            QApplication::sendEvent(box, &back);
        };
        QTest::keyClick(box, Qt::Key_End);
        for (int i = 0; i < 3; ++i) QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClick(box, Qt::Key_X);
        Boxes.WhileOpen = nullptr;
        ASSERT_EQ(box->text().toStdString(), "");
        Boxes.Shown.clear();
        Child<QRadioButton>("Option_Velocity")->setFocus(Qt::MouseFocusReason);
        Settle();
        ASSERT_EQ(Boxes.Shown.size(), 1U);
        EXPECT_EQ(Boxes.Shown[0].Text.substr(0, 24), "Admissible values are fr");
        EXPECT_EQ(box->text().toStdString(), valid);
        Child<QPushButton>("Command_Print")->setFocus(Qt::MouseFocusReason);
        Settle();
        EXPECT_EQ(Boxes.Shown.size(), 1U) << "the valid value stands";
    }
}

// A caption too wide for the plot steps down 12, 10, 9 points, and further only where the window allows it; one that
// fits stays at 12.
TEST(PrintCaption, ShrinksToFitTheCalledForLeastSize) {
    const fs::path folder = fs::temp_directory_path() / "vib-caption-font";
    Toolkit::PrinterSeam seam{(folder / "sheet.pdf").string()};
    Toolkit::Printer printer;
    const QString caption = "Fig. 3  Deflection Angle and Angular Velocity Graph";
    printer.SetFont(Toolkit::PrintFont::Serif, 12);
    const double wide = printer.TextWidth(caption);
    struct Case {
        double Width;
        int Least;
        double Points;
    } cases[] = {{wide + 1, 8, 12}, {1, 9, 9}, {1, 8, 8}};
    for (const Case& c : cases) {
        Lab::FitCaptionFont(printer, caption, c.Width, c.Least);
        EXPECT_EQ(printer.FontPoints(), c.Points) << c.Width << " " << c.Least;
    }
    printer.SetFont(Toolkit::PrintFont::Serif, 10);
    const double atTen = printer.TextWidth(caption);
    Lab::FitCaptionFont(printer, caption, atTen + 1, 8);
    EXPECT_EQ(printer.FontPoints(), 10);
}

// The numbers at a frame's edges: an angle axis with hundreds, a velocity axis without them, a phase diagram with the
// velocity upward and the angle across (negative on the left), an energy frame bare; below 10 the velocity and the
// phase diagram's angle as the simulator writes them.
TEST(PrintFrameLabels, FollowTheAxisTheMagnitudeAndTheSimulatorsPatterns) {
    using Lab::FrameAxis;
    struct Case {
        FrameAxis Axis;
        double AngleDeg, Velocity;
        Lab::BelowTen Patterns;
        Lab::FrameLabels Expected;
    } cases[] = {
        {FrameAxis::Angle, 5.5, 1.5, {}, {.Top = "5.5", .Bottom = "-5.5"}},
        {FrameAxis::Angle, 150, 1.5, {}, {.Top = "150", .Bottom = "-150"}},
        {FrameAxis::Velocity, 5.5, 1.5, {}, {.Top = "1.50", .Bottom = "-1.50"}},
        {FrameAxis::Velocity, 5.5, 1.5, Lab::FreeBelowTen, {.Top = "1.5", .Bottom = "-1.5"}},
        {FrameAxis::Velocity, 5.5, 150, Lab::FreeBelowTen, {}},
        {FrameAxis::Phase, 5.5, 25, {}, {.Top = "25.0", .Bottom = "-25.0", .Left = "-5.50", .Right = "5.50"}},
        {FrameAxis::Phase,
         5.5,
         1.5,
         {.Velocity = "0.00", .PhaseAngle = "0.0#"},
         {.Top = "1.50", .Bottom = "-1.50", .Left = "-5.5", .Right = "5.5"}},
        {FrameAxis::Phase,
         5.5,
         1.5,
         Lab::FreeBelowTen,
         {.Top = "1.5", .Bottom = "-1.5", .Left = "-5.5", .Right = "5.5"}},
        {FrameAxis::Energy, 5.5, 1.5, Lab::FreeBelowTen, {}},
    };
    for (const Case& c : cases) {
        const Lab::FrameLabels l = Lab::FrameLabelsFor(c.Axis, c.AngleDeg, c.Velocity, c.Patterns);
        const auto shown = [](const Lab::FrameLabels& f) {
            return f.Top + "|" + f.Bottom + "|" + f.Left + "|" + f.Right;
        };
        EXPECT_EQ(shown(l), shown(c.Expected)) << int(c.Axis) << " " << c.AngleDeg << " " << c.Velocity;
    }
}

// The five plots of the fake's print run are labelled by their axes: both curves of the angle-and-velocity plot on
// the angle's scale, the phase diagram with the time plots' numbers, the energies bare.
TEST(PrintFrameLabels, TheFivePlotsAreLabelledByTheirAxes) {
    const LabTest::FakeProgram p;
    std::vector<Lab::FrameLabels> labels;
    using Run = Lab::MotionPrintRun;
    for (Run::Plot type :
         {Run::AngleType, Run::VelocityType, Run::AngleVelocityType, Run::PhaseType, Run::EnergyType}) {
        auto run = LabTest::MakeFakePrintRun(p.M, p.S, {.Draws = type});
        run->Start({.Geometry = {.PointsPerPeriod = 40}}, [](int) {});
        labels.push_back(run->Labels());
    }
    const Lab::FrameLabels &angle = labels[0], &velocity = labels[1], &both = labels[2], &phase = labels[3];
    EXPECT_FALSE(angle.Top.empty());
    EXPECT_EQ(angle.Bottom, "-" + angle.Top);
    EXPECT_EQ(both.Top, angle.Top);
    EXPECT_EQ(both.Bottom, angle.Bottom);
    EXPECT_FALSE(velocity.Top.empty());
    EXPECT_EQ(phase.Top, velocity.Top);
    EXPECT_EQ(phase.Bottom, velocity.Bottom);
    EXPECT_EQ(phase.Left, angle.Bottom);
    EXPECT_EQ(phase.Right, angle.Top);
    EXPECT_TRUE(labels[4].Top.empty() && labels[4].Bottom.empty() && labels[4].Left.empty());
}

} // namespace
