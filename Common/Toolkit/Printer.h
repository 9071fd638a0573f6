// The system printer as the print windows use it: a sheet measured in printer pixels of 2 twips (1/720 inch) on
// every device, scaled onto the real one, so that centimetres come out true and the same settings give the same
// plot and the same data file everywhere.
//
//     Toolkit::Printer printer;
//     if (!printer.Choose(window)) return;          // the system's printer dialog; false on Cancel
//     printer.SetFont(Toolkit::PrintFont::Serif, 10);
//     printer.Text(100, 50, "Fig. 1");               // top-left corner at the point, in sheet pixels
//     printer.Line({0, 0}, {1000, 0}, 2);
//     printer.EndDocument();                         // the sheet comes out
//
// The document begins with the first drawing call and ends with EndDocument; drawing after it begins a new sheet.
// A sheet printed to a file is written to a hidden file beside it and takes the file's name only when it has come
// out whole, so that no reader ever finds a sheet half written, and an earlier file of that name stays until then.
// On a machine without a printer the dialog's print to a PDF file serves; there each new sheet is offered a file of
// its own (FreeFileName), so that no earlier sheet is replaced unless the student chooses its name. A test installs
// a PrinterSeam: the dialog is then not shown, and every document goes to the seam's PDF file.
#pragma once

#include "Common/Core/ColorScheme.h"
#include "Common/Core/TextFile.h"

#include <QPointF>
#include <QRectF>
#include <QString>

#include <memory>
#include <string>

class QWidget;

namespace Toolkit {

enum class PrintFont { Sans, Serif };

class Printer {
public:
    static constexpr int TwipsPerPixel = 2;

    Printer();
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    // The printer dialog; false when the user cancels it. Not allowed while a document is open.
    bool Choose(QWidget* parent);

    // The page in twips.
    int PageWidthTwips() const;
    int PageHeightTwips() const;

    void SetFont(PrintFont family, double points);
    double FontPoints() const { return Points; }
    // Width and height of a text in the current font, in sheet pixels.
    double TextWidth(const QString& text) const;
    double TextHeight() const;

    // Drawing in sheet pixels. Widths are 1, 2 or 3 sheet pixels; colours are 0xBBGGRR.
    void Text(double x, double y, const QString& text);
    void Line(QPointF from, QPointF to, double width = 1, bool dotted = false, Core::Color color = 0);
    void Dot(QPointF at, double width = 1, Core::Color color = 0);
    void Circle(QPointF centre, double radius, double width = 1, Core::Color color = 0);
    // Curves drawn from now on stay inside the rectangle; ClipOff ends that.
    void ClipTo(const QRectF& rect);
    void ClipOff();

    bool DocumentOpen() const;
    // The PDF file the sheets go to when there is no printer (or the seam's); empty for a printer.
    std::string PdfFile() const;
    // Ends the document, so the sheet comes out. A failure carries the system's text, also when the sheet could not
    // begin (its file could not be made): its drawing did nothing.
    Core::FileStatus EndDocument();

private:
    struct Device;
    bool Begin();
    // Removes the hidden file of a sheet that did not come out whole.
    void Discard();
    // Printing to a file: the file becomes the first free one from it (FreeFileName).
    void OfferFreeFile();
    std::unique_ptr<Device> D;
    PrintFont Family = PrintFont::Serif;
    double Points = 10;
};

// The name a new sheet printed to the file `path` is offered: `path` itself while no file has it, else the first free
// one of the row that counts on from it (plots.pdf, plots2.pdf, plots3.pdf, ...).
QString FreeFileName(const QString& path);

// For tests: no dialog, and every document of every Printer goes to `pdfPath` (the last one ended stays there), or,
// with FreeNames, to the file the dialog would offer for it, as when the user accepts the dialog's file.
class PrinterSeam {
public:
    explicit PrinterSeam(std::string pdfPath);
    ~PrinterSeam();
    PrinterSeam(const PrinterSeam&) = delete;
    PrinterSeam& operator=(const PrinterSeam&) = delete;

    std::string PdfPath;
    bool CancelDialog = false; // the dialog's answer
    bool FreeNames = false;
    int DialogsShown = 0;
    int DocumentsEnded = 0;

    static PrinterSeam* Current();

private:
    PrinterSeam* Previous;
};

} // namespace Toolkit
