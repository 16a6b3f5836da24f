#include "run/run_guard_tell.h"

#include "dialogs/frm_MSG_001.h"

namespace runguard {

Outcome saveOrTell(const Batch& batch, const Run& run, const QString& location) {
    const Outcome outcome = save(batch, run, location);
    if (outcome == Outcome::NotRunning) frm_MSG_001::showMessage(QStringLiteral("저장 실패\n") + kNotRunning);
    return outcome;
}

}  // namespace runguard
