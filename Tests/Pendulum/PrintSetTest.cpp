// The rigid pendulum's own part of the print window: data files against an independent integration of the
// pendulum, revolutions included; the description block; its texts and legends; and printed revolutions, whose
// wrap segments are blue in the combined plot.
#include "Pendulum/PrintSet.h"
#include "Pendulum/Program.h"
#include "Tests/Lab/PrintHarness.h"

#include "Common/Core/ModelBasics.h"
#include "Tests/LocaleScope.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>

#include <cmath>
#include <cstdlib>

namespace {

namespace fs = std::filesystem;
using LabTest::Rows;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

// The first page of the sheet in colour at 254 dpi, or a null image.
QImage RenderInColour(const fs::path& pdf, const fs::path& folder, const std::string& name) {
    const fs::path prefix = folder / name;
    const std::string command =
        "pdftoppm -r 254 -singlefile -f 1 -l 1 '" + pdf.string() + "' '" + prefix.string() + "'";
    if (std::system(command.c_str()) != 0) return {};
    return QImage(QString::fromStdString(prefix.string() + ".ppm"));
}

// phi'' = -sin phi - phi'/Q by a plain fourth-order integration of the first-order pair, 50 steps per row.
struct Motion {
    double Phi, V;
    double InvQ;
    void Advance(double dt) {
        constexpr int Steps = 50;
        const double h = dt / Steps;
        auto f = [this](double x, double y) { return -std::sin(x) - InvQ * y; };
        for (int i = 0; i < Steps; ++i) {
            const double k1x = V, k1v = f(Phi, V);
            const double k2x = V + h / 2 * k1v, k2v = f(Phi + h / 2 * k1x, V + h / 2 * k1v);
            const double k3x = V + h / 2 * k2v, k3v = f(Phi + h / 2 * k2x, V + h / 2 * k2v);
            const double k4x = V + h * k3v, k4v = f(Phi + h * k3x, V + h * k3v);
            Phi += h / 6 * (k1x + 2 * k2x + 2 * k3x + k4x);
            V += h / 6 * (k1v + 2 * k2v + 2 * k3v + k4v);
        }
    }
};

struct PendulumPrint : LabTest::PrintHarness<Pendulum::Program> {
    // New parameters as the settings dialog would leave them.
    void SetModel(const char* quality, bool friction, const char* angle, const char* velocity) {
        P.S.QualityText = quality;
        P.S.FrictionOn = friction;
        P.S.InitAngleText = angle;
        P.S.InitVelocityText = velocity;
        P.M.Apply(P.S);
    }
    void Type(const std::string& size, const char* box, const char* then = "Text_Scal") {
        QLineEdit* edit = Child<QLineEdit>(box);
        edit->setFocus();
        edit->setText(QString::fromStdString(size));
        Child<QLineEdit>(then)->setFocus();
        Settle();
    }
    // Pixels of a colour close to (r, g, b) on the rendered page.
    static int CountColour(const QImage& page, int r, int g, int b) {
        int n = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                const QRgb p = page.pixel(x, y);
                n += std::abs(qRed(p) - r) < 60 && std::abs(qGreen(p) - g) < 60 && std::abs(qBlue(p) - b) < 60;
            }
        return n;
    }
};

