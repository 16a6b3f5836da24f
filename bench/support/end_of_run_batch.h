#pragma once
// One whole end of a run as the run screen books it (lot number, output, ten consumed input
// rows with their lot links, the transfer of a finished product into finished goods with its
// receipt, the work order, the run record and the mold shots): the run 20240304099001 of
// ER-FG at process 010 in tests/fixtures/endrun_runs.sql, ended at the clock's moment.
#include "core/db/statement.h"

namespace benchrun {

inline const QString kRun = QStringLiteral("20240304099001");

Batch endOfRun();

}  // namespace benchrun
