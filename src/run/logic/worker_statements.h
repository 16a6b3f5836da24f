#pragma once
// The statements that put a worker on a run.
#include "core/db/statement.h"
#include "run/logic/run_guard.h"

#include <QString>

namespace workers {

// The worker (by number) on every run of the run's work order and on the work order itself,
// both or neither, and only while the run is running: the guard, then the runs, then the work
// order, which must be there.
Batch assignWorker(const runguard::Run& run, const QString& number);

}  // namespace workers
