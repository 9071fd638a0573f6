// The sheet without a printer: a PDF file in the program's folder, named in full so that the print dialog keeps it
// there.
#include "Common/Toolkit/Printer.h"

#include <QDir>
#include <QPrinterInfo>

#include <gtest/gtest.h>

namespace {

TEST(Printer, WithoutAPrinterTheSheetIsAPdfFileInTheCurrentFolder) {
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "this machine has a printer";
    const Toolkit::Printer printer;
    const QString file = QString::fromStdString(printer.PdfFile());
    EXPECT_TRUE(QDir::isAbsolutePath(file)) << file.toStdString();
    EXPECT_EQ(file, QDir::current().absoluteFilePath("plots.pdf"));
}

} // namespace
