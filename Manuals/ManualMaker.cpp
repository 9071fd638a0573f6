// Typesets one manual: an HTML source with the style sheet beside it becomes an A4 PDF with numbered pages.
#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

#include <cstdio>

namespace {

QString ReadText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: manualmaker <source.html> <manual.pdf>\n");
        return 2;
    }
    const QString source = QString::fromLocal8Bit(argv[1]);
    const QString html = ReadText(source);
    if (html.isEmpty()) {
        std::fprintf(stderr, "manualmaker: cannot read %s\n", argv[1]);
        return 1;
    }

    QPdfWriter pdf(QString::fromLocal8Bit(argv[2]));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(20, 18, 20, 18), QPageLayout::Millimeter);
    pdf.setResolution(300);
    pdf.setCreator("Vibrarium");

    QTextDocument document;
    document.setDefaultStyleSheet(ReadText(QFileInfo(source).dir().filePath("manual.css")));
    document.setDefaultFont(QFont("Liberation Serif", 11));
    document.setHtml(html);
    pdf.setTitle(document.metaInformation(QTextDocument::DocumentTitle));

    // Lay the text out on the writer itself, so that point sizes and page breaks are those of the sheet.
    document.documentLayout()->setPaintDevice(&pdf);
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
        painter.setFont(QFont("Liberation Sans", 9));
        painter.drawText(QRectF(0, page.height() - footer, page.width(), footer), Qt::AlignHCenter | Qt::AlignBottom,
                         QString::number(i + 1) + " / " + QString::number(pages));
    }
    return painter.end() ? 0 : 1;
}
