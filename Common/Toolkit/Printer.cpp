#include "Common/Toolkit/Printer.h"
#include "Common/Toolkit/Look.h"

#include <QFontMetricsF>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <utility>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <cmath>

namespace Toolkit {

namespace {

PrinterSeam* CurrentSeam = nullptr;

constexpr double TwipsPerInch = 1440;
constexpr double SheetPixelsPerInch = TwipsPerInch / Printer::TwipsPerPixel;

QColor ColorOf(Core::Color c) {
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

} // namespace

struct Printer::Device {
    QPrinter Qt{QPrinter::HighResolution};
    QPainter Painter;
    QFont Font;
    bool Open = false;
    bool FileChosen = false; // the output file is the one the dialog has just shown the user
    // The file an open sheet becomes once it is whole; meanwhile it is written to a hidden file beside it.
    QString Target;
    // Why the sheet being drawn could not begin: it is reported when it is ended, and the sheet's drawing does nothing.
    Core::FileStatus Failed;

    // Device pixels per sheet pixel.
    double Scale() const { return Qt.resolution() / SheetPixelsPerInch; }
};

Printer::Printer()
    : D(std::make_unique<Device>()) {
    if (PrinterSeam* seam = CurrentSeam) {
        D->Qt.setOutputFormat(QPrinter::PdfFormat);
        D->Qt.setOutputFileName(QString::fromStdString(seam->PdfPath));
    } else if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        // A full path, in the program's folder: the print dialog resolves a bare name against another folder.
        D->Qt.setOutputFormat(QPrinter::PdfFormat);
        D->Qt.setOutputFileName(QDir::current().absoluteFilePath("plots.pdf"));
    }
    D->Qt.setPageSize(QPageSize(QPageSize::A4));
    D->Qt.setFullPage(true);
    SetFont(PrintFont::Serif, 10);
}

Printer::~Printer() {
    if (D->Open) EndDocument();
}

QString FreeFileName(const QString& path) {
    if (!QFileInfo::exists(path)) return path;
    const QFileInfo file(path);
    const QString suffix = file.suffix().isEmpty() ? QString() : "." + file.suffix();
    QString stem = file.completeBaseName();
    qsizetype digits = 0;
    while (digits < stem.size() && stem[stem.size() - 1 - digits].isDigit()) ++digits;
    int number = digits > 0 && digits < 9 ? stem.right(digits).toInt() : 1;
    if (digits < 9) stem.chop(digits);
    QString free;
    do free = file.dir().filePath(stem + QString::number(++number) + suffix);
    while (QFileInfo::exists(free));
    return free;
}

void Printer::OfferFreeFile() {
    const bool toFile = D->Qt.outputFormat() == QPrinter::PdfFormat && !D->Qt.outputFileName().isEmpty();
    if (toFile && (CurrentSeam == nullptr || CurrentSeam->FreeNames))
        D->Qt.setOutputFileName(FreeFileName(D->Qt.outputFileName()));
}

bool Printer::Choose(QWidget* parent) {
    if (D->Open) return true;
    // The dialog offers a file that no earlier sheet has, so that it need not ask to replace one.
    OfferFreeFile();
    if (PrinterSeam* seam = CurrentSeam) {
        ++seam->DialogsShown;
        D->FileChosen = !seam->CancelDialog;
        return !seam->CancelDialog;
    }
    // Over the window in front when the one that asks is not shown yet (the print window loading), not in a corner.
    if (parent && !parent->isVisible() && QApplication::activeWindow()) parent = QApplication::activeWindow();
    QPrintDialog dialog(&D->Qt, parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    const bool chosen = dialog.exec() == QDialog::Accepted;
    D->Qt.setFullPage(true);
    D->FileChosen = chosen;
    return chosen;
}

std::string Printer::PdfFile() const {
    if (!D->Target.isEmpty()) return D->Target.toStdString();
    return D->Qt.outputFormat() == QPrinter::PdfFormat ? D->Qt.outputFileName().toStdString() : std::string();
}

int Printer::PageWidthTwips() const {
    return int(D->Qt.pageLayout().fullRectPoints().width() * 20);
}

int Printer::PageHeightTwips() const {
    return int(D->Qt.pageLayout().fullRectPoints().height() * 20);
}

void Printer::SetFont(PrintFont family, double points) {
    Family = family;
    Points = points;
    QFont font(FamilyOf(family == PrintFont::Sans ? Face::Sans : Face::Serif));
    font.setStyleHint(family == PrintFont::Sans ? QFont::SansSerif : QFont::Serif);
    font.setPointSizeF(points);
    font.setBold(false);
    D->Font = font;
    if (D->Open) D->Painter.setFont(font);
}

double Printer::TextWidth(const QString& text) const {
    return QFontMetricsF(D->Font, &D->Qt).horizontalAdvance(text) / D->Scale();
}

double Printer::TextHeight() const {
    return QFontMetricsF(D->Font, &D->Qt).height() / D->Scale();
}

bool Printer::Begin() {
    if (D->Open) return true;
    if (!D->Failed) return false;
    // A sheet after the first goes to a file of its own, unless the student has just chosen the file in the dialog.
    if (!D->FileChosen) OfferFreeFile();
    D->FileChosen = false;
    if (D->Qt.outputFormat() == QPrinter::PdfFormat && !D->Qt.outputFileName().isEmpty()) {
        std::string temp;
        const int descriptor = Core::CreateFileBeside(D->Qt.outputFileName().toStdString(), temp);
        if (descriptor < 0) {
            D->Failed = {.Error = std::strerror(errno), .ErrorNumber = errno};
            return false;
        }
        ::close(descriptor);
        D->Target = D->Qt.outputFileName();
        D->Qt.setOutputFileName(QString::fromStdString(temp));
    }
    if (!D->Painter.begin(&D->Qt)) {
        Discard();
        D->Failed = {.Error = "The printer did not take the document."};
        return false;
    }
    D->Open = true;
    const double s = D->Scale();
    D->Painter.setWorldTransform(QTransform::fromScale(s, s));
    D->Painter.setRenderHint(QPainter::Antialiasing);
    D->Painter.setFont(D->Font);
    return true;
}

void Printer::Text(double x, double y, const QString& text) {
    if (!Begin()) return;
    D->Painter.save();
    D->Painter.setClipping(false);
    D->Painter.setPen(Qt::black);
    // The font's points are absolute: draw it unscaled at the device position.
    const double s = D->Scale();
    D->Painter.resetTransform();
    QFontMetricsF metrics(D->Font, &D->Qt);
    D->Painter.drawText(QPointF(x * s, y * s + metrics.ascent()), text);
    D->Painter.restore();
}

void Printer::Line(QPointF from, QPointF to, double width, bool dotted, Core::Color color) {
    if (!Begin()) return;
    if (!std::isfinite(from.x()) || !std::isfinite(from.y()) || !std::isfinite(to.x()) || !std::isfinite(to.y()))
        return;
    QPen pen(ColorOf(color), width, dotted ? Qt::DotLine : Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    D->Painter.setPen(pen);
    D->Painter.drawLine(from, to);
}

void Printer::Dot(QPointF at, double width, Core::Color color) {
    if (!Begin()) return;
    if (!std::isfinite(at.x()) || !std::isfinite(at.y())) return;
    D->Painter.setPen(Qt::NoPen);
    D->Painter.setBrush(ColorOf(color));
    D->Painter.drawEllipse(at, std::max(width, 1.5), std::max(width, 1.5));
    D->Painter.setBrush(Qt::NoBrush);
}

void Printer::Circle(QPointF centre, double radius, double width, Core::Color color) {
    if (!Begin()) return;
    D->Painter.setPen(QPen(ColorOf(color), width));
    D->Painter.drawEllipse(centre, radius, radius);
}

void Printer::ClipTo(const QRectF& rect) {
    if (!Begin()) return;
    D->Painter.setClipRect(rect);
}

void Printer::ClipOff() {
    if (D->Open) D->Painter.setClipping(false);
}

bool Printer::DocumentOpen() const {
    return D->Open;
}

void Printer::Discard() {
    if (D->Target.isEmpty()) return;
    std::remove(D->Qt.outputFileName().toStdString().c_str());
    D->Qt.setOutputFileName(D->Target);
    D->Target.clear();
}

Core::FileStatus Printer::EndDocument() {
    if (!D->Open) return std::exchange(D->Failed, {});
    D->Open = false;
    if (!D->Painter.end()) {
        Discard();
        return {.Error = "The printer did not take the document."};
    }
    if (PrinterSeam* seam = CurrentSeam) ++seam->DocumentsEnded;
    if (D->Qt.printerState() == QPrinter::Error) {
        Discard();
        return {.Error = "The printer reported an error."};
    }
    if (D->Target.isEmpty()) return {};
    // The whole sheet takes its name.
    const std::string written = D->Qt.outputFileName().toStdString();
    const std::string target = D->Target.toStdString();
    if (std::rename(written.c_str(), target.c_str()) != 0) {
        const int error = errno;
        Discard();
        return {.Error = std::strerror(error), .ErrorNumber = error};
    }
    D->Qt.setOutputFileName(D->Target);
    D->Target.clear();
    return {};
}

PrinterSeam::PrinterSeam(std::string pdfPath)
    : PdfPath(std::move(pdfPath))
    , Previous(CurrentSeam) {
    CurrentSeam = this;
}

PrinterSeam::~PrinterSeam() {
    CurrentSeam = Previous;
}

PrinterSeam* PrinterSeam::Current() {
    return CurrentSeam;
}

} // namespace Toolkit
