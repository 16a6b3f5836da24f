#pragma once
// The statements with which the board starts, opens and cancels work on a work order.
#include "core/db/statement.h"

#include <QString>

namespace work {

// What a start takes from the chosen list row and the clock.
struct RunStart {
    QString prodNo;
    QString seq;
    QString processCode;
    QString machineCode;
    QString productCode;
    qint64 orderQty = 0;
    QString orderDate;  // the work order's date "yyyy-mm-dd": the run number's day
    qint16 headcount = 0;
    QString worker;
    QString startDate;  // "yyyy-mm-dd"
    QString startTime;  // "HH:MM"
    QString auditDate;  // "yyyy-mm-dd"
    QString auditTime;  // "hhmmss"
};

// The run record under a run number drawn from the order's date (key = number + "001"), as
// the first statement of a transaction. Empty (no statements) when the order's date is no date.
Batch runInsertBatch(const RunStart& run);

// One transaction: the run record under a run number drawn from the order's date (key = number
// + "001"), and the order marked running. Each statement must touch one row: the order moves
// to running from any status but running and completed (none included), so an order that
// another terminal has started since the list was read is refused and nothing is written.
// Empty (no statements) when the order's date is no date.
Batch startBatch(const RunStart& run);

// Deletes the order while it is not started; one row or none.
Batch cancelBatch(const QString& prodNo, const QString& seq);

// The run key of an order's run.
Statement runKeyStatement(const QString& seq);

// How many orders the key names (0 or 1) and the order's status end_yn, as the database holds
// them now.
Statement orderStatusStatement(const QString& prodNo, const QString& seq);

}  // namespace work
