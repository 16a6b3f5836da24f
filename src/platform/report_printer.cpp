#include "platform/report_printer.h"

#include "platform/forms.h"
#include "platform/navigator.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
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
    // The preview is kept from print to print: no file of an earlier target stays.
    printer.setOutputFileName(QString());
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

// The report's preview window: made at the first print and kept until the program ends; each
// print shows it again with its own pages. It is modeless: the screens behind it stay in use.
class ReportPreview : public QPrintPreviewDialog {
public:
    ReportPreview() {
        connect(this, &QPrintPreviewDialog::paintRequested, this,
                [this](QPrinter* onto) { paintPages(*onto, pageCount_, paintPage_); });
    }

    void showPages(int pageCount, PagePainter paintPage) {
        pageCount_ = pageCount;
        paintPage_ = std::move(paintPage);
        if (auto* pages = findChild<QPrintPreviewWidget*>()) pages->updatePreview();
        setWindowState(windowState() | Qt::WindowMaximized);
        navigation::bringToFront(*this);
    }

private:
    int pageCount_ = 0;
    PagePainter paintPage_;
};
}  // namespace

bool isPdfTarget(const QString& target) { return target.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive); }

QFont twipsFont(QFont font, double points) {
    font.setPixelSize(int(points * kTwipsPerPoint + 0.5));
    return font;
}

void preview(const QString& target, const QString& documentName, const Page& page, int pageCount,
             PagePainter paintPage) {
    auto& dialog = Forms::get<ReportPreview>();
    QPrinter& printer = *dialog.printer();
    aimAt(printer, target);
    printer.setDocName(documentName);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), page.orientation, page.marginsMm,
                                      QPageLayout::Millimeter));
    dialog.setWindowTitle(documentName);
    dialog.showPages(pageCount, std::move(paintPage));
}

}  // namespace report
