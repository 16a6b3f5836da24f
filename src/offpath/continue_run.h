#pragma once
// A further production run of a work order, started from the continue-input dialog.
#include "core/db/statement.h"

#include <QDateTime>
#include <QString>
#include <QVariantList>

namespace continue_run {

// The work order's prod_no, process_code, product_code, order_qty, jisi_date, employee_No,
// employee_su and equipment_code, in that order.
Statement workOrderStatement(const QString& seq);

// One transaction: the new run record of work order `seq` (as workOrderStatement read it) under
// a run number drawn from the order's date, key = number + "001", started `now`; then the
// order marked running, whatever its status was. Each statement must touch one row. Empty
// when the order's date is no date, as no run number can be drawn for it. A null value of the
// order is written as the empty text or 0.
Batch startBatch(const QString& seq, const QVariantList& order, const QDateTime& now);

}  // namespace continue_run
