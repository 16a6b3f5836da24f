#include "run/logic/run_cancel_statements.h"

namespace runcancel {

namespace {

Batch takeOffTheFloor(const runguard::Run& run, const QString& deleteText, const QString& updateText,
                      const QString& status) {
    Batch batch = runguard::forRun(run);
    batch << Statement{deleteText, {run.key}, 1}
          << Statement{QStringLiteral("DELETE FROM P_BADQTY WHERE Op_seq_sub = ?"), {run.key}}
          << Statement{QStringLiteral("DELETE FROM P_BIGADONG WHERE Op_seq_sub = ?"), {run.key}}
          << Statement{updateText, {status, run.workOrder}, 1};
    return batch;
}

}  // namespace

Batch cancelBatch(const runguard::Run& run) {
    return takeOffTheFloor(run,
                           QStringLiteral(" DELETE  FROM P_SangSan_Master\n"
                                          "  WHERE OP_SEQ_SUB = ?"),
                           QStringLiteral("Update B_JAKUPJISI_MASTER\n"
                                          "set end_yn = ?\n"
                                          "WHERE seq = ?"),
                           QStringLiteral("1"));
}

Batch forcedCompletionBatch(const runguard::Run& run) {
    return takeOffTheFloor(run,
                           QStringLiteral("delete p_sangsan_master\n"
                                          "where op_seq_sub = ?"),
                           QStringLiteral("update b_jakupjisi_master\n"
                                          "set\n"
                                          "end_yn = ?\n"
                                          "where seq = ?"),
                           QStringLiteral("3"));
}

}  // namespace runcancel
