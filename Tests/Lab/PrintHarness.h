// A simulator's print window opened from its physical-system view, with its sheet going to a PDF file in a
// folder of the test's own, and the data files it writes read back as rows of numbers.
#pragma once

#include "Common/Lab/Print/PrintSet.h"
#include "Common/Toolkit/Printer.h"
#include "Tests/Lab/DialogsFixture.h"
#include "Tests/Lab/ViewHarness.h"
#include "Tests/LocaleScope.h"

#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace LabTest {

namespace fs = std::filesystem;

// Keeps the circles a run draws on its frame, in frame fractions.
struct CircleCanvas : Lab::FrameCanvas {
    std::vector<Lab::CurvePoint> Circles;
    void Line(Lab::CurvePoint, Lab::CurvePoint, const Lab::CurveStyle&) override {}
    void Dot(Lab::CurvePoint, const Lab::CurveStyle&) override {}
    void Circle(Lab::CurvePoint centre, double, const Lab::CurveStyle&) override { Circles.push_back(centre); }
    double PerPixelX() const override { return 1e-3; }
    double PerPixelY() const override { return 1e-3; }
};

struct Rows {
    std::vector<std::string> Lines;
    std::vector<std::vector<double>> Values;
};

inline Rows ReadRows(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    Rows rows;
    std::string text = all.str(), line;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find("\r\n", at);
        line = text.substr(at, end - at);
        rows.Lines.push_back(line);
        at = end == std::string::npos ? text.size() : end + 2;
    }
    for (std::size_t i = 1; i < rows.Lines.size() && !rows.Lines[i].empty(); ++i) {
        std::istringstream items(rows.Lines[i]);
        std::vector<double> values;
        for (double v; items >> v;) values.push_back(v);
        rows.Values.push_back(values);
    }
    return rows;
}

template <class Program>
struct PrintHarness : LabTest::ViewHarness<Program> {
    fs::path Folder = fs::temp_directory_path() / ("vib-print-" + std::to_string(::getpid()));
    Toolkit::PrinterSeam Seam{(Folder / "sheet.pdf").string()};
    Lab::PrintSet* Print = nullptr;

    void SetUp() override {
        fs::create_directories(Folder);
        this->OpenSyst();
        Open();
    }
    // Opens the window from the view, as File > Print does, or as a view without that item shows it.
    void Open() {
        if (QAction* item = this->Syst->template findChild<QAction*>("Mnu_Print")) {
            ASSERT_TRUE(item->isEnabled());
            item->trigger();
        } else {
            this->P.Windows.Show(Lab::Win::PrintSet);
        }
        this->Settle();
        Print = dynamic_cast<Lab::PrintSet*>(this->P.Windows.Get(Lab::Win::PrintSet));
        ASSERT_NE(Print, nullptr);
        ASSERT_TRUE(Print->isVisible());
    }
    void TearDown() override { fs::remove_all(Folder); }

    template <class W>
    W* Child(const char* name) {
        return Print->findChild<W*>(name);
    }
    void Check(const char* name, bool on) { Child<QCheckBox>(name)->setChecked(on); }
    void Choose(const char* option) { Child<QRadioButton>(option)->click(); }
    // Types into a box and leaves it for Go, as a user does.
    void Enter(const char* box, const std::string& text) {
        DialogsTest::Show(*Print);
        DialogsTest::Type(*Print, box, text);
        DialogsTest::Leave(*Print, "Command_Print");
        this->Settle();
    }
    Rows WriteFile(const std::string& name) {
        Check("Check_Write", true);
        this->Boxes.AnswerInput((Folder / name).string());
        Print->Go();
        return ReadRows(Folder / name);
    }
};

// A caption wider than the plot brings "Caption too long!" when the user leaves it; OK puts the focus back into it.
template <class Harness>
void ExpectWideCaptionReported(Harness& h) {
    DialogsTest::Show(*h.Print);
    h.Check("Check_Caption", true);
    auto* caption = h.template Child<QPlainTextEdit>("Text_Caption");
    caption->setFocus(Qt::TabFocusReason);
    caption->setPlainText("Fig. 1  A caption that runs on and on, far wider than the ten centimetres of the plot");
    h.Boxes.Shown.clear();
    h.Boxes.Answer(Core::BoxAnswer::Ok);
    DialogsTest::Leave(*h.Print, "Command_Print");
    h.Settle();
    ASSERT_EQ(h.Boxes.Shown.size(), 1U);
    EXPECT_EQ(h.Boxes.Shown[0].Text, "Caption too long!");
    EXPECT_EQ(h.Boxes.Shown[0].Title, "Caption");
    EXPECT_TRUE(caption->hasFocus());
}

// The longest horizontal run of dark pixels on the first page, rendered at 254 dpi so that a pixel is 0.1 mm.
inline int LongestDarkRow(const fs::path& pdf, const fs::path& folder) {
    const fs::path png = folder / "page";
    const std::string command = "pdftoppm -r 254 -gray -f 1 -l 1 '" + pdf.string() + "' '" + png.string() + "'";
    if (std::system(command.c_str()) != 0) return -1;
    fs::path pgm;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".pgm") pgm = entry.path();
    }
    QImage page(QString::fromStdString(pgm.string()));
    int longest = 0;
    for (int y = 0; y < page.height(); ++y) {
        int run = 0;
        for (int x = 0; x < page.width(); ++x) {
            run = qGray(page.pixel(x, y)) < 128 ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    return longest;
}

// The whole data file, parameters included, that the program started on a desktop of the given locale writes with
// its defaults.
template <class Program>
std::string DataFileUnder(const char* locale) {
    const LocaleScope desktop(locale);
    struct Run : PrintHarness<Program> {
        void TestBody() override {}
    } run;
    run.SetUp();
    run.Check("Check_Values", true);
    const fs::path path = run.Folder / "data.dat";
    run.WriteFile(path.filename().string());
    std::ifstream in(path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    run.TearDown();
    return all.str();
}

// A data file written on a desktop that writes decimals with a comma is, row by row, the file written under the
// point with a comma for each decimal point; its header and its description say the same.
template <class Program>
void ExpectTheSameDataFileInEveryLocale() {
    const auto replaced = [](std::string text, char from, char to) {
        for (char& c : text)
            if (c == from) c = to;
        return text;
    };
    const std::string point = DataFileUnder<Program>("C");
    const std::size_t header = point.find("\r\n") + 2, rows = point.find("\r\n\r\n");
    ASSERT_LT(header, rows);
    ASSERT_NE(rows, std::string::npos) << "a description follows the rows";
    for (const char* locale : {LocaleScope::German, LocaleScope::Russian}) {
        const std::string comma = DataFileUnder<Program>(locale);
        ASSERT_EQ(comma.size(), point.size()) << locale;
        EXPECT_EQ(comma.substr(0, header), point.substr(0, header)) << locale;
        EXPECT_EQ(comma.substr(header, rows - header), replaced(point.substr(header, rows - header), '.', ','))
            << locale;
        // The description's own texts hold commas, so there only the decimal signs are compared.
        EXPECT_EQ(replaced(comma.substr(rows), ',', '.'), replaced(point.substr(rows), ',', '.')) << locale;
    }
}

} // namespace LabTest
