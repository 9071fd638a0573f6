// A simulator's print window driven in process: opened from its physical-system view by File > "&Print", the
// sheet going to a PDF file of the test's own, data files read back as rows of numbers, and the rendered page.
#pragma once

#include "Common/Lab/Print/PrintSet.h"
#include "Common/Toolkit/Printer.h"
#include "Tests/Lab/ViewHarness.h"

#include <QAction>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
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

// The lines of a data file without their CR LF, and the numbers of the rows after the name row, up to the first
// empty line.
struct Rows {
    std::vector<std::string> Lines;
    std::vector<std::vector<double>> Values;
};

inline std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

inline Rows ReadRows(const fs::path& path) {
    Rows rows;
    const std::string text = ReadAll(path);
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find("\r\n", at);
        rows.Lines.push_back(text.substr(at, end - at));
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
struct PrintHarness : ViewHarness<Program> {
    fs::path Folder = fs::temp_directory_path() / ("vib-print-" + std::to_string(::getpid()));
    Toolkit::PrinterSeam Seam{(Folder / "sheet.pdf").string()};
    Lab::PrintSet* Print = nullptr;

    void SetUp() override {
        fs::create_directories(Folder);
        this->OpenSyst();
        QAction* item = this->Syst->Action("Mnu_Print");
        ASSERT_TRUE(item->isEnabled());
        item->trigger();
        this->Settle();
        Print = dynamic_cast<Lab::PrintSet*>(this->P.Windows.Get("PrintSet"));
        ASSERT_NE(Print, nullptr);
        ASSERT_TRUE(Print->isVisible());
    }
    void TearDown() override { fs::remove_all(Folder); }

    template <class W>
    W* Child(const char* name) {
        return Print->findChild<W*>(name);
    }
    void Check(const char* name, bool on) { Child<QCheckBox>(name)->setChecked(on); }
    Rows WriteFile(const std::string& name) {
        Check("Check_Write", true);
        this->Boxes.AnswerInput((Folder / name).string());
        Print->Go();
        return ReadRows(Folder / name);
    }
    // The first page of the ejected sheet at `dpi`, or a null image.
    QImage RenderPage(int dpi, bool gray = true) {
        const fs::path png = Folder / "page";
        const std::string command = "pdftoppm -r " + std::to_string(dpi) + (gray ? " -gray" : "") + " -f 1 -l 1 '" +
                                    Seam.PdfPath + "' '" + png.string() + "'";
        if (std::system(command.c_str()) != 0) return {};
        for (const auto& entry : fs::directory_iterator(Folder))
            if (entry.path().extension() == ".pgm" || entry.path().extension() == ".ppm")
                return QImage(QString::fromStdString(entry.path().string()));
        return {};
    }
};

// The longest row of dark pixels on a page: at 254 dpi, in tenths of a millimetre.
inline int LongestDarkRun(const QImage& page) {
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

} // namespace LabTest
