#include "grid/gridheader.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPaintEvent>

GridHeader::GridHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    setSectionsClickable(true);
    setHighlightSections(false);
    setDefaultAlignment(Qt::AlignCenter);
    rows_.append(Row{font(), 0});
    background_ = palette().color(QPalette::Button);
    text_ = palette().color(QPalette::ButtonText);
    lines_ = palette().color(QPalette::Mid);
}

void GridHeader::setRowCount(int rows) {
    rows = qMax(rows, 1);
    while (rows_.size() > rows) rows_.removeLast();
    while (rows_.size() < rows) rows_.append(Row{font(), rows_.isEmpty() ? 0 : rows_.last().height});
    for (auto it = texts_.begin(); it != texts_.end();) {
        it = it.key().first >= rows ? texts_.erase(it) : std::next(it);
    }
    spans_.removeIf([rows](const Span& s) { return s.row >= rows; });
    changed();
}

QString GridHeader::text(int row, int column) const { return texts_.value({row, column}); }

void GridHeader::setText(int row, int column, const QString& text) {
    if (row < 0 || row >= rowCount()) return;
    texts_.insert({row, column}, text);
    viewport()->update();
    emit textsChanged();
}

QFont GridHeader::rowFont(int row) const { return row >= 0 && row < rowCount() ? rows_.at(row).font : font(); }

void GridHeader::setRowFont(int row, const QFont& font) {
    if (row < 0 || row >= rowCount()) return;
    rows_[row].font = font;
    changed();
}

void GridHeader::setRowHeight(int row, int height) {
    if (row < 0 || row >= rowCount()) return;
    rows_[row].height = height;
    changed();
}

void GridHeader::span(int row, int column, int rows, int columns) {
    if (row < 0 || column < 0 || rows < 1 || columns < 1) return;
    rows = qMin(rows, rowCount() - row);
    const Span added{row, column, rows, columns};
    spans_.removeIf([&added](const Span& s) {
        return s.row < added.row + added.rows && added.row < s.row + s.rows &&
               s.column < added.column + added.columns && added.column < s.column + s.columns;
    });
    spans_.append(added);
    viewport()->update();
    emit textsChanged();
}

void GridHeader::dropColumnsFrom(int from) {
    for (auto it = texts_.begin(); it != texts_.end();) {
        it = it.key().second >= from ? texts_.erase(it) : std::next(it);
    }
    spans_.removeIf([from](const Span& s) { return s.column + s.columns > from; });
    viewport()->update();
    emit textsChanged();
}

void GridHeader::setColors(const QColor& background, const QColor& text, const QColor& lines) {
    background_ = background;
    text_ = text;
    lines_ = lines;
    viewport()->update();
}

int GridHeader::columnSpan(int row, int column) const {
    const Span* s = spanAt(row, column);
    return s ? s->columns : 1;
}

int GridHeader::textWidth(int column) const {
    int width = 0;
    for (int row = 0; row < rowCount(); ++row) {
        const Span* s = spanAt(row, column);
        if (s && s->columns > 1) continue;
        const int origin = s ? s->row : row;
        const QString text = texts_.value({origin, column});
        if (text.isEmpty()) continue;
        width = qMax(width, QFontMetrics(rows_.at(origin).font).boundingRect(QRect(), Qt::AlignCenter, text).width());
    }
    // Drawn 2 pixels in from the cell's sides.
    return width > 0 ? width + 4 : 0;
}

int GridHeader::rowHeight(int row) const {
    const Row& r = rows_.at(row);
    if (r.height > 0) return r.height;
    return QFontMetrics(r.font).height() + 8;
}

int GridHeader::rowTop(int row) const {
    int top = 0;
    for (int i = 0; i < row; ++i) top += rowHeight(i);
    return top;
}

const GridHeader::Span* GridHeader::spanAt(int row, int column) const {
    for (const Span& s : spans_)
        if (s.covers(row, column)) return &s;
    return nullptr;
}

QSize GridHeader::sizeHint() const {
    QSize size = QHeaderView::sizeHint();
    size.setHeight(rowTop(rowCount()));
    return size;
}

void GridHeader::changed() {
    emit textsChanged();
    updateGeometry();
    // The table lays its viewport out below the header's height.
    emit geometriesChanged();
    viewport()->update();
}

void GridHeader::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.fillRect(event->rect(), background_);
    const int columns = count();
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = 0; column < columns; ++column) {
            if (isSectionHidden(column)) continue;
            const Span* s = spanAt(row, column);
            // A joined cell is drawn once, from its first visible covered cell.
            int firstRow = row, lastRow = row, firstColumn = column, lastColumn = column;
            if (s) {
                firstRow = s->row;
                lastRow = s->row + s->rows - 1;
                firstColumn = s->column;
                lastColumn = qMin(s->column + s->columns, columns) - 1;
                int firstVisible = firstColumn;
                while (firstVisible <= lastColumn && isSectionHidden(firstVisible)) ++firstVisible;
                if (row != firstRow || column != firstVisible) continue;
            }
            int left = -1, right = -1;
            for (int c = firstColumn; c <= lastColumn; ++c) {
                if (isSectionHidden(c)) continue;
                const int x = sectionViewportPosition(c);
                if (left < 0) left = x;
                right = x + sectionSize(c);
            }
            if (left < 0) continue;
            const int top = rowTop(firstRow);
            const int bottom = rowTop(lastRow + 1);
            const QRect cell(left, top, right - left, bottom - top);
            if (!cell.intersects(event->rect())) continue;
            painter.setPen(lines_);
            painter.drawRect(cell.adjusted(0, 0, -1, -1));
            painter.setPen(text_);
            painter.setFont(rows_.at(firstRow).font);
            painter.drawText(cell.adjusted(2, 1, -2, -1), Qt::AlignCenter | Qt::TextWordWrap,
                             texts_.value({firstRow, firstColumn}));
        }
    }
}
