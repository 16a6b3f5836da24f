// Run screens: what both do to save an end and after it, and the ticket print on the terminal's
// printer; the run screen's end of run, process-move ticket, stock movements and run results.
#include "core/apppath.h"
#include "core/clock.h"
#include "core/settings.h"
#include "dialogs/frm_MSG_001.h"
#include "grid/clsSpread.h"
#include "platform/forms.h"
#include "platform/messagebox.h"
#include "platform/navigator.h"
#include "platform/pointer.h"
#include "run/end_captions.h"
#include "run/frm_MSG_GongJung_JunPyo.h"
#include "run/frm_S_dayReport.h"
#include "run/input_rows.h"
#include "run/logic/end_of_run.h"
#include "run/logic/mold_check.h"
#include "run/logic/run_context.h"
#include "run/logic/run_counters.h"
#include "run/logic/run_guard.h"
#include "run/logic/run_lot_number.h"
#include "run/logic/stock_move.h"
#include "run/process_move_ticket.h"
#include "run/run_guard_tell.h"

#include <QLabel>
#include <QTimer>

#include <optional>

namespace {

const QString kDateFormat = QStringLiteral("yyyy-MM-dd");
const QString kSaveFailed = QStringLiteral("저장 실패");

// An input row whose quantity is no number: the end stops before anything is executed.
struct UnreadableInput {
    QString what;
};

// The copies the operator asked for; nothing when the good quantity is 0 (the box says so) or
// the ticket dialog was cancelled.
std::optional<int> askTicket(frm_S_dayReport& f) {
    const std::optional<double> good = runcount::toNumber(f.lblOk_Cnt->text());
    if (!good || *good == 0) {
        msgbox::show(QStringLiteral("양품수량을 먼저 입력하십시오."), msgbox::Buttons::Ok, msgbox::Icon::Critical,
                     QStringLiteral("입력순서 오류"));
        return std::nullopt;
    }
    return frm_MSG_GongJung_JunPyo::ask(f);
}

// Prints the tickets of the run's output lot; says what failed when it cannot.
bool printTicket(const frm_S_dayReport& f, int copies, const QDate& day) {
    const ticket::Fields fields = runcontext::ticketFields(f.run(), day);
    return ticket::printOnTerminal(ticket::cells(fields),
                                   ticket::barcodeText(fields.lot, fields.productCode, fields.goodQuantity), copies);
}

}  // namespace

bool ticket::printOnTerminal(const QList<Cell>& cells, const QString& symbolText, int copies) {
    QString error;
    QString symbolLeftOut;
    pointer::hourglass();
    const bool printed =
        print(cells, symbolText, copies, AppPath::file(kTemplate), gPlatform.ticketPrinter, &error, &symbolLeftOut);
    pointer::normal();
    if (!printed) frm_MSG_001::showMessage(QStringLiteral("공정이동표 출력 실패\n") + error);
    // Printed, but with no symbol to scan: the operator must know before the ticket travels.
    else if (!symbolLeftOut.isEmpty())
        frm_MSG_001::showMessage(QStringLiteral("바코드로 나타낼 수 없는 문자가 있어 바코드 없이 출력했습니다.\n") +
                                 symbolLeftOut);
    return printed;
}

void RunScreen::tellSaveFailure(const QString& what) {
    frm_MSG_001::showMessage(kSaveFailed + QLatin1Char('\n') + what);
}

bool RunScreen::saveEnd(const Batch& batch, const QString& workOrderKey, const QString& runKey) {
    const runguard::Outcome outcome = runguard::saveOrTell(batch, {workOrderKey, runKey}, kLocation);
    if (outcome == runguard::Outcome::Failed) frm_MSG_001::showMessage(kSaveFailed);
    return outcome == runguard::Outcome::Saved;
}

void RunScreen::clearEndedRun() {
    // Each label through its own type, so that the count labels report their new captions.
    const auto caption = [](const QString& text, auto*... labels) { (labels->setText(text), ...); };
    caption(QString(), lblJakupdate, lbl_juya, lblEmployee_name, lblEdTime, lblJakupsu, lbl_jakupjisi_num,
            lblOp_seq_sub, lblWC_code, lblWC_name, lblProduct_code, lblPumbun, lblProduct_name, lblCar_name,
            lblStandard);
    caption(QStringLiteral("0"), lblJisi_Cnt, lblBad_Cnt, lblOk_Cnt);
    caption(QString(), lblStDate, lblStTime, lblMin, lblProgress, lblemployee_no, lblseq, lblJakup_Cnt,
            lblequipment_code, lblProduct_type_code, lblProduct_Gubun, lblLotno, lblCar_code);
    clsSS->SetMaxRows(0);
}

void RunScreen::returnToBoard() {
    navigation::open(navigation::Screen::Board);
    Forms::unload(this);
}

void RunScreen::closeEndedRun() {
    clearEndedRun();
    lbl_okcnt2->setText(QStringLiteral("0"));
    lbl_badcnt2->setText(QStringLiteral("0"));
    Timer2->stop();
    returnToBoard();
}

void frm_S_dayReport::btnGongJung_Click() {
    const std::optional<int> copies = askTicket(*this);
    if (copies) printTicket(*this, *copies, Clock::today());
}

