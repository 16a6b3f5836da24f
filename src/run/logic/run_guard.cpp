#include "run/logic/run_guard.h"

#include "core/db/database.h"

namespace runguard {

Statement stillRunning(const Run& run) {
    // Sets nothing: the row counts, and its lock.
    return {QStringLiteral("UPDATE B_JAKUPJISI_MASTER\n"
                           "SET end_yn = end_yn\n"
                           "WHERE seq = ?\n"
                           "  AND end_yn = ?\n"
                           "  AND EXISTS (SELECT 1 FROM P_SANGSAN_MASTER P_SM\n"
                           "              WHERE P_SM.Op_seq_sub = ? AND P_SM.Seq = B_JAKUPJISI_MASTER.seq)"),
            {run.workOrder, kOrderRunning, run.key},
            1};
}

Batch forRun(const Run& run) {
    Batch batch;
    batch << stillRunning(run);
    return batch;
}

bool closedElsewhere(const Run& run, const QString& location) {
    if (run.workOrder.isEmpty() && run.key.isEmpty()) return false;
    const Statement open{QStringLiteral("SELECT COUNT(*)\n"
                                        "FROM B_JAKUPJISI_MASTER B_JAK\n"
                                        "JOIN P_SANGSAN_MASTER P_SM ON P_SM.Seq = B_JAK.seq\n"
                                        "WHERE B_JAK.seq = ? AND B_JAK.end_yn = ? AND P_SM.Op_seq_sub = ?"),
                         {run.workOrder, kOrderRunning, run.key}};
    // A count always comes back; the empty text means the query failed.
    bool read = false;
    const int openRuns = gfGET_VALUE(open, location).toInt(&read);
    return read && openRuns == 0;
}

Outcome save(const Batch& batch, const Run& run, const QString& location) {
    if (gfEXECUTE_BATCH(batch, location)) return Outcome::Saved;
    return closedElsewhere(run, location) ? Outcome::NotRunning : Outcome::Failed;
}

}  // namespace runguard
