#pragma once
// The statements of the run screen's run: loading it, polling its work order's totals, saving
// its headcount and clearing its scratch lots.
#include "core/db/statement.h"
#include "run/logic/run_guard.h"

#include <QString>
#include <QtGlobal>

namespace runstatements {

// The run of the machine by its key, with its work order (in status), product, car model,
// worker, process and machine; the aliases are those the run context loads.
Statement runOfMachine(const QString& status, const QString& machineCode, const QString& runKey);

// The good and defect totals of all runs of the work order: "qty", "bad_qty".
Statement orderTotals(const QString& workOrder);

// The run's headcount, only while the run is running: the guard, then the run record.
Batch headcount(const runguard::Run& run, qint64 headcount);

// Empties the run's rows of the scratch lot table, a server-wide temporary table of SQL Server
// (the embedded database has none).
Statement clearScratchLots(const QString& runKey);

}  // namespace runstatements
