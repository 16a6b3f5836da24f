#pragma once
// Writes for a running run. Another terminal may have ended the run, forced it to an end or
// cancelled it since this screen loaded it; a write for the run must then change nothing and
// the operator must learn why. A batch for the run begins with the guard: it touches the run's
// work order once while the order is still running with this run record, and nothing
// otherwise, which stops and rolls back the whole batch (Statement::expectedRows). On SQL
// Server the guard also holds the order's row until the batch ends, so that an end, a cancel
// or a forced completion on another terminal waits for it; and since every write for a run
// begins with it, they all take the order's row before the run's, and never wait on each
// other in a circle.
#include "core/db/statement.h"

#include <QString>

namespace runguard {

// The work order's status of a running run.
inline const QString kOrderRunning = QStringLiteral("2");

// What the screen tells when the run it holds is no longer running.
inline const QString kNotRunning = QStringLiteral("진행중인 작업이 아닙니다. 다른 곳에서 종료되었거나 취소되었습니다.");

// The run as the screen holds it.
struct Run {
    QString workOrder;  // B_JAKUPJISI_MASTER.seq
    QString key;        // P_SANGSAN_MASTER.Op_seq_sub
};

// The guard: one row while the run is running, none otherwise.
Statement stillRunning(const Run& run);

// A batch for the run: the guard, to which the caller appends the run's statements.
Batch forRun(const Run& run);

// Whether the run is known to be closed: its work order no longer running, or its run record
// gone. Read after a failed write, to tell that from a failing statement; false for a screen
// that holds no run, and when the check itself fails, so a lost connection is not blamed on
// another terminal.
bool closedElsewhere(const Run& run, const QString& location);

enum class Outcome { Saved, NotRunning, Failed };

// Runs the batch in one transaction (gfEXECUTE_BATCH) and, when it fails, tells a run closed
// elsewhere (NotRunning) from any other failure (Failed; a failing statement has shown its
// error). Nothing is shown for NotRunning: the caller says it in its own words
// (run/run_guard_tell.h says it in the message dialog).
Outcome save(const Batch& batch, const Run& run, const QString& location);

}  // namespace runguard
