#include "grid/column_widths.h"

#include <algorithm>

namespace columnwidths {

QList<int> fit(const QList<Column>& columns, int available) {
    QList<int> widths;
    qint64 total = 0;
    qint64 room = 0;  // beyond the contents
    for (const Column& c : columns) {
        const int wanted = std::max(c.design, c.content);
        widths << wanted;
        total += wanted;
        room += wanted - c.content;
    }
    const qint64 excess = total - available;
    if (excess <= 0) return widths;
    if (room <= excess) {
        for (qsizetype i = 0; i < columns.size(); ++i) widths[i] = columns[i].content;
        return widths;
    }
    // Rounding each cut up takes at least the excess and never more than a column's room.
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const qint64 own = widths[i] - columns[i].content;
        widths[i] -= int((own * excess + room - 1) / room);
    }
    return widths;
}

}  // namespace columnwidths
