// Run screen: run cancel and forced completion. Both act only on a run that is still running:
// one that another terminal has ended, forced to an end or cancelled meanwhile is left as it
// is, so that a cancel can never undo the status of a booked end.
#include "run/frm_S_dayReport.h"

#include "dialogs/frm_MSG_001.h"
#include "dialogs/frm_MSG_004.h"
#include "grid/clsSpread.h"
#include "run/logic/run_cancel_statements.h"
#include "run/logic/run_guard.h"


void frm_S_dayReport::btnCancel_Click() {
    // A run cancel has nothing to do with an inspection: the answer is not handed to the
    // self-inspection screen, which therefore is not loaded by the question.
    const QString answer = frm_MSG_004::ask(QStringLiteral("진행중인 작업을 취소합니다"), frm_MSG_004::Handover::None);
    if (answer != QStringLiteral("Exit")) return;

    // No run loaded, a run already gone or a work order that is not there rolls the cancel
    // back as a whole.
    const runguard::Run run = runcontext::held(run_);
    const runguard::Outcome outcome = runguard::save(runcancel::cancelBatch(run), run, kLocation);
    if (outcome == runguard::Outcome::Saved) {
        frm_MSG_001::showMessage(QStringLiteral("작업취소가 완료되었습니다."));
        returnToBoard();
        return;
    }
    const QString why = outcome == runguard::Outcome::NotRunning ? QLatin1Char('\n') + runguard::kNotRunning : QString();
    frm_MSG_001::showMessage(QStringLiteral("취소 실패") + why);
}

void frm_S_dayReport::bnt_compulsion_Click() {
    if (run_.orderSeq.isEmpty()) return;

    const runguard::Run run{run_.orderSeq, run_.runKey};
    const runguard::Outcome outcome = runguard::save(runcancel::forcedCompletionBatch(run), run, kLocation);
    // A failing statement has been reported by the database function; the run is taken off
    // the screen either way.
    if (outcome == runguard::Outcome::Saved)
        frm_MSG_001::showMessage(QStringLiteral("강제종료가 완료되었습니다."));
    else if (outcome == runguard::Outcome::NotRunning)
        frm_MSG_001::showMessage(runguard::kNotRunning);

    clearEndedRun(runcontext::clearForced);
}
