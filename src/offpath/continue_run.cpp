/*
 * Reads a work order's fields and turns them into one transaction that records a new production
 * run and sets the order's end_yn to "2". startBatch expects the list in the column order that
 * workOrderStatement selects.
 */
#include "offpath/continue_run.h"

#include "board/work_statements.h"

#include <cmath>

namespace continue_run {

Statement workOrderStatement(const QString& seq) {
    return {QStringLiteral("\nselect"
                           "\n    prod_no,"
                           "\n    process_code,"
                           "\n    product_code,"
                           "\n    order_qty ,"
                           "\n    jisi_date,"
                           "\n    employee_No,"
                           "\n    employee_su,"
                           "\n    equipment_code"
                           "\nFrom B_JAKUPJISI_MASTER"
                           "\nwhere seq = ?"),
            {seq}};
}

Batch startBatch(const QString& seq, const QVariantList& order, const QDateTime& now) {
    // QVariantList::value gives a null variant past the end, so a short list yields empty texts
    // and 0 rather than failing.
    const auto text = [&order](int i) { return order.value(i).toString(); };
    work::RunStart run;
    run.seq = seq;
    run.prodNo = text(0);
    run.processCode = text(1);
    run.productCode = text(2);
    // order_qty is rounded to the nearest whole number; e.g. 12.5 gives 13.
    run.orderQty = std::llround(order.value(3).toDouble());
    run.orderDate = text(4);
    run.worker = text(5);
    run.headcount = qint16(order.value(6).toInt());
    run.machineCode = text(7);
    run.startDate = now.date().toString(QStringLiteral("yyyy-MM-dd"));
    run.startTime = now.time().toString(QStringLiteral("HH:mm"));
    run.auditDate = run.startDate;
    // For example, 14:05:09 gives startTime "14:05" and auditTime "140509".
    run.auditTime = now.time().toString(QStringLiteral("HHmmss"));

    // The board's start writes the same run record, but moves only a not-started order to
    // running; a further run is started for an order in any state.
    Batch batch = work::runInsertBatch(run);
    // An empty batch is returned as is, so the order is never marked running without a run record.
    if (batch.isEmpty()) return batch;
    batch << Statement{QStringLiteral("\nupdate B_JAKUPJISI_MASTER set"
                                      "\n    end_yn = ?"
                                      "\nwhere seq = ?"),
                       {QStringLiteral("2"), seq}};
    return batch;
}

}  // namespace continue_run
