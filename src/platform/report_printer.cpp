#include "platform/report_printer.h"

#include "platform/modal.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace report {

namespace {
constexpr double kTwipsPerInch = 1440.0;
constexpr double kTwipsPerPoint = 20.0;

// Points the printer at the target: PDF output into the file, or the named printer when the
// system has it (else the printer stays the system's default, for the user to choose).
void aimAt(QPrinter& printer, const QString& target) {
    if (isPdfTarget(target)) {
        QDir().mkpath(QFileInfo(target).absolutePath());
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QFileInfo(target).absoluteFilePath());
        return;
    }
    const QPrinterInfo info = QPrinterInfo::printerInfo(target);
    if (!info.isNull()) printer.setPrinterName(info.printerName());
}

void paintPages(QPrinter& printer, int pageCount, const PagePainter& paintPage) {
    QPainter painter;
    if (!painter.begin(&printer)) return;
    const double scale = printer.resolution() / kTwipsPerInch;
    for (int i = 0; i < pageCount; ++i) {
        if (i > 0 && !printer.newPage()) break;
        painter.save();
        painter.scale(scale, scale);
        paintPage(painter, i);
        painter.restore();
    }
    painter.end();
}
}  // namespace

bool isPdfTarget(const QString& target) { return target.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive); }

QFont twipsFont(QFont font, double points) {
    font.setPixelSize(int(points * kTwipsPerPoint + 0.5));
    return font;
}

void preview(const QString& target, const QString& documentName, const Page& page, int pageCount,
             const PagePainter& paintPage) {
    QPrinter printer(QPrinter::HighResolution);
    aimAt(printer, target);
    printer.setDocName(documentName);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), page.orientation, page.marginsMm,
                                      QPageLayout::Millimeter));

    QPrintPreviewDialog dialog(&printer);
    dialog.setWindowTitle(documentName);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested,
                     [&](QPrinter* onto) { paintPages(*onto, pageCount, paintPage); });
    dialog.setWindowState(Qt::WindowMaximized);
    modal::show(dialog);
}

}  // namespace report
