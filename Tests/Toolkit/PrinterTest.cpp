// The sheet without a printer: a PDF file in the program's folder, named in full so that the print dialog keeps it
// there, a file of its own for every new sheet, and a file that appears only whole.
#include "Common/Toolkit/Printer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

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

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(Printer, ASheetTakesTheNameOfItsFileOnlyWhenItIsWhole) {
    QTemporaryDir folder;
    const QString sheet = folder.filePath("plots.pdf");
    {
        QFile old(sheet);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an earlier sheet");
    }
    Toolkit::PrinterSeam seam(sheet.toStdString());
    Toolkit::Printer printer;
    printer.Line({0, 0}, {1000, 0}, 2);
    printer.Text(100, 50, "Fig. 1");
    EXPECT_EQ(Contents(sheet), "an earlier sheet") << "the file keeps what it had while the sheet is open";
    EXPECT_EQ(printer.PdfFile(), sheet.toStdString());
    ASSERT_TRUE(printer.EndDocument());
    const QByteArray written = Contents(sheet);
    EXPECT_TRUE(written.startsWith("%PDF-"));
    EXPECT_TRUE(written.trimmed().endsWith("%%EOF"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"plots.pdf"})
        << "nothing is left beside it";
    QFile fresh(folder.filePath("fresh"));
    ASSERT_TRUE(fresh.open(QIODevice::WriteOnly));
    EXPECT_EQ(QFileInfo(sheet).permissions(), fresh.permissions()) << "the sheet may be read as any new file";
}

TEST(Printer, ASheetThatCannotTakeItsNameIsReportedAndLeavesNothing) {
    QTemporaryDir folder;
    const QString sheet = folder.filePath("plots.pdf");
    ASSERT_TRUE(QDir(folder.path()).mkdir("plots.pdf")); // a folder holds the name
    Toolkit::PrinterSeam seam(sheet.toStdString());
    Toolkit::Printer printer;
    printer.Line({0, 0}, {1000, 0}, 2);
    const Core::FileStatus status = printer.EndDocument();
    EXPECT_FALSE(status);
    EXPECT_FALSE(status.Error.empty());
    EXPECT_TRUE(QFileInfo(sheet).isDir());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
    EXPECT_EQ(printer.PdfFile(), sheet.toStdString());
}

TEST(Printer, ASheetWhoseFileCannotBeMadeIsReportedWhenItIsEnded) {
    QTemporaryDir folder;
    const QString sheet = folder.filePath("gone/plots.pdf"); // a folder that is not there
    Toolkit::PrinterSeam seam(sheet.toStdString());
    Toolkit::Printer printer;
    printer.Line({0, 0}, {1000, 0}, 2);
    printer.Text(100, 50, "Fig. 1");
    const Core::FileStatus status = printer.EndDocument();
    EXPECT_FALSE(status);
    EXPECT_EQ(status.ErrorNumber, ENOENT) << status.Error;
    EXPECT_TRUE(printer.EndDocument()) << "reported once; the next sheet starts afresh";
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{});
}

} // namespace
