// The sheet without a printer: a PDF file in the program's folder, named in full so that the print dialog keeps it
// there, and a file of its own for every new sheet.
#include "Common/Toolkit/Printer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(Printer, WithoutAPrinterTheSheetIsAPdfFileInTheCurrentFolder) {
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "this machine has a printer";
    const Toolkit::Printer printer;
    const QString file = QString::fromStdString(printer.PdfFile());
    EXPECT_TRUE(QDir::isAbsolutePath(file)) << file.toStdString();
    EXPECT_EQ(file, QDir::current().absoluteFilePath("plots.pdf"));
}

TEST(Printer, ANewSheetToAFileIsOfferedTheNextFreeName) {
    QTemporaryDir folder;
    const auto in = [&](const char* name) { return folder.filePath(name); };
    const auto make = [&](const char* name) {
        QFile file(in(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    };
    EXPECT_EQ(Toolkit::FreeFileName(in("plots.pdf")), in("plots.pdf"));
    make("plots.pdf");
    EXPECT_EQ(Toolkit::FreeFileName(in("plots.pdf")), in("plots2.pdf"));
    make("plots2.pdf");
    make("plots4.pdf");
    EXPECT_EQ(Toolkit::FreeFileName(in("plots.pdf")), in("plots3.pdf"));
    EXPECT_EQ(Toolkit::FreeFileName(in("plots2.pdf")), in("plots3.pdf"));
    make("sheet 9.pdf");
    EXPECT_EQ(Toolkit::FreeFileName(in("sheet 9.pdf")), in("sheet 10.pdf"));
}

TEST(Printer, EverySheetPrintedToAFileKeepsItsOwnFile) {
    QTemporaryDir folder;
    Toolkit::PrinterSeam seam(folder.filePath("plots.pdf").toStdString());
    seam.FreeNames = true;
    Toolkit::Printer printer;
    ASSERT_TRUE(printer.Choose(nullptr));
    for (int sheet = 0; sheet < 4; ++sheet) {
        if (sheet == 3) { // File > Printer Setup again: still a new file
            ASSERT_TRUE(printer.Choose(nullptr));
        }
        printer.Line({0, 0}, {1000, 0}, 2);
        ASSERT_TRUE(printer.EndDocument());
    }
    for (const char* name : {"plots.pdf", "plots2.pdf", "plots3.pdf", "plots4.pdf"})
        EXPECT_GT(QFileInfo(folder.filePath(name)).size(), 0) << name;
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 4);
}

} // namespace
