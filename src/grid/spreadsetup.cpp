// Set-up of the grid wrapper: the grid as a whole, its columns, rows and header rows.
#include "grid/clsSpread.h"

#include "grid/cellitem.h"
#include "grid/gridheader.h"
#include "grid/grid_sizer.h"
#include "platform/vbcolor.h"

#include <QHeaderView>

using namespace gridcell;

namespace {

// Width of the row-header column, in character units.
constexpr int kRowHeaderWidth = 5;

constexpr quint32 kHeaderBack = 0xFDDED9;
constexpr quint32 kHeaderLines = 0xFF8080;
constexpr quint32 kHeaderText = 0xC53F27;
constexpr quint32 kGridLines = 0xFFC0C0;

}  // namespace

void clsSpread::SetInit(int maxRows, int maxCols, int rowHeight, int operationMode, double fontSize, bool fontBold,
                        bool headerFormat, bool /*option*/, const QString& headerRows, bool userResize) {
    if (!grid_) return;
    grid_->setUpdatesEnabled(false);
    SetMaxRows(0);
    SetMaxCols(0);
    grid_->clearSpans();
    header_->setRowCount(qMax(headerRows.trimmed().toInt(), 1));

    if (operationMode == 2) {
        grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    } else {
        grid_->setSelectionBehavior(QAbstractItemView::SelectItems);
        grid_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    }
    header_->setColors(vb::color(kHeaderBack), vb::color(kHeaderText), vb::color(kHeaderLines));
    grid_->setStyleSheet(QStringLiteral("QTableView { background-color: %1; gridline-color: %2; }")
                             .arg(vb::color(kWhite).name(), vb::color(kGridLines).name()));
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Typing into a cell replaces its text.
    grid_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
    header_->setSectionResizeMode(userResize ? QHeaderView::Interactive : QHeaderView::Fixed);

    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(fontSize > 0 ? fontSize : font.pointSizeF());
    font.setBold(fontBold);
    grid_->setFont(font);
    for (int r = 0; r < header_->rowCount(); ++r) header_->setRowFont(r, font);

    SetMaxCols(maxCols);
    SetMaxRows(maxRows);
    sizer_->setRowHeaderWidth(kRowHeaderWidth);
    grid_->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    if (rowHeight > 0) {
        grid_->verticalHeader()->setMinimumSectionSize(1);
        grid_->verticalHeader()->setDefaultSectionSize(rowPixels(rowHeight));
        grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    }
    if (headerFormat) SetHeadInit(0, 12, true, rowHeight);
    grid_->setUpdatesEnabled(true);
}

void clsSpread::SetColType(int col, const QString& caption, const QString& colID, int width, const QString& tag,
                           CellType cellType, int length, int decimals, bool separator, HAlign hAlign,
                           VAlign vAlign, bool hidden, bool lock, bool highlight, bool multiLine,
                           quint32 /*colour*/, const QString& headerRow) {
    if (!grid_ || col < 1 || col > MaxCols()) return;
    grid_->setUpdatesEnabled(false);
    const int header = this->headerRow(headerRow.trimmed().toInt());
    if (header >= 0) header_->setText(header, col - 1, caption);

    columns_[col - 1].id = colID;
    grid_->setColumnHidden(col - 1, hidden);
    sizer_->setDesignWidth(col - 1, width);

    CellFormat format;
    format.type = cellType;
    if (isNumeric(cellType)) {
        format.length = length;
        format.decimals = decimals;
        format.separator = separator;
    } else if (cellType == Type::Edit) {
        format.length = length;
        format.multiLine = multiLine;
    }
    forCell(col, -1, [&](QTableWidgetItem* item) {
        item->setData(TagRole, tag);
        setFormat(item, format);
        setAlignment(item, hAlign, vAlign);
        if (!lock) setBack(item, kColorEntry);
        if (highlight) setBack(item, kColorHighlight);
        setLocked(item, lock);
    });
    grid_->setUpdatesEnabled(true);
}

void clsSpread::SetRowType(int row, const QString& caption, int height, CellType cellType, int length, int decimals,
                           bool separator, HAlign hAlign, VAlign vAlign, bool hidden) {
    if (!grid_ || row < 1 || row > MaxRows()) return;
    setMark(row, caption);
    grid_->setRowHidden(row - 1, hidden);
    grid_->setRowHeight(row - 1, rowPixels(height));
    CellFormat format;
    format.type = cellType;
    if (isNumeric(cellType)) {
        format.decimals = decimals;
        format.separator = separator;
    } else if (cellType == Type::Edit) {
        format.length = length;
    }
    forCells(-1, -1, row, row, [&](QTableWidgetItem* item) {
        setFormat(item, format);
        setAlignment(item, hAlign, vAlign);
    });
}

void clsSpread::SetHeadInit(int n, double fontSize, bool bold, int height) {
    if (!header_ || n < 0 || n >= header_->rowCount()) return;
    QFont font = grid_->font();
    if (fontSize > 0) font.setPointSizeF(fontSize);
    font.setBold(bold);
    header_->setRowFont(n, font);
    header_->setRowHeight(n, rowPixels(height));
}

void clsSpread::SetHeadInitRow(int n, double fontSize, bool bold, int width) {
    // The grid has one row-header column.
    if (!grid_ || n != 0) return;
    QFont font = grid_->font();
    if (fontSize > 0) font.setPointSizeF(fontSize);
    font.setBold(bold);
    grid_->verticalHeader()->setFont(font);
    sizer_->setRowHeaderWidth(width);
}

// ---- Visibility ----

void clsSpread::SetRowHidden(int row, bool hidden) { SetRowHidden2(row, row, hidden); }

void clsSpread::SetRowHidden2(int row, int row2, bool hidden) {
    if (!grid_) return;
    for (int r = qMax(qMin(row, row2), 1); r <= qMin(qMax(row, row2), MaxRows()); ++r)
        grid_->setRowHidden(r - 1, hidden);
}

void clsSpread::SetColHidden(int col, bool hidden) {
    if (!grid_ || col < 1 || col > MaxCols()) return;
    grid_->setColumnHidden(col - 1, hidden);
    sizer_->refit();
}

