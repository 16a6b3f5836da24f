#pragma once
// Taking a run off the floor while it is still running: its run record deleted and its work
// order set to a status, each touching exactly one row, after the guard. The run's defect and
// downtime rows go with it: the run number is free again once its record is gone, and the next
// run drawing it would otherwise list them and add them into its own defect count.
#include "core/db/statement.h"
#include "run/logic/run_guard.h"

namespace runcancel {

// The run cancelled: its work order back to "1", to be started again.
Batch cancelBatch(const runguard::Run& run);

// The run forced to an end: its work order "3", completed.
Batch forcedCompletionBatch(const runguard::Run& run);

}  // namespace runcancel
