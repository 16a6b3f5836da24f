// Run screen: run cancel and forced completion. Both act only on a run that is still running:
// one that another terminal has ended, forced to an end or cancelled meanwhile is left as it
// is, so that a cancel can never undo the status of a booked end.
#include "run/frm_S_dayReport.h"

#include "dialogs/frm_MSG_001.h"
#include "dialogs/frm_MSG_004.h"
#include "grid/clsSpread.h"
#include "run/logic/run_guard.h"

#include <QLabel>

namespace {

// Takes the run off the floor while it is still running: its run record deleted and its work
// order set to status, each touching exactly one row, after the guard. The run's defect and
// downtime rows go with it: the run number is free again once its record is gone, and the next
// run drawing it would otherwise list them and add them into its own defect count.
runguard::Outcome takeOffTheFloor(const runguard::Run& run, const QString& deleteText, const QString& updateText,
                                  const QString& status, const QString& location) {
    Batch batch = runguard::forRun(run);
    batch << Statement{deleteText, {run.key}, 1}
          << Statement{QStringLiteral("DELETE FROM P_BADQTY WHERE Op_seq_sub = ?"), {run.key}}
          << Statement{QStringLiteral("DELETE FROM P_BIGADONG WHERE Op_seq_sub = ?"), {run.key}}
          << Statement{updateText, {status, run.workOrder}, 1};
    return runguard::save(batch, run, location);
}

}  // namespace

void frm_S_dayReport::btnCancel_Click() {
    // A run cancel has nothing to do with an inspection: the answer is not handed to the
    // self-inspection screen, which therefore is not loaded by the question.
    const QString answer = frm_MSG_004::ask(QStringLiteral("진행중인 작업을 취소합니다"), frm_MSG_004::Handover::None);
    if (answer != QStringLiteral("Exit")) return;

    // No run loaded, a run already gone or a work order that is not there rolls the cancel
    // back as a whole.
    const runguard::Outcome outcome = takeOffTheFloor({lbl_jakupjisi_num->text(), lblOp_seq_sub->text()},
                                                      QStringLiteral(" DELETE  FROM P_SangSan_Master\n"
                                                                     "  WHERE OP_SEQ_SUB = ?"),
                                                      QStringLiteral("Update B_JAKUPJISI_MASTER\n"
                                                                     "set end_yn = ?\n"
                                                                     "WHERE seq = ?"),
                                                      QStringLiteral("1"), kLocation);
    if (outcome == runguard::Outcome::Saved) {
        frm_MSG_001::showMessage(QStringLiteral("작업취소가 완료되었습니다."));
        returnToBoard();
        return;
    }
    const QString why = outcome == runguard::Outcome::NotRunning ? QLatin1Char('\n') + runguard::kNotRunning : QString();
    frm_MSG_001::showMessage(QStringLiteral("취소 실패") + why);
}

void frm_S_dayReport::bnt_compulsion_Click() {
    if (lblseq->text().isEmpty()) return;

    const runguard::Outcome outcome = takeOffTheFloor({lblseq->text(), lblOp_seq_sub->text()},
                                                      QStringLiteral("delete p_sangsan_master\n"
                                                                     "where op_seq_sub = ?"),
                                                      QStringLiteral("update b_jakupjisi_master\n"
                                                                     "set\n"
                                                                     "end_yn = ?\n"
                                                                     "where seq = ?"),
                                                      QStringLiteral("3"), kLocation);
    // A failing statement has been reported by the database function; the run is taken off
    // the screen either way.
    if (outcome == runguard::Outcome::Saved)
        frm_MSG_001::showMessage(QStringLiteral("강제종료가 완료되었습니다."));
    else if (outcome == runguard::Outcome::NotRunning)
        frm_MSG_001::showMessage(runguard::kNotRunning);

    clearEndedRun();
    lbl_badcnt2->setText(QString());
}
