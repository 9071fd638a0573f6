// Typesets one manual: an HTML source with the style sheet beside it becomes an A4 PDF with numbered pages. The
// source quotes the models through {{name}} for a number and <img src="fig:name" width=".." height=".."> for a
// figure; each simulator records both from its own model, and a name the manual's record lacks is an error.
#include "Common/Core/ManualRecord.h"
#include "Common/Toolkit/Look.h"
#include "Manuals/Chart.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextDocument>
#include <QUrl>

#include <cstdio>
#include <vector>

namespace {

QString ReadText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    return QString::fromUtf8(file.readAll());
}

// Puts the numbers into the text; false and the name of the first unknown one when a name has no number.
bool FillNumbers(QString& html, const Core::ManualRecord& record, QString& unknown) {
    static const QRegularExpression reference(R"(\{\{(\w+)\}\})");
    QString filled;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& match : reference.globalMatch(html)) {
        const auto number = record.Numbers.find(match.captured(1).toStdString());
        if (number == record.Numbers.end()) {
            unknown = match.captured(1);
            return false;
        }
        filled += html.mid(from, match.capturedStart() - from) + QString::fromStdString(number->second);
        from = match.capturedEnd();
    }
    html = filled + html.mid(from);
    return true;
}

// Draws each figure the text shows at the size it is shown, in dots of the sheet; false on an unknown one.
bool AddFigures(QTextDocument& document, const QString& html, const Core::ManualRecord& record, double dotsPerPixel,
                QString& unknown) {
    static const QRegularExpression image(R"re(<img src="fig:(\w+)" width="(\d+)" height="(\d+)")re");
    for (const QRegularExpressionMatch& match : image.globalMatch(html)) {
        const auto figure = record.Figures.find(match.captured(1).toStdString());
        if (figure == record.Figures.end()) {
            unknown = match.captured(1);
            return false;
        }
        const QSize size(int(match.captured(2).toInt() * dotsPerPixel), int(match.captured(3).toInt() * dotsPerPixel));
        document.addResource(QTextDocument::ImageResource, QUrl("fig:" + match.captured(1)),
                             Manuals::DrawChart(figure->second, size));
    }
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    // For the writer of a manual: the numbers its record offers.
    if (argc == 3 && QString(argv[1]) == "--numbers") {
        const Core::ManualRecord record = Core::RecordOfManual(argv[2]);
        for (const auto& [name, value] : record.Numbers) std::printf("%s = %s\n", name.c_str(), value.c_str());
        return 0;
    }
    if (argc != 3) {
        std::fprintf(stderr, "usage: manualmaker <source.html> <manual.pdf> | --numbers <manual>\n");
        return 2;
    }
    const QString source = QString::fromLocal8Bit(argv[1]);
    QString html = ReadText(source);
    const Core::ManualRecord record = Core::RecordOfManual(QFileInfo(source).completeBaseName().toStdString());
    if (html.isEmpty()) {
        std::fprintf(stderr, "manualmaker: cannot read %s\n", argv[1]);
        return 1;
    }
    QString unknown;
    if (!FillNumbers(html, record, unknown)) {
        std::fprintf(stderr, "manualmaker: %s quotes the unknown number %s\n", argv[1], qPrintable(unknown));
        return 1;
    }

    QPdfWriter pdf(QString::fromLocal8Bit(argv[2]));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(20, 18, 20, 18), QPageLayout::Millimeter);
    pdf.setResolution(300);
    pdf.setCreator("Vibrarium");

    QTextDocument document;
    // The sheet gives sizes, colours and spacing; the faces are the suite's: headings in its sans-serif face,
    // formulas and the text in its serif face.
    const QString faces = QString("h1, h2, h3 { font-family: \"%1\"; }\n.formula { font-family: \"%2\"; }\n")
                              .arg(Toolkit::FamilyOf(Toolkit::Face::Sans), Toolkit::FamilyOf(Toolkit::Face::Serif));
    document.setDefaultStyleSheet(faces + ReadText(QFileInfo(source).dir().filePath("manual.css")));
    document.setDefaultFont(QFont(Toolkit::FamilyOf(Toolkit::Face::Serif), 11));
    // Lay the text out on the writer itself, so that point sizes and page breaks are those of the sheet; an image
    // pixel of the source is then 300/96 dots.
    document.documentLayout()->setPaintDevice(&pdf);
    if (!AddFigures(document, html, record, pdf.resolution() / 96.0, unknown)) {
        std::fprintf(stderr, "manualmaker: %s shows the unknown figure %s\n", argv[1], qPrintable(unknown));
        return 1;
    }
    document.setHtml(html);
    pdf.setTitle(document.metaInformation(QTextDocument::DocumentTitle));

    const QRectF page = pdf.pageLayout().paintRectPixels(pdf.resolution());
    const qreal footer = pdf.resolution() * 0.35;
    document.setPageSize(QSizeF(page.width(), page.height() - footer));

    QPainter painter(&pdf);
    const int pages = document.pageCount();
    for (int i = 0; i < pages; ++i) {
        if (i > 0) pdf.newPage();
        const QRectF clip(0, i * document.pageSize().height(), page.width(), document.pageSize().height());
        painter.save();
        painter.translate(0, -clip.top());
        document.drawContents(&painter, clip);
        painter.restore();
        painter.setFont(QFont(Toolkit::FamilyOf(Toolkit::Face::Sans), 9));
        painter.drawText(QRectF(0, page.height() - footer, page.width(), footer), Qt::AlignHCenter | Qt::AlignBottom,
                         QString::number(i + 1) + " / " + QString::number(pages));
    }
    return painter.end() ? 0 : 1;
}