void frm_S_dayReport::btnEnd_Click() {
    if (lblJakupdate->text().isEmpty() && lbl_juya->text().isEmpty() && lblOp_seq_sub->text().isEmpty() &&
        lblProduct_name->text().isEmpty())
        return;
    if (lblEnd_Yn->text() == QStringLiteral("완료")) {
        frm_MSG_001::showMessage(QStringLiteral("이미 완료된 작업입니다."));
        return;
    }
    const std::optional<double> production = runcount::toNumber(lblJakup_Cnt->text());
    if (!production || *production == 0) {
        frm_MSG_001::showMessage(QStringLiteral("생산수량이 0입니다."));
        return;
    }
    // Times that cannot be booked stop the end before a ticket prints for it.
    if (const std::optional<QString> refusal = endrun::timesRefusal(
            endrun::captionsOf(*this, lblMold_No->text(), lblDate->text(), lblEdTime->text()), Clock::now().time())) {
        tellSaveFailure(*refusal);
        return;
    }
    if (!lblMold_No->text().isEmpty() && moldInspectionDue(lblMold_chk->text(), lblMold_cnt->text()))
        frm_MSG_001::showMessage(QStringLiteral("금형점검이 필요합니다.\n 금형타수를 확인하세요."));
    if (!lsBomChk(lblProduct_code->text()))
        msgbox::show(QStringLiteral("해당 제품의 BOM구조가 잘못 됐습니다.\n품번 : ") + lblPumbun->text() +
                         QStringLiteral(" BOM구조 이상을 관리자에게 전달바랍니다."),
                     msgbox::Buttons::Ok, msgbox::Icon::Critical, QStringLiteral("경고창"));

    // A ticketed run's end date is fixed when the ticket prints, so that the ticket's lot, the
    // booked RunLot and the movements' date are one and the same.
    QDate endDay;
    if (endrun::ticketRequired(lblProduct_Gubun->text(), lblProcess_code->text())) {
        frm_MSG_001::showMessage(QStringLiteral("공정이동표를 출력합니다."));
        const std::optional<int> copies = askTicket(*this);
        if (!copies) return;
        endDay = endrun::endDate(lblDate->text());
        if (!endDay.isValid()) {
            tellSaveFailure(QStringLiteral("종료일자를 읽을 수 없습니다: \"%1\"").arg(lblDate->text()));
            return;
        }
        if (!printTicket(*this, *copies, endDay)) return;
    }

    // The values as the screen shows them now, after every message and the ticket.
    const endrun::Captions captions = endrun::captionsOf(
        *this, lblMold_No->text(), endDay.isValid() ? endDay.toString(kDateFormat) : lblDate->text(), lblEdTime->text());
    QString failure;
    const std::optional<endrun::Values> v = endrun::read(captions, Clock::now().time(), &failure);
    if (!v) {
        tellSaveFailure(failure);
        return;
    }
    const QString endDate = v->endDate.toString(kDateFormat);

    // The guard first, as every write for a run: a run closed elsewhere stops before any booking.
    Batch batch = runguard::forRun({v->workOrderKey, v->runKey});
    try {
        if (v->processCode != QLatin1String("028"))
            lsStockMove(v->productCode, v->runKey, double(v->goodSinceLoad), v->processCode, lsEquipmentCode, endDate,
                        v->productType, batch);
    } catch (const UnreadableInput& unreadable) {
        tellSaveFailure(unreadable.what);
        return;
    }
    lsSaveRunResult(v->workOrderKey, v->runKey, v->productCode, v->good, v->defects, endDate, v->endTime,
                    QString::number(v->minutes), v->headcount, v->worker, QStringLiteral("3"), v->workOrderDate,
                    v->startTime, v->moldNo, batch);

    if (!saveEnd(batch, v->workOrderKey, v->runKey)) return;

    frm_MSG_001::showMessage(QStringLiteral("저장이 완료되었습니다."));
    closeEndedRun();
}

void frm_S_dayReport::lsStockMove(const QString& productCode, const QString& runKey, double goodSinceLoad,
                                  const QString& processCode, const QString& equipmentCode, const QString& endDate,
                                  const QString& productType, Batch& batch) {
    const QString code = runlot::processCode(processCode);
    const QString lot = runlot::number(endrun::endDate(endDate), processCode);
    lblLotno->setText(lot);

    QString unreadable;
    // Every row is issued from the process ledger, the output's.
    const auto inputs = endrun::gridInputs(*clsSS, [](const QString&) { return QString(); }, &unreadable);
    if (!inputs) throw UnreadableInput{unreadable};
    batch << stockmove::statements({productCode, runKey, qRound64(goodSinceLoad), code, equipmentCode, endDate,
                                    productType, lot, gsUserID, Clock::now()},
                                   *inputs);
}

void frm_S_dayReport::lsSaveRunResult(const QString& workOrderKey, const QString& runKey,
                                      const QString& productCode, qint32 good, qint32 defects,
                                      const QString& endDate, const QString& endTime, const QString& minutes,
                                      qint16 headcount, const QString& worker, const QString& endYn,
                                      const QString& workOrderDate, const QString& startTime,
                                      const QString& moldNo, Batch& batch) {
    batch << endrun::resultStatements({workOrderKey, runKey, productCode, good, defects, endDate, endTime, minutes,
                                       headcount, worker, endYn, workOrderDate, startTime, moldNo, Clock::now(),
                                       gsUserID});
}
