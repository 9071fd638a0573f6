// A simulator's print window driven in process: opened from the physical-system view's File menu, its boxes typed
// and left as a user does, plots going to a PDF file and data files into a folder of the test's own.
#pragma once

#include "Common/Lab/Print/PrintSet.h"
#include "Common/Toolkit/Printer.h"
#include "Tests/Lab/DialogsFixture.h"
#include "Tests/Lab/ViewHarness.h"

#include <QAction>
#include <QCheckBox>
#include <QTemporaryDir>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace LabTest {

// The lines of a data file, split at CR LF.
inline std::vector<std::string> FileLines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t at = all.find("\r\n"); at != std::string::npos; at = all.find("\r\n", from)) {
        lines.push_back(all.substr(from, at - from));
        from = at + 2;
    }
    if (from < all.size()) lines.push_back(all.substr(from));
    return lines;
}

// The numbers of a data row.
inline std::vector<double> RowValues(const std::string& line) {
    std::istringstream in(line);
    std::vector<double> values;
    for (double v = 0; in >> v;) values.push_back(v);
    return values;
}

template <class Program>
struct PrintHarness : ViewHarness<Program> {
    QTemporaryDir Folder;
    Toolkit::PrinterSeam Printer{Folder.filePath("plots.pdf").toStdString()};
    Lab::PrintSet* Print = nullptr;

    std::string PathOf(const std::string& name) const {
        return Folder.filePath(QString::fromStdString(name)).toStdString();
    }

    // File > Print of the physical-system view, or shown as a view without that menu item would show it.
    void OpenPrint(bool fromSyst = true) {
        if (this->Syst == nullptr) this->OpenSyst();
        if (fromSyst) {
            QAction* item = this->Syst->template findChild<QAction*>("Mnu_Print");
            ASSERT_NE(item, nullptr);
            ASSERT_TRUE(item->isEnabled());
            item->trigger();
        } else {
            this->P.Windows.Show("PrintSet");
        }
        this->Settle();
        Print = dynamic_cast<Lab::PrintSet*>(this->P.Windows.Get("PrintSet"));
        ASSERT_NE(Print, nullptr);
        DialogsTest::Show(*Print);
    }

    QCheckBox* Check(const char* name) { return DialogsTest::Find<QCheckBox>(*Print, name); }
    void Choose(const char* option) { DialogsTest::Find<QAbstractButton>(*Print, option)->click(); }
    // Types a value into a box and leaves it for Go.
    void Enter(const char* box, const std::string& text) {
        DialogsTest::Type(*Print, box, text);
        DialogsTest::Leave(*Print, "Command_Print");
        this->Settle();
    }

    // Go with "Write data to ASCII file": the file's lines, the name given as the user's answer.
    std::vector<std::string> Write(const std::string& name) {
        Check("Check_Write")->setChecked(true);
        this->Boxes.AnswerInput(PathOf(name));
        Print->Go();
        return FileLines(PathOf(name));
    }
};

} // namespace LabTest