TEST_F(PendulumPrint, DataFileFollowsThePendulumOverTheTopAndBackAlsoOnASecondGo) {
    struct Case {
        const char* Quality;
        bool Friction;
        const char* Angle;
        const char* Velocity;
        const char* Width;
        std::size_t Points;
        const char* What;
    };
    const Case cases[] = {
        {" 18.12", true, " 0.0", " 2.5", "10.0", 237, "the defaults: revolutions that decay into swings"},
        {" 18.12", true, " 0.0", " 2.5", "10.0", 237, "a second Go over the same file"},
        {" 18.12", false, " 155.0", " 0.0", "10.0", 237, "swings without friction"},
        {" 50.0", true, " 0.0", " 2.5", "0.2", 5, "five points a period, stepped no coarser than a skip"},
        {" 18.12", true, " 0.0", " 0.0", "10.0", 237, "at rest: rows of zeros"},
    };
    // The view has swung for a while; the file still begins at time 0, and the view is where it was.
    Click("Command_Go");
    ASSERT_TRUE(RunUntil([&] { return P.M.Motion().PeriodCount >= 1; }));
    Click("Command_Go");
    const double shownAngle = P.M.Motion().Angle;
    ASSERT_NE(shownAngle, P.M.Values().InitAngle);
    const Rows first = WriteFile("first.dat");
    ASSERT_FALSE(first.Values.empty());
    EXPECT_EQ(first.Values[0], (std::vector<double>{0, 0, 2.5, 6.25, 0, 6.25}));
    EXPECT_EQ(P.M.Motion().Angle, shownAngle);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        SetModel(c.Quality, c.Friction, c.Angle, c.Velocity);
        Type(c.Width, "Text_Width");
        Boxes.Shown.clear();
        const Rows rows = WriteFile("daru.dat");
        ASSERT_EQ(rows.Values.size(), 1 + 12 * c.Points);
        EXPECT_EQ(rows.Lines[0], "time          angle         vel.          kin.          pot.          full");
        const double e0 = P.M.Values().InitEnergy;
        Motion m{P.M.Values().InitAngle, P.M.Values().InitAngVelocity, c.Friction ? 1 / PointNumber(c.Quality) : 0};
        const double peakAngle = c.Friction && e0 > 4 ? Core::Pi : std::fabs(P.M.Values().MaxAngle) + 1e-9;
        const double peakVelocity = std::sqrt(e0) + 1e-9;
        // |phi''| <= 1 + |phi'| / Q, so the velocity moves by no more than that over one row.
        const double dvLimit = Core::TwoPi / double(c.Points) * (1 + m.InvQ * peakVelocity) + 1e-6;
        double lastV = m.V;
        for (std::size_t i = 0; i < rows.Values.size(); ++i) {
            const std::vector<double>& row = rows.Values[i];
            ASSERT_EQ(row.size(), 6U);
            if (i > 0) m.Advance(Core::TwoPi / double(c.Points));
            EXPECT_NEAR(row[0], double(i) / double(c.Points), 1e-5);
            EXPECT_LE(std::fabs(row[1]), Core::Pi + 1e-6) << "the angle is wrapped";
            EXPECT_NEAR(std::remainder(row[1] - m.Phi, Core::TwoPi), 0, 1e-4 * peakAngle) << row[0];
            EXPECT_NEAR(row[2], m.V, 1e-4 * peakVelocity) << row[0];
            EXPECT_NEAR(row[3], row[2] * row[2], 1e-5 * (e0 + 1e-9));
            EXPECT_NEAR(row[4], 2 * (1 - std::cos(row[1])), 1e-5 * (e0 + 1e-9));
            EXPECT_NEAR(row[5], row[3] + row[4], 1e-5 * (e0 + 1e-9));
            if (!c.Friction) {
                EXPECT_NEAR(row[5], e0, 1e-5 * e0) << "without friction the full energy stays";
            }
            EXPECT_LE(std::fabs(row[2] - lastV), dvLimit) << "the velocity stays continuous";
            lastV = row[2];
        }
        for (const Core::BoxText& box : Boxes.Shown) EXPECT_EQ(box.Title, "Write Data in ASCII file") << box.Text;
    }
    EXPECT_TRUE(Print->SheetEmpty());
}

TEST_F(PendulumPrint, TheDescriptionFollowsTheRows) {
    struct Case {
        bool Friction;
        const char* Parameters;
    };
    const Case cases[] = {
        {true,
         "Parameters:  quality factor   18.12,  initial deflection   0.0 degrees,  initial angular velocity  2.5"},
        {false, "Parameters:  no friction,  initial deflection   0.0 degrees,  initial angular velocity  2.5"},
    };
    Check("Check_Values", true);
    for (const Case& c : cases) {
        SetModel(" 18.12", c.Friction, " 0.0", " 2.5");
        const std::string name = c.Friction ? "q.dat" : "free.dat";
        WriteFile(name);
        const std::string text = ReadAll(Folder / name);
        const std::string tail = "\r\n\r\n\r\nZudi Zudizorazudi and Rotations of Rigid Pendulum\r\r\n" +
                                 std::string(c.Parameters) +
                                 "\r\nThe columns in the file correspond to the following quantities:\rtime, "
                                 "angle of deflection, angular velocity, kinetic energy, potential energy, full "
                                 "energy.\r\r\n";
        ASSERT_GT(text.size(), tail.size());
        EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
        EXPECT_FALSE(Child<QCheckBox>("Check_Write")->isChecked()) << "cleared after every file";
    }
}

