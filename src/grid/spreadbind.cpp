// Filling the grid wrapper from a query: by position, field i into column i.
#include "grid/clsSpread.h"

#include "core/db/bound_query.h"
#include "core/db/database.h"
#include "grid/cellitem.h"
#include "platform/pointer.h"

using namespace gridcell;

int clsSpread::SetbindRS(const Statement& sql, const QString& location) {
    switch (boundquery::open(sql, location)) {
    case boundquery::Opened::NotConnected: return -99;
    case boundquery::Opened::Failed: return 0;
    case boundquery::Opened::Rows: break;
    }
    load(gRs);
    gRs.close();
    pointer::normal();
    return MaxRows();
}

bool clsSpread::fillSpread(const Statement& sql) {
    SetMaxRows(0);
    RecordSet records;
    DbError error;
    if (!gCon->isOpen() || !gCon->query(sql, &records, &error)) return false;
    load(records);
    return true;
}

void clsSpread::load(const RecordSet& records) {
    if (!grid_) return;
    grid_->setUpdatesEnabled(false);
    grid_->clearSpans();
    grid_->setRowCount(0);
    const QList<QVariantList>& rows = records.rows();
    const int rowCount = int(rows.size());
    grid_->setRowCount(rowCount);
    // Fields beyond the last column are left out; columns beyond the last field stay empty.
    const int fields = qMin(records.fieldCount(), MaxCols());
    for (int c = 0; c < MaxCols(); ++c) {
        const QTableWidgetItem* proto = columns_[c].prototype.get();
        const CellFormat format = formatOf(proto);
        for (int r = 0; r < rowCount; ++r) {
            QTableWidgetItem* item = proto->clone();
            if (c < fields) {
                const QVariant value = toCellValue(format, rows.at(r).at(c));
                item->setData(ValueRole, value);
                item->setData(Qt::DisplayRole, displayText(format, value));
            }
            grid_->setItem(r, c, item);
        }
    }
    for (int r = 0; r < rowCount; ++r) grid_->setVerticalHeaderItem(r, new QTableWidgetItem());
    grid_->setUpdatesEnabled(true);
}
