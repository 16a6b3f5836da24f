/*
 * Draws the part tag report in twips: paintBand draws one Band as two paintTag copies side by
 * side, the second shifted right, with a dotted cut line between them. previewBands hands the
 * bands to the report preview in landscape, one band per page. paintTag paints the grey car model
 * first, then the box grid, then captions and values, so later drawing lies over earlier.
 */
#include "history/part_tag_report.h"

#include "dialogs/look.h"
#include "platform/report_printer.h"
#include "platform/vbcolor.h"

#include <QPainter>

namespace parttag {

namespace {
// The right tag stands this far to the right of the left one.
constexpr int kRightOffset = 7937;
// The dotted cut line sits two twips left of the right tag's origin.
constexpr int kDivider = 7935;

constexpr int kLineWidth = 15;  // one pixel on the screen the layout was drawn on
constexpr double kLabelPoints = 12;
constexpr double kFieldPoints = 15;

// A Gulim font sized for a painter whose unit is one twip.
QFont gulim(double points) { return report::twipsFont(look::gulim(points), points); }

void text(QPainter& p, const QRect& r, const QString& s, double points,
          Qt::Alignment align = Qt::AlignHCenter) {
    p.setFont(gulim(points));
    // Every text hangs from the top of its rectangle; only the horizontal alignment is the
    // caller's.
    p.drawText(r, int(align | Qt::AlignTop), s);
}

// The box outlines of one tag: the label column, the value boxes, the inspection and stamp boxes.
void boxes(QPainter& p) {
    struct Row {
        int top;
        int height;
        QList<int> widths;  // from left 1710 on
    };
    // In the first row 1710 + 2280 + 1410 + 2250 ends at 7650, the stamp box's right edge; rows
    // five and six stop at 1710 + 3135 = 4845, where the inspection box begins.
    const QList<Row> rows = {
        {800, 750, {2280, 1410, 2250}}, {1550, 750, {5945}}, {2300, 750, {5945}},
        {3050, 750, {5945}},            {3800, 775, {3135}}, {4575, 725, {3135}},
    };
    for (const Row& row : rows) {
        // The caption box, from 300 to 1710, is the same in every row.
        p.drawRect(300, row.top, 1410, row.height);
        int left = 1710;
        for (int width : row.widths) {
            p.drawRect(left, row.top, width, row.height);
            left += width;
        }
    }
    // The inspection box spans rows five and six (3800 + 775 + 725 = 5300), and the stamp box runs
    // to its right up to 7650.
    p.drawRect(4845, 3800, 795, 1505);
    p.drawRect(5640, 3800, 2010, 1500);
}

void paintTag(QPainter& p, const Copy& copy, const Band& band) {
    // The car model in large grey print lies under everything else.
    const QRect big(1725, 2355, 3465, 2340);
    // It is painted before the boxes, so their lines and the other texts lie over the grey area.
    p.fillRect(big, vb::color(0xE0E0E0));
    // drawText uses the pen's colour, so the grey pen colours the large text; the black pen set
    // next serves the boxes and every later text.
    p.setPen(vb::color(0xC0C0C0));
    text(p, big, band.bigCarName, 50.25);
    p.setPen(QPen(Qt::black, kLineWidth));

    boxes(p);

    text(p, QRect(300, 307, 2265, 465), QStringLiteral("부품식별표"), 18, Qt::AlignLeft);
    text(p, QRect(2340, 307, 2265, 465), QStringLiteral("  (주)HUV"), 18, Qt::AlignLeft);
    QFont arial(QStringLiteral("Arial"));
    arial.setStyleHint(QFont::SansSerif);
    // The barcode text uses Arial rather than Gulim and bypasses text(), so its alignment is set
    // here.
    p.setFont(report::twipsFont(arial, 24.75));
    p.drawText(QRect(4230, 230, 3465, 675), int(Qt::AlignRight | Qt::AlignTop), band.barcode);
    // The copy's run number, small and right-aligned under the barcode.
    text(p, QRect(5100, 630, 1950, 270), copy.runNumber, 9, Qt::AlignRight);

    text(p, QRect(300, 1050, 1410, 360), QStringLiteral("차 종"), kLabelPoints);
    text(p, QRect(1710, 1000, 2280, 360), copy.carName, kFieldPoints);
    text(p, QRect(3990, 1050, 1410, 360), QStringLiteral("납품장소"), kLabelPoints);
    text(p, QRect(5415, 960, 2250, 540), QStringLiteral("(주)HUV"), 18);

    text(p, QRect(300, 1750, 1410, 360), QStringLiteral("품 번"), kLabelPoints);
    text(p, QRect(1710, 1750, 5945, 345), copy.partNumber, kFieldPoints);
    text(p, QRect(300, 2500, 1410, 360), QStringLiteral("수량"), kLabelPoints);
    text(p, QRect(1710, 2500, 5945, 360), copy.quantity, kFieldPoints);
    text(p, QRect(300, 3250, 1410, 360), QStringLiteral("생산일자"), kLabelPoints);
    text(p, QRect(1710, 3250, 5945, 360), copy.date, kFieldPoints);
    text(p, QRect(300, 4035, 1410, 360), QStringLiteral("LOT_NO"), kLabelPoints);
    text(p, QRect(1740, 4035, 3135, 360), copy.lot, kFieldPoints);
    text(p, QRect(300, 4800, 1410, 360), QStringLiteral("작업자"), kLabelPoints);
    text(p, QRect(1710, 4800, 3135, 345), copy.worker, kFieldPoints);

    text(p, QRect(4860, 4065, 795, 345), QStringLiteral("검"), kLabelPoints);
    text(p, QRect(4845, 4680, 795, 345), QStringLiteral("사"), kLabelPoints);
}
}  // namespace

void paintBand(QPainter& p, const Band& band) {
    // save and restore undo the dotted pen and the translation, so the next band starts from the
    // painter as given.
    p.save();
    paintTag(p, band.left, band);
    p.setPen(QPen(Qt::black, kLineWidth, Qt::DotLine));
    p.drawLine(kDivider, 0, kDivider, kBandHeight);
    // After the shift, paintTag draws the right copy with the same coordinates; its stamp box ends
    // at 7937 + 7650 = 15587 twips.
    p.translate(kRightOffset, 0);
    paintTag(p, band.right, band);
    p.restore();
}

void previewBands(const QList<Band>& bands, const QString& target) {
    report::Page page;
    page.orientation = QPageLayout::Landscape;
    // The bands are captured by value, so the painting callback does not depend on the caller's
    // list after this returns; the page index selects the band.
    report::preview(target, QStringLiteral("부품식별표"), page, int(bands.size()),
                    [bands](QPainter& painter, int index) { paintBand(painter, bands.at(index)); });
}

}  // namespace parttag
