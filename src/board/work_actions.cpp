// The work-order board: start, opening and cancelling of work on the selected list row.
#include "board/frm_S_jakupjisi_list.h"

#include "board/bom_check.h"
#include "board/work_statements.h"
#include "core/clock.h"
#include "core/db/database.h"
#include "dialogs/frm_MSG_001.h"
#include "dialogs/frmKey2_EngNum_login.h"
#include "grid/clsSpread.h"
#include "platform/messagebox.h"
#include "run/run_handover.h"

#include <QLabel>
#include <QPushButton>
#include <cmath>

QString frm_S_jakupjisi_list::rowText(const QString& colID) const {
    const int row = clsSS->ActiveRow();
    if (clsSS->MaxRows() == 0 || row < 1) return {};
    return clsSS->TextWithColID(colID, row).toString();
}

double frm_S_jakupjisi_list::rowValue(const QString& colID) const {
    const int row = clsSS->ActiveRow();
    if (clsSS->MaxRows() == 0 || row < 1) return 0;
    return clsSS->ValueWithColID(colID, row).toDouble();
}

bool frm_S_jakupjisi_list::listedOrderChosen() {
    // A list without orders is each action's own case; a listed order left unchosen would let
    // an action fall on whatever row the list happens to hold.
    if (clsSS->MaxRows() > 0 && clsSS->ActiveRow() < 1) {
        frm_MSG_001::showMessage(QStringLiteral("작업지시를 먼저 선택하십시오."));
        return false;
    }
    return true;
}

bool frm_S_jakupjisi_list::passwordStep() {
    const QString worker = rowText(QStringLiteral("작업자코드"));
    // An order that names no worker needs no password.
    const bool passed = worker.isEmpty() || frmKey2_EngNum_login::verify(worker);
    if (!passed) frm_MSG_001::showMessage(QStringLiteral("비밀번호가 틀립니다."));
    return passed;
}

namespace {

const QString kNotStarted = QStringLiteral("미완료");
const QString kRunning = QStringLiteral("진행중");
const QString kCompleted = QStringLiteral("완료");

// What became of an order whose start or cancel the database refused.
enum class OrderNow {
    Unread,     // the order could not be read (the failure has been reported)
    Gone,       // cancelled by another terminal
    Running,    // end_yn "2"
    Completed,  // end_yn "3"
    Other,      // any other status, none included
};

OrderNow orderNow(const QString& prodNo, const QString& seq) {
    const QVariantList row = gfGET_ROW(work::orderStatusStatement(prodNo, seq), frm_S_jakupjisi_list::kLocation);
    if (row.size() < 2) return OrderNow::Unread;
    if (row.at(0).toInt() == 0) return OrderNow::Gone;
    const QString status = row.at(1).toString();
    if (status == QLatin1String("2")) return OrderNow::Running;
    if (status == QLatin1String("3")) return OrderNow::Completed;
    return OrderNow::Other;
}

const QString kCancelledElsewhere = QStringLiteral("다른 곳에서 취소된 작업지시입니다.");

}  // namespace

RunHandover frm_S_jakupjisi_list::runOfRow(const QString& runKey) const {
    return {.prodNo = rowText(QStringLiteral("작업지시번호")),
            .seq = rowText(QStringLiteral("지시순번")),
            .machineCode = rowText(QStringLiteral("설비코드")),
            .processCode = rowText(QStringLiteral("공정코드")),
            .endYn = rowText(QStringLiteral("완료여부")),
            .moldNo = rowText(QStringLiteral("금형번호")),
            .runKey = runKey};
}

