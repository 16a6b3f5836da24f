/*
 * Lists the lots of one component with stock, and writes the chosen or scanned lot with its stock
 * into the active row of the run grid it was handed. lsProductCode sets the component and fills
 * the list. A save checks, in order, that the list has rows, that a list row and a run-grid row
 * are chosen, and first-in-first-out. A scan checks its form, its product and the lot's stock.
 * Every refusal shows a message and writes nothing. Any successful write closes the picker.
 */
#include "altrun/frm_S_lot_select.h"

#include "core/clock.h"
#include "core/db/database.h"
#include "dialogs/fill_color.h"
#include "dialogs/look.h"
#include "dialogs/screen_widgets.h"
#include "grid/clsSpread.h"
#include "platform/forms.h"
#include "platform/messagebox.h"
#include "run/logic/older_lots.h"

#include <QLabel>
#include <QLineEdit>

// Made without a target, the picker serves the run screen's own grid.
frm_S_lot_select::frm_S_lot_select() : frm_S_lot_select(lotpick::ofRunScreen()) {}

frm_S_lot_select::frm_S_lot_select(const lotpick::Target& target)
    : LotPickerBase(target, kLocation, QStringLiteral("txtBarcode"), QRect(2880, 120, 8550, 900)), txtBarcode(scanBox_) {
    Label3 = new QLabel(QStringLiteral("바코드 스캔"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(look::twips(QRect(120, 120, 2700, 900)));
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setFont(look::gulim(18));
    setFillColor(Label3, 0x8000);
    Label3->setStyleSheet(QStringLiteral("color: yellow;"));

    lblProduct_code = screenwidgets::label<QLabel>(this, "lblProduct_code");
    lbl_lot_no = screenwidgets::label<QLabel>(this, "lbl_lot_no");
    lblSProduct_code = screenwidgets::label<QLabel>(this, "lblSProduct_code");
    lblOp_seq_sub = screenwidgets::label<QLabel>(this, "lblOp_seq_sub");
    lblSProduct_code->setText(target_.run.productCode);
    lblOp_seq_sub->setText(target_.run.runKey);

    lsGridInit(16, {{kListLot, 30, false, false},
                    {kListStock, 15, true, false},
                    {QStringLiteral("제품코드"), 15, false, true},
                    {QStringLiteral("LOT구분1"), 15, false, true},
                    {QStringLiteral("LOT구분2"), 15, false, true}});
}

// The run key and machine are accepted only to keep the call's shape. The list is rebuilt at once
// for the new component.
void frm_S_lot_select::lsProductCode(const QString& productCode, const QString& lotNo, const QString& runKey,
                                     const QString& equipmentCode) {
    Q_UNUSED(runKey);
    Q_UNUSED(equipmentCode);
    component_ = productCode;
    lblProduct_code->setText(productCode);
    lbl_lot_no->setText(lotNo);
    lsQuery();
}

void frm_S_lot_select::lsQuery() {
    // Stock is counted as of today, and the query is built for the connection's SQL dialect.
    gnSpreadRows = clsSS->SetbindRS(olderlots::lotList(component_, Clock::today(), gCon->dialect()), kLocation);
}

void frm_S_lot_select::cmdSave_Click() {
    if (clsSS->MaxRows() < 1) {
        refuse(QStringLiteral("투입할 수 있는 LOT가 없습니다."));
        return;
    }
    const int listRow = clsSS->ActiveRow();
    if (listRow < 1) {
        refuse(QStringLiteral("LOT를 선택하세요."));
        return;
    }
    // The run grid's row is checked only after a list row is chosen. If it is missing, runRow has
    // already told the operator.
    const int row = runRow();
    if (row < 1) return;

    const QString lotNo = clsSS->TextWithColID(kListLot, listRow).toString();
    const olderlots::FifoCheck fifo =
        olderlots::checkFirstInFirstOut(component_, lotNo, target_.run.workOrderDate, kLocation);
    // Unknown means the lot could not be found for this component, so nothing is written.
    if (fifo.result == olderlots::Fifo::Unknown) {
        refuse(QStringLiteral("해당 LOT 가 없습니다.") + kCheckAgain);
        return;
    }
    // An older lot that still has stock only warns. Any answer but Yes abandons the save, and the
    // run row keeps its old lot.
    if (fifo.result == olderlots::Fifo::OlderWaiting &&
        msgbox::show(QStringLiteral("LOT NO (%1) 가 먼저 투입 되어야 합니다.\n무시하고 투입 하시겠습니까?").arg(fifo.olderLot),
                     msgbox::Buttons::YesNo, msgbox::Icon::Critical,
                     QStringLiteral("입력오류")) != msgbox::Answer::Yes)
        return;
    writeLot(row, lotNo, clsSS->ValueWithColID(kListStock, listRow).toDouble());
}

void frm_S_lot_select::txtBarcode_KeyPress(int keyAscii) {
    // Keys other than Enter let the scanner keep typing without any check.
    if (keyAscii != kEnter) return;
    if (clsSS->MaxRows() < 1) {
        refuse(QStringLiteral("투입할 수 있는 LOT가 없습니다."), true);
        return;
    }
    const olderlots::ScanReading reading = olderlots::read(txtBarcode->text());
    switch (reading.fault) {
    case olderlots::ScanFault::Empty:
        refuse(QStringLiteral("바코드를 입력하세요."), true);
        return;
    case olderlots::ScanFault::NoSlash:
        refuse(QStringLiteral("LOT 바코드가 아닙니다.") + kCheckAgain, true);
        return;
    case olderlots::ScanFault::None:
        break;
    }
    const olderlots::Label& label = reading.label;
    // A label for another product is refused before the database is asked, and the box is cleared
    // for the next scan.
    if (label.product != component_) {
        refuse(QStringLiteral("해당제품의 LOT가 아닙니다.."), true);
        return;
    }

    // The written stock is column 0 less column 3 of the found row. For example, 100 and 30 give
    // 70.
    const QVariantList found = gfGET_ROW(olderlots::scannedLot(label.product, label.lot, Clock::today()), kLocation);
    switch (olderlots::scanStock(found)) {
    case olderlots::ScanStock::Unknown:
        refuse(QStringLiteral("해당 LOT 가 없습니다.") + kCheckAgain, true);
        return;
    case olderlots::ScanStock::UsedUp:
        refuse(QStringLiteral("해당 LOT의 재고가 없습니다.") + kCheckAgain, true);
        return;
    case olderlots::ScanStock::InStock:
        break;
    }
    const int row = runRow();
    if (row < 1) return;
    // The lot as the store spells it, with its stock: the row must not keep the stock of the
    // lot it held before.
    writeLot(row, found.at(2).toString(), found.at(0).toDouble() - found.at(3).toDouble());
}

void frm_S_lot_select::refuse(const QString& message, bool clearBox) {
    msgbox::show(message, msgbox::Buttons::Ok, msgbox::Icon::Critical, QStringLiteral("오류"));
    if (!clearBox) return;
    txtBarcode->clear();
    txtBarcode->setFocus();
}

int frm_S_lot_select::runRow() {
    // When the run grid is empty, its active row is ignored and 0 is returned, so nothing is
    // written to a row that isn't there.
    const int row = target_.grid->MaxRows() > 0 ? target_.grid->ActiveRow() : 0;
    if (row < 1) refuse(QStringLiteral("LOT를 넣을 투입 행을 먼저 선택하세요."));
    return row;
}

void frm_S_lot_select::writeLot(int row, const QString& lotNo, double stock) {
    // The picker unloads itself only after a successful write, so a refused save or scan leaves it
    // open for another try.
    putLot(row, lotNo, stock);
    Forms::unload(this);
}
