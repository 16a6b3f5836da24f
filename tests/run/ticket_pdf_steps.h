#pragma once
// What the tests of tickets printed for real do: LibreOffice writes the configured PDF, whose
// pages are read back as text and whose barcodes are scanned.
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

namespace ticketpdf {

// The first tool of the round trip that is not installed; empty when all are.
inline QString missingTool() {
    for (const char* tool : {"soffice", "pdftotext", "pdftoppm", "zbarimg"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) return QString::fromLatin1(tool);
    return {};
}

inline QByteArray run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(120000);
    return process.readAllStandardOutput();
}

// Each page of the PDF holds every text; there are copies pages, and each page's barcode
// scans as symbol.
inline void checkPages(const QString& pdf, int copies, const QStringList& texts, const QString& symbol) {
    const QStringList pages = QString::fromUtf8(run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}))
                                  .split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    QCOMPARE(pages.size(), copies);
    for (const QString& page : pages) {
        for (const QString& text : texts)
            QVERIFY2(page.contains(text), qPrintable(text + QStringLiteral(" missing from\n") + page));
    }

    QTemporaryDir images;
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QStringLiteral("200"), QStringLiteral("-png"), pdf, images.filePath(QStringLiteral("page"))});
    const QStringList files = QDir(images.path()).entryList({QStringLiteral("page*.png")}, QDir::Files, QDir::Name);
    QCOMPARE(files.size(), copies);
    for (const QString& file : files) {
        QCOMPARE(QString::fromUtf8(run(QStringLiteral("zbarimg"),
                                       {QStringLiteral("--quiet"), QStringLiteral("--raw"), images.filePath(file)}))
                     .trimmed(),
                 symbol);
    }
}

}  // namespace ticketpdf