void frm_S_jakupjisi_list::btnStart_Click() {
    if (!passwordStep()) return;
    if (selectedProcessButton() < 0) {
        frm_MSG_001::showMessage(QStringLiteral("공정을 먼저 선택하십시오."));
        return;
    }
    if (clsSS->MaxRows() == 0) {
        frm_MSG_001::showMessage(QStringLiteral("작업지시가 없습니다."));
        return;
    }
    if (!listedOrderChosen()) return;
    // Any status but running or completed starts, none included.
    const QString status = rowText(QStringLiteral("완료여부"));
    if (status == kRunning) {
        frm_MSG_001::showMessage(QStringLiteral("이미 진행중인 작업입니다."));
        return;
    }
    if (status == kCompleted) {
        frm_MSG_001::showMessage(QStringLiteral("이미 완료된 작업입니다."));
        return;
    }
    if (selectedMachineButton() < 0) {
        frm_MSG_001::showMessage(QStringLiteral("설비를 선택해주십시오."));
        return;
    }

    const QDateTime now = Clock::now();
    work::RunStart run;
    run.machineCode = rowText(QStringLiteral("설비코드"));
    run.prodNo = rowText(QStringLiteral("작업지시번호"));
    run.seq = rowText(QStringLiteral("지시순번"));
    run.processCode = rowText(QStringLiteral("공정코드"));
    run.productCode = rowText(QStringLiteral("제품코드"));
    run.orderQty = std::llround(rowValue(QStringLiteral("작업지시수량")));
    run.orderDate = rowText(QStringLiteral("지시일자"));
    run.worker = rowText(QStringLiteral("작업자코드"));
    run.headcount = qint16(qRound(rowValue(QStringLiteral("작업인원"))));
    run.startDate = now.date().toString(QStringLiteral("yyyy-MM-dd"));
    run.startTime = now.time().toString(QStringLiteral("HH:mm"));
    run.auditDate = run.startDate;
    run.auditTime = now.time().toString(QStringLiteral("HHmmss"));

    // Counts and times typed for the run on the run screen are not dropped unasked.
    if (!runhandover::mayTake(runOfRow({}))) return;

    if (!bomStructureComplete(run.productCode, kLocation)) {
        msgbox::show(QStringLiteral("해당 제품의 BOM 구조가 등록되있지않습니다. 설정바랍니다."), msgbox::Buttons::Ok,
                     msgbox::Icon::Critical, QStringLiteral("오류"));
    }

    const Batch batch = work::startBatch(run);
    QString runNumber;
    if (batch.isEmpty() || !gfEXECUTE_BATCH_COUNT(batch, kLocation, 1, &runNumber)) {
        // The database decides: an order that another terminal started, completed or cancelled
        // since the list was read is refused with what became of it.
        switch (orderNow(run.prodNo, run.seq)) {
        case OrderNow::Running:
            frm_MSG_001::showMessage(QStringLiteral("이미 진행중인 작업입니다."));
            break;
        case OrderNow::Completed:
            frm_MSG_001::showMessage(QStringLiteral("이미 완료된 작업입니다."));
            break;
        case OrderNow::Gone:
            frm_MSG_001::showMessage(kCancelledElsewhere);
            break;
        case OrderNow::Unread:
        case OrderNow::Other:
            msgbox::show(QStringLiteral("저장실패"), msgbox::Buttons::Ok, msgbox::Icon::Critical, QStringLiteral("오류"));
            break;
        }
        return;
    }

    runhandover::take(runOfRow(runNumber + QStringLiteral("001")));
}

void frm_S_jakupjisi_list::btnDayReport_Click() {
    if (!passwordStep()) return;
    const QString status = rowText(QStringLiteral("완료여부"));
    if (status == kNotStarted) {
        frm_MSG_001::showMessage(QStringLiteral("미완료인 품번은 작업시작을 눌러주세요."));
        return;
    }
    if (status == kCompleted) {
        frm_MSG_001::showMessage(QStringLiteral("완료된 품번입니다."));
        return;
    }
    if (!listedOrderChosen()) return;
    // An order without a run opens no run, and an empty list shows the run screen without one:
    // the key of whatever run the screen showed before must not stay, or the screen would load
    // another order's run.
    const QString runKey =
        clsSS->MaxRows() == 0
            ? QString()
            : gfGET_VALUE(work::runKeyStatement(rowText(QStringLiteral("지시순번"))), kLocation).toString();
    const RunHandover run = runOfRow(runKey);
    if (!runhandover::mayTake(run)) return;
    runhandover::take(run);
}

void frm_S_jakupjisi_list::btnCancel_Click() {
    if (!listedOrderChosen()) return;
    if (rowText(QStringLiteral("완료여부")) != kNotStarted) {
        frm_MSG_001::showMessage(QStringLiteral("이미 진행,완료 된 품번입니다."));
        return;
    }
    const QString prodNo = rowText(QStringLiteral("작업지시번호"));
    const QString seq = rowText(QStringLiteral("지시순번"));
    if (!gfEXECUTE_BATCH_COUNT(work::cancelBatch(prodNo, seq), kLocation, 1)) {
        // Nothing deleted. An order started or completed by another terminal since the list was
        // read is refused as the list would have refused it; one already gone, or whose state
        // cannot be read, fails.
        const OrderNow now = orderNow(prodNo, seq);
        frm_MSG_001::showMessage(now == OrderNow::Running || now == OrderNow::Completed
                                     ? QStringLiteral("이미 진행,완료 된 품번입니다.")
                                     : QStringLiteral("취소 실패"));
        return;
    }
    frm_MSG_001::showMessage(QStringLiteral("작업취소가 완료되었습니다."));
    btnFind_Click();
}
