#pragma once
// A write for a running run that tells the operator itself when the run is no longer running.
#include "core/db/statement.h"
#include "run/logic/run_guard.h"

#include <QString>

namespace runguard {

// As save, and for NotRunning the message dialog tells "저장 실패" and why.
Outcome saveOrTell(const Batch& batch, const Run& run, const QString& location);

}  // namespace runguard
