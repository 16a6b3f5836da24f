// Multi-machine run screen: the end of run. The run's good output always goes into work in
// process; each input row is issued from the ledger of its own type; the work order takes the
// run's counts, its ordered quantity included. One batch, as the run screen's end.
#include "altrun/frm_S_dayReport_QRM.h"

#include "core/clock.h"
#include "dialogs/frm_MSG_001.h"
#include "dialogs/screen_widgets.h"
#include "run/logic/end_of_run.h"
#include "run/logic/stock_move.h"

#include <QPushButton>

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
    const QDateTime pressed = Clock::now();
    if (runcontext::isBlank(run_)) return;
    if (run_.good.value_or(0) == 0) {
        frm_MSG_001::showMessage(QStringLiteral("양품수량이 0입니다."));
        return;
    }

    // The end is dated and timed by the clock when it was pressed, whatever end time is set, and
    // its minutes are counted up to that moment; no mold shots here.
    QString failure;
    const std::optional<endrun::Values> v =
        endrun::read(run_, endrun::momentAt(run_, pressed, QString(), false), &failure);
    if (!v) {
        tellSaveFailure(failure);
        return;
    }

    bookEnd(*v, {true, lsEquipmentCode, [](const QString&) { return stockmove::kWorkInProcess; },
                 stockmove::typeLedger, true});
}
