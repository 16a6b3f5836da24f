#include "grid/grid_sizer.h"

#include "grid/cellitem.h"
#include "grid/column_widths.h"
#include "grid/gridheader.h"

#include <QEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QStyle>
#include <QTableWidget>
#include <QtMath>

using namespace gridcell;

namespace {

// Rows whose texts are measured: a longer list is sized by its first rows, as a grid of that
// length is read by scrolling anyway.
constexpr int kMeasuredRows = 1000;

// Whole pixels: a cell one fraction of a pixel too narrow wraps or elides its text.
int textWidth(const QFont& font, const QString& text) {
    return text.contains(QLatin1Char('\n')) ? QFontMetrics(font).boundingRect(QRect(), 0, text).width()
                                            : qCeil(QFontMetricsF(font).horizontalAdvance(text));
}

// The least width at which the text, wrapped as a several-line cell wraps it, fits the height
// of its row (or takes no more lines than its own line breaks make, when the row holds fewer).
// Wrapping breaks no word: a word wider than the width runs past it, so a width fits only where
// the wrapped text stays within it too.
int wrappedWidth(const QFont& font, const QString& text, int rowHeight) {
    const QFontMetrics metrics(font);
    const auto wrapped = [&](int width) { return metrics.boundingRect(QRect(0, 0, width, 0), Qt::TextWordWrap, text); };
    int wide = textWidth(font, text);
    const int room = qMax(rowHeight, wrapped(wide).height());
    const auto fits = [&](int width) {
        const QRect rect = wrapped(width);
        return rect.height() <= room && rect.width() <= width;
    };
    int narrow = 0;  // too narrow
    while (wide - narrow > 1) {
        const int middle = (narrow + wide) / 2;
        (fits(middle) ? wide : narrow) = middle;
    }
    return wide;
}

}  // namespace

GridSizer::GridSizer(QTableWidget* grid, GridHeader* header) : QObject(grid), grid_(grid), header_(header) {
    // Only the texts set a column's least width.
    header->setMinimumSectionSize(1);
    grid->installEventFilter(this);
    grid->viewport()->installEventFilter(this);
    const QAbstractItemModel* model = grid->model();
    const auto follow = [this] { refit(); };
    connect(model, &QAbstractItemModel::dataChanged, this, follow);
    connect(model, &QAbstractItemModel::rowsInserted, this, follow);
    connect(model, &QAbstractItemModel::rowsRemoved, this, follow);
    connect(model, &QAbstractItemModel::columnsInserted, this, follow);
    connect(model, &QAbstractItemModel::columnsRemoved, this, follow);
    connect(model, &QAbstractItemModel::modelReset, this, follow);
    connect(model, &QAbstractItemModel::layoutChanged, this, follow);
    connect(header, &GridHeader::textsChanged, this, follow);
}

int GridSizer::characterWidth() const { return grid_ ? qMax(1, QFontMetrics(grid_->font()).averageCharWidth()) : 1; }

void GridSizer::setDesignWidth(int column, int characters) {
    if (column < 0) return;
    while (design_.size() <= column) design_ << -1;
    design_[column] = qMax(characters, 0);
    refit();
}

void GridSizer::setRowHeaderWidth(int characters) {
    rowHeaderCharacters_ = qMax(characters, 0);
    sizeRowHeader();
    refit();
}

void GridSizer::sizeRowHeader() {
    if (grid_ && rowHeaderCharacters_ >= 0) grid_->verticalHeader()->setFixedWidth(rowHeaderCharacters_ * characterWidth());
}

void GridSizer::refit() {
    if (pending_) return;
    pending_ = true;
    QMetaObject::invokeMethod(this, &GridSizer::fitNow, Qt::QueuedConnection);
}

bool GridSizer::eventFilter(QObject* watched, QEvent* event) {
    if (grid_ && watched == grid_ && event->type() == QEvent::FontChange) {
        sizeRowHeader();
        refit();
    } else if (grid_ && watched == grid_->viewport() && event->type() == QEvent::Resize) {
        refit();
    }
    return false;
}

void GridSizer::fitNow() {
    pending_ = false;
    if (!grid_) return;
    const int unit = characterWidth();
    QList<int> shown;
    QList<columnwidths::Column> columns;
    for (int c = 0; c < grid_->columnCount(); ++c) {
        if (grid_->isColumnHidden(c)) continue;
        const int characters = c < design_.size() ? design_[c] : -1;
        const int design = characters >= 0 ? characters * unit : grid_->horizontalHeader()->defaultSectionSize();
        shown << c;
        columns << columnwidths::Column{design, contentWidth(c)};
    }
    const QList<int> widths = columnwidths::fit(columns, grid_->viewport()->width());
    for (qsizetype i = 0; i < shown.size(); ++i)
        if (grid_->columnWidth(shown[i]) != widths[i]) grid_->setColumnWidth(shown[i], widths[i]);
}

int GridSizer::contentWidth(int column) const {
    int width = header_ ? header_->textWidth(column) : 0;
    const QStyle* style = grid_->style();
    // The item view's text margins either side and the grid line.
    const int cellExtra = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid_) + 1) + 1;
    const int buttonExtra = 2 * (style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, grid_) +
                                 style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, grid_)) + 2;
    const int rows = qMin(grid_->rowCount(), kMeasuredRows);
    for (int r = 0; r < rows; ++r) {
        const QTableWidgetItem* item = grid_->item(r, column);
        if (!item || grid_->isRowHidden(r) || grid_->columnSpan(r, column) > 1) continue;
        const CellFormat format = formatOf(item);
        if (item->data(PictureRole).isValid()) continue;
        if (format.type == Type::CheckBox) {
            width = qMax(width, style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, grid_) + cellExtra);
            continue;
        }
        const bool button = format.type == Type::Button;
        const QString text = button ? item->data(ButtonTextRole).toString() : item->text();
        if (text.isEmpty()) continue;
        const QVariant itemFont = item->data(Qt::FontRole);
        const QFont font = itemFont.isValid() ? itemFont.value<QFont>() : grid_->font();
        const int advance = format.multiLine ? wrappedWidth(font, text, grid_->rowHeight(r)) : textWidth(font, text);
        width = qMax(width, advance + (button ? buttonExtra : cellExtra));
    }
    return width;
}
