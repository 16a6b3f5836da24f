// Multi-machine run screen: the end of run. The run's good output always goes into work in
// process; each input row is issued from the ledger of its own type; the work order takes the
// run's counts, its ordered quantity included. One batch, as the run screen's end.
#include "altrun/frm_S_dayReport_QRM.h"

#include "core/clock.h"
#include "core/settings.h"
#include "dialogs/frm_MSG_001.h"
#include "dialogs/screen_widgets.h"
#include "run/end_captions.h"
#include "run/input_rows.h"
#include "run/logic/end_of_run.h"
#include "run/logic/run_counters.h"
#include "run/logic/run_guard.h"
#include "run/logic/run_lot_number.h"
#include "run/logic/stock_move.h"

#include <QLabel>
#include <QPushButton>

namespace {
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");
}  // namespace

void frm_S_dayReport_QRM::buildEndAndTicketControls() {
    btnGongJung_Last = screenwidgets::button(this, "btnGongJung_Last", QStringLiteral("공정이동표 출력(잔여)"));
    cmdRowCopy = screenwidgets::button(this, "cmdRowCopy", QStringLiteral("LOT 추가"));
    CmdCancel = screenwidgets::button(this, "CmdCancel", QStringLiteral("추가 취소"));
    cmdRowCopy->setVisible(false);
    CmdCancel->setVisible(false);

    const auto onClick = [this](QPushButton* button, void (frm_S_dayReport_QRM::*handler)()) {
        connect(button, &QPushButton::clicked, this, handler);
    };
    onClick(btnEnd, &frm_S_dayReport_QRM::btnEnd_Click);
    onClick(btnGongJung, &frm_S_dayReport_QRM::btnGongJung_Click);
    onClick(btnGongJung_Last, &frm_S_dayReport_QRM::btnGongJung_Last_Click);
    onClick(cmdRowCopy, &frm_S_dayReport_QRM::cmdRowCopy_Click);
    onClick(CmdCancel, &frm_S_dayReport_QRM::CmdCancel_Click);
}

void frm_S_dayReport_QRM::btnEnd_Click() {
    if (lblJakupdate->text().isEmpty() && lbl_juya->text().isEmpty() && lblOp_seq_sub->text().isEmpty() &&
        lblProduct_name->text().isEmpty())
        return;
    const std::optional<double> good = runcount::toNumber(lblOk_Cnt->text());
    if (!good || *good == 0) {
        frm_MSG_001::showMessage(QStringLiteral("양품수량이 0입니다."));
        return;
    }

    // The end is dated and timed by the terminal's clock now.
    const QDateTime now = Clock::now();
    // No mold shots here; the end time is now's.
    const endrun::Captions captions =
        endrun::captionsOf(*this, QString(), now.date().toString(kDateFormat), QString());
    QString failure;
    const std::optional<endrun::Values> v = endrun::read(captions, now.time(), &failure);
    if (!v) {
        tellSaveFailure(failure);
        return;
    }
    const QString endDate = v->endDate.toString(kDateFormat);

    // The guard first, as every write for a run: a run closed elsewhere stops before any booking.
    Batch batch = runguard::forRun({v->workOrderKey, v->runKey});
    if (!lsStockMove(v->productCode, v->runKey, double(v->goodSinceLoad), v->processCode, lsEquipmentCode, endDate,
                     v->productType, batch, &failure)) {
        tellSaveFailure(failure);
        return;
    }
    lsSaveRunResult(v->workOrderKey, v->runKey, v->good, v->defects, endDate, v->endTime, QString::number(v->minutes),
                    v->headcount, v->worker, QStringLiteral("3"), v->workOrderDate, v->startTime, batch);
    if (!saveEnd(batch, v->workOrderKey, v->runKey)) return;

    frm_MSG_001::showMessage(QStringLiteral("저장이 완료되었습니다."));
    closeEndedRun();
}

bool frm_S_dayReport_QRM::lsStockMove(const QString& productCode, const QString& runKey, double goodSinceLoad,
                                      const QString& processCode, const QString& equipmentCode,
                                      const QString& endDate, const QString& productType, Batch& batch,
                                      QString* failure) {
    const QString code = runlot::processCode(processCode);
    const QString lot = runlot::number(endrun::endDate(endDate), processCode);
    lblLotno->setText(lot);

    const auto inputs = endrun::gridInputs(*clsSS, stockmove::typeLedger, failure);
    if (!inputs) return false;
    batch << stockmove::statements({productCode, runKey, qRound64(goodSinceLoad), code, equipmentCode, endDate,
                                    productType, lot, gsUserID, Clock::now()},
                                   stockmove::kWorkInProcess, *inputs);
    return true;
}

void frm_S_dayReport_QRM::lsSaveRunResult(const QString& workOrderKey, const QString& runKey, qint32 good,
                                          qint32 defects, const QString& endDate, const QString& endTime,
                                          const QString& minutes, qint16 headcount, const QString& worker,
                                          const QString& endYn, const QString& workOrderDate,
                                          const QString& startTime, Batch& batch) {
    // No mold shots here, so the result needs no product.
    endrun::Result result{workOrderKey, runKey, QString(), good, defects, endDate, endTime, minutes,
                          headcount, worker, endYn, workOrderDate, startTime, QString(), Clock::now(), gsUserID};
    result.ordersAsMade = true;
    batch << endrun::resultStatements(result);
}