TEST_F(PendulumPrint, TextsLegendsAndRefusalsAreThePendulums) {
    EXPECT_EQ(Print->windowTitle(), " Pendulum -- Print Job");
    EXPECT_EQ(Child<QLineEdit>("Text_Begin"), nullptr) << "printing always starts at time 0";
    EXPECT_EQ(Child<QPlainTextEdit>("Text_Header")->toPlainText().toStdString(),
              "Zudi Zudizorazudi and Rotations of a Pendulum");
    EXPECT_EQ(Print->findChild<QAction*>("Mnu_Write")->text(), "&Write to file ...");

    struct Row {
        const char* Option;
        const char* Caption;
        bool Legend;
    };
    const Row rows[] = {
        {"Option_Angle", "Fig. 1  Deflection Angle Time Dependence Graph", false},
        {"Option_Velocity", "Fig. 2  Angular Velocity Time Dependence Graph", false},
        {"Option_AngVel", "Fig. 3  Deflection Angle and Angular Velocity Graph", true},
        {"Option_Phase", "Fig. 4  Phase Diagram of the Pendulum", false},
        {"Option_Energy", "Fig. 5  Energy Time Dependence Graph", true},
    };
    for (const Row& row : rows) {
        Child<QRadioButton>(row.Option)->click();
        if (row.Option == std::string("Option_Phase")) {
            EXPECT_EQ(Print->Geometry().UsedWidthPx, 2840) << "the phase diagram takes the whole width";
        }
        EXPECT_EQ(Child<QPlainTextEdit>("Text_Caption")->toPlainText().toStdString(), row.Caption);
        EXPECT_EQ(Child<QCheckBox>("Check_Legend")->isChecked(), row.Legend) << row.Option;
        EXPECT_EQ(Child<QCheckBox>("Check_Legend")->isEnabled(), row.Legend) << row.Option;
    }

    Boxes.Shown.clear();
    Type("99", "Text_Width");
    Type("40", "Text_Scal", "Text_Width");
    ASSERT_EQ(Boxes.Shown.size(), 2U);
    EXPECT_EQ(Boxes.Shown[0].Text, "This value exceeds the width of the paper!");
    EXPECT_EQ(Boxes.Shown[0].Title, "Warning");
    EXPECT_EQ(Boxes.Shown[1].Text, "Admissible values are from 1 to 36");
    EXPECT_EQ(Boxes.Shown[1].Title, "Time scale");
    EXPECT_EQ(Print->Geometry().UsedWidthPx, 2844) << "the refused values left the geometry alone";

    Boxes.Shown.clear();
    Child<QPlainTextEdit>("Text_Header")->setPlainText(QString(200, 'W'));
    ASSERT_EQ(Boxes.Shown.size(), 1U);
    EXPECT_EQ(Boxes.Shown[0].Text, "Caption too long!");
    EXPECT_EQ(Boxes.Shown[0].Title, "Warning!");

    EXPECT_EQ(Pendulum::MakePrintRun(P.S, P.M, {})->ParameterLines().front(),
              "(quality factor   18.12,  initial deflection   0.0  degrees,  initial angular velocity   2.5)");
}

TEST_F(PendulumPrint, RevolutionsLeaveAtTheTopAndComeBackBlueAtTheBottom) {
    // Without friction and from 3 units of speed the pendulum goes over the top again and again; swings from 155
    // degrees never do.
    SetModel(" 18.12", false, " 0.0", " 3.0");
    Child<QRadioButton>("Option_AngVel")->click();
    Check("Check_Caption", true);
    Check("Check_Values", true);
    Print->Go();
    EXPECT_FALSE(Child<QCheckBox>("Check_Header")->isChecked()) << "a heading is printed once";
    ASSERT_TRUE(Child<QPushButton>("Command_More")->isEnabled());
    Print->More();
    EXPECT_EQ(Child<QLabel>("Label_Time")->text(), "24");
    Print->Eject();
    EXPECT_NEAR(LabTest::LongestDarkRow(Seam.PdfPath, Folder), 1001, 4) << "a 10 cm frame";
    QImage page = RenderInColour(Seam.PdfPath, Folder, "revolving");
    ASSERT_FALSE(page.isNull());
    EXPECT_GT(CountColour(page, 0, 0, 255), 20) << "the wrap segments";
    EXPECT_GT(CountColour(page, 255, 0, 0), 1000) << "the velocity";

    SetModel(" 18.12", true, " 155.0", " 0.0");
    Child<QRadioButton>("Option_AngVel")->click();
    Print->Go();
    Print->Eject();
    page = RenderInColour(Seam.PdfPath, Folder, "swinging");
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(CountColour(page, 0, 0, 255), 0);
    EXPECT_GT(CountColour(page, 255, 0, 0), 1000);
}

TEST_F(PendulumPrint, EveryPlotTypePrintsAndStacksUntilTheSheetIsFull) {
    for (const char* option : {"Option_Angle", "Option_Velocity", "Option_AngVel", "Option_Phase", "Option_Energy"}) {
        Child<QRadioButton>(option)->click();
        Boxes.Shown.clear();
        const int pen = Print->PenPx();
        Print->Go();
        if (!Boxes.Shown.empty()) { // the sheet is full: out with it, and on a fresh one
            EXPECT_EQ(Boxes.Shown.back().Text, "No space for the next plot on the sheet!");
            Print->Eject();
            Print->Go();
        } else {
            EXPECT_GT(Print->PenPx(), pen) << option;
        }
        EXPECT_FALSE(Print->SheetEmpty()) << option;
        EXPECT_TRUE(Child<QPushButton>("Command_More")->isEnabled()) << option;
    }
    Print->Eject();
    EXPECT_GE(Seam.DocumentsEnded, 1);
}

TEST(DataFileLocale, PendulumWritesTheSameRowsInEveryLocaleButForTheDecimalSign) {
    LabTest::ExpectTheSameDataFileInEveryLocale<Pendulum::Program>();
}

} // namespace
