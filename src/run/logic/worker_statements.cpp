#include "run/logic/worker_statements.h"

namespace workers {

Batch assignWorker(const runguard::Run& run, const QString& number) {
    Batch batch = runguard::forRun(run);
    batch << Statement{QStringLiteral("UPDATE P_SangSan_Master\n"
                                      "SET employee_no = ?\n"
                                      "WHERE SEQ = ?"),
                       {number, run.workOrder}}
          << Statement{QStringLiteral("UPDATE B_JAKUPJISI_MASTER\n"
                                      "SET employee_no = ?\n"
                                      "WHERE SEQ = ?"),
                       {number, run.workOrder},
                       1};
    return batch;
}

}  // namespace workers
