// Run screens: the clock, the counting rule, the work order's totals polling, the good-count
// and headcount entries, and good counts not saved yet.
#include "run/run_screen.h"

#include "core/clock.h"
#include "core/db/database.h"
#include "dialogs/entry_refusal.h"
#include "dialogs/frmKey2.h"
#include "dialogs/frm_MSG_001.h"
#include "dialogs/frm_MSG_004.h"
#include "platform/forms.h"
#include "platform/messagebox.h"
#include "run/logic/entered_number.h"
#include "run/logic/run_counters.h"
#include "run/logic/run_guard.h"
#include "run/logic/run_statements.h"
#include "run/run_guard_tell.h"

#include <QCloseEvent>
#include <QTimer>

namespace {

// Clears a flag when the scope ends, also on an early return.
class FlagGuard {
public:
    explicit FlagGuard(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagGuard() { flag_ = false; }
    FlagGuard(const FlagGuard&) = delete;
    FlagGuard& operator=(const FlagGuard&) = delete;

private:
    bool& flag_;
};

}  // namespace

void RunScreen::Timer1_Timer() {
    const QDateTime now = Clock::now();
    lblTime->setText(now.toString(QStringLiteral("HH:mm:ss")));
    editRun([&](RunContext& r) { runcontext::tick(r, Timer2->isActive(), now, differences_.endTimeDay); });
}

void RunScreen::onPollTick() {
    // After a failed poll the database functions have tried to reconnect; while the connection
    // is still lost, a tick would only repeat their reports every five seconds. Polling resumes
    // once anything has connected again, or when a poll is asked for directly.
    if (pollFailed_ && !gCon->isOpen()) return;
    Timer2_Timer();
}

void RunScreen::Timer2_Timer() {
    const QString workOrder = run_.orderNumber;
    if (workOrder.isEmpty()) return;
    // The failure reports of a poll are modal and the timer keeps running meanwhile: one poll
    // at a time.
    if (pollBusy_) return;
    const FlagGuard busy(pollBusy_);

    if (gfOPEN_RS(runstatements::orderTotals(workOrder), false, kLocation)) {
        const std::optional<qint32> good = runcount::toCount(gRs[QStringLiteral("qty")].toString());
        const std::optional<qint32> defects = runcount::toCount(gRs[QStringLiteral("bad_qty")].toString());
        gRs.close();
        editRun([&good, &defects](RunContext& r) {
            if (good) r.orderGood = *good;
            if (defects) r.orderDefects = *defects;
        });
        pollFailed_ = false;
        return;
    }
    if (gRs.isOpen()) gRs.close();
    // The totals keep their last values. One message per outage, where the screen tells it:
    // the next one only after a poll has succeeded again.
    const bool told = pollFailed_;
    pollFailed_ = true;
    if (told || !differences_.tellPollFailure) return;
    msgbox::show(QStringLiteral("재연결됐습니다. 다시 시도해주세요"), msgbox::Buttons::Ok);
}

bool RunScreen::mayDropUnbookedEntries() {
    const QString entries = runcontext::unbookedEntries(run_);
    if (entries.isEmpty()) return true;
    // Not the inspection's question: its answer is not handed to the self-inspection screen.
    return frm_MSG_004::ask(QStringLiteral("입력한 %1을 버리시겠습니까?").arg(entries), frm_MSG_004::Handover::None) ==
           QStringLiteral("Exit");
}

void RunScreen::closeEvent(QCloseEvent* event) {
    if (!mayDropUnbookedEntries()) {
        event->ignore();
        return;
    }
    event->accept();
    Forms::unload(this);
}

void RunScreen::lblOk_Cnt_Click() {
    if (!runcontext::hasRun(run_)) return;

    const QString typed = frmKey2::ask();
    Timer2_Timer();
    setPolling(true);
    if (typed.isEmpty()) return;
    QString refusal;
    const std::optional<qint64> good =
        entered::wholeNumber(typed, {0, runcount::largestBeside(run_.defects)}, &refusal);
    if (!good) return entered::showRefusal(refusal);

    editRun([&typed, &good](RunContext& r) {
        runcontext::typeGood(r, typed, *good);
        runcontext::countProduction(r);
    });
    lsBottomQuery();
    lsTuip_Sum();
    // A typed good count is the operator's: the clock now derives production from it.
    setConnected(false);
}

void RunScreen::lblJakupsu_Click() {
    if (!runcontext::hasRun(run_)) return;

    const QString typed = frmKey2::ask();
    if (typed.isEmpty()) return;
    QString refusal;
    const std::optional<qint64> headcount = entered::wholeNumber(typed, entered::kHeadcount, &refusal);
    if (!headcount) return entered::showRefusal(refusal);
    editRun([&typed, &headcount](RunContext& r) { runcontext::typeHeadcount(r, typed, *headcount); });

    const runguard::Run run = runcontext::held(run_);
    if (runguard::saveOrTell(runstatements::headcount(run, *headcount), run, kLocation) == runguard::Outcome::Failed)
        frm_MSG_001::showMessage(QStringLiteral("저장 실패"));
}
