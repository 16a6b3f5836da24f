#pragma once
// A report drawn with QPainter, shown in a print preview from which the user prints it. The
// caller draws each page in twips (1/1440 inch) from the top left corner of the printable area;
// fonts given in points map to 20 twips per point when set with twipsFont.
#include <QFont>
#include <QPageLayout>
#include <QString>
#include <functional>

class QPainter;

namespace report {

struct Page {
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF marginsMm{10, 10, 10, 10};  // A4 paper
};

// Draws page `index` (from 0) on a painter whose unit is one twip.
using PagePainter = std::function<void(QPainter& painter, int index)>;

// Shows pageCount pages in the print preview, maximised and in front, and returns at once: the
// preview is modeless, made at the first call and kept, each call showing it again with its
// pages (paintPage is kept until the next call). Printing is the user's step there: the
// preview's print dialog offers the target, the printer of that name (the system's default
// when there is no such printer) or, for a path ending in ".pdf", printing into that file,
// whose folder is made.
void preview(const QString& target, const QString& documentName, const Page& page, int pageCount,
             PagePainter paintPage);

// True when the target names a PDF file rather than a printer.
bool isPdfTarget(const QString& target);

// The font at a size in points, for a painter whose unit is one twip.
QFont twipsFont(QFont font, double points);

}  // namespace report
