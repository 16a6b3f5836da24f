#include "run/frm_S_Lot_Select_QRM.h"

#include "core/clock.h"
#include "core/db/database.h"
#include "dialogs/fill_color.h"
#include "dialogs/frm_MSG_001.h"
#include "dialogs/look.h"
#include "grid/clsSpread.h"
#include "platform/forms.h"
#include "run/component_grid.h"
#include "run/logic/bom_rules.h"
#include "run/logic/lot_scan.h"
#include "run/logic/lot_source.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frm_S_Lot_Select_QRM::frm_S_Lot_Select_QRM() : frm_S_Lot_Select_QRM(lotpick::ofRunScreen()) {}

frm_S_Lot_Select_QRM::frm_S_Lot_Select_QRM(const lotpick::Target& target)
    : LotPickerBase(target, kLocation, QStringLiteral("txtBar_Code"), QRect(2880, 120, 6000, 900)), txtBar_Code(scanBox_) {
    Label28 = new QLabel(this);
    Label28->setObjectName(QStringLiteral("Label28"));
    Label28->setGeometry(look::twips(QRect(120, 120, 2700, 900)));
    setFillColor(Label28, 0x800000);
    Label4 = new QLabel(QStringLiteral("바코드 입력"), Label28);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setGeometry(Label28->rect());
    Label4->setAlignment(Qt::AlignCenter);
    Label4->setFont(look::gulim(18));
    Label4->setStyleSheet(QStringLiteral("color: yellow;"));

    btn_Query = look::button(this, QStringLiteral("btn_Query"), QStringLiteral("전체조회"), QRect(9000, 120, 2430, 900),
                             look::faces::confirm());
    setTabOrder(txtBar_Code, btn_Query);
    setTabOrder(btn_Query, ss);

    // The ledger keys the opener gives; not shown.
    lblType = new QLabel(this);
    lblType->setObjectName(QStringLiteral("lblType"));
    lblType->setVisible(false);
    lblProcess_code = new QLabel(this);
    lblProcess_code->setObjectName(QStringLiteral("lblProcess_code"));
    lblProcess_code->setVisible(false);

    connect(btn_Query, &QPushButton::clicked, this, &frm_S_Lot_Select_QRM::btn_Query_Click);
    // Five columns: the list fills the first four, the fifth stays empty.
    lsGridInit(12, {{QStringLiteral("품번코드"), 15, false, true},
                    {QStringLiteral("품번"), 15, false, false},
                    {kListLot, 30, false, false},
                    {kListStock, 15, true, false}});
}

void frm_S_Lot_Select_QRM::setLedgerKeys(const QString& type, const QString& processCode) {
    type_ = type;
    processCode_ = processCode;
    lblType->setText(type);
    lblProcess_code->setText(processCode);
}

lotsource::Ledger frm_S_Lot_Select_QRM::ledger() const { return lotsource::ledgerFor(type_, processCode_); }

void frm_S_Lot_Select_QRM::lsProductCode(const QString& productCode, const QString& lotNo, const QString& runKey,
                                         const QString& equipmentCode) {
    Q_UNUSED(lotNo);
    Q_UNUSED(runKey);
    Q_UNUSED(equipmentCode);
    productCode_ = productCode;
    lsQuery();
}

void frm_S_Lot_Select_QRM::lsQuery() {
    gnSpreadRows = clsSS->SetbindRS(lotsource::lotList(ledger(), productCode_, Clock::today(), gCon->dialect()), kLocation);
}

void frm_S_Lot_Select_QRM::btn_Query_Click() { lsQuery(); }

void frm_S_Lot_Select_QRM::cmdSave_Click() {
    const int row = clsSS->MaxRows() > 0 ? clsSS->ActiveRow() : 0;
    if (row < 1) return;
    const QString lotNo = clsSS->TextWithColID(kListLot, row).toString();
    if (!lsChkDupLot(productCode_, lotNo) && writeLot(lotNo, clsSS->ValueWithColID(kListStock, row).toDouble()))
        target_.splitActiveRow();
    Forms::unload(this);
}

void frm_S_Lot_Select_QRM::txtBar_Code_KeyPress(int keyAscii) {
    if (keyAscii != kEnter) return;

    const lotscan::Reading reading = lotscan::read(txtBar_Code->text());
    switch (reading.fault) {
    case lotscan::Fault::Empty:
        frm_MSG_001::showMessage(QStringLiteral("바코드를 입력하세요."));
        return;
    case lotscan::Fault::NotATicket:
        refuseScan(QStringLiteral("공정이동표 바코드가 아닙니다.") + kCheckAgain);
        return;
    case lotscan::Fault::BadQuantity:
        refuseScan(QStringLiteral("바코드의 수량이 숫자가 아닙니다.") + kCheckAgain);
        return;
    case lotscan::Fault::TooLarge:
        refuseScan(QStringLiteral("바코드의 수량이 너무 큽니다.") + kCheckAgain);
        return;
    case lotscan::Fault::None:
        break;
    }
    const lotscan::Ticket& ticket = reading.ticket;

    if (!gfOPEN_RECORDSET(lotsource::scannedLot(ledger(), productCode_, ticket.lot, Clock::today()), false)) return;
    const bool found = !gRs.eof();
    // The lot as the ledger spells it: lots compare without regard to letter case there, and
    // the run grid's duplicate check compares exactly.
    const QString lotNo = found ? gRs.field(QStringLiteral("LOT NO")).toString() : QString();
    const double stock = found ? gRs.field(QStringLiteral("재고")).toDouble() : 0.0;
    gRs.close();

    if (!found) {
        refuseScan(QStringLiteral("해당 LOT 가 없습니다.") + kCheckAgain);
        return;
    }
    if (ticket.product != productCode_) {
        frm_MSG_001::showMessage(QStringLiteral("해당제품의 LOT가 아닙니다.") + kCheckAgain);
        return;
    }
    txtBar_Code->clear();
    if (!lsChkDupLot(ticket.product, lotNo) && writeLot(lotNo, stock)) {
        if (bom::isMaterial(type_)) {
            // A material is taken whole as the ticket names it: the row is not split.
            componentgrid::setInputQuantity(*target_.grid, target_.grid->ActiveRow(), ticket.quantity);
        } else {
            target_.splitActiveRow();
        }
    }
    Forms::unload(this);
}

bool frm_S_Lot_Select_QRM::lsChkDupLot(const QString& productCode, const QString& lotNo) const {
    const clsSpread& run = *target_.grid;
    for (int row = 1; row <= run.MaxRows(); ++row) {
        if (run.TextWithColID(componentgrid::kProductCode, row).toString() == productCode &&
            run.TextWithColID(componentgrid::kLotNo, row).toString() == lotNo) {
            frm_MSG_001::showMessage(QStringLiteral("이미 등록 된 LOT 입니다.") + kCheckAgain);
            return true;
        }
    }
    return false;
}

bool frm_S_Lot_Select_QRM::writeLot(const QString& lotNo, double stock) const {
    const int row = target_.grid->ActiveRow();
    if (row < 1) return false;
    putLot(row, lotNo, stock);
    return true;
}

void frm_S_Lot_Select_QRM::refuseScan(const QString& message) {
    frm_MSG_001::showMessage(message);
    txtBar_Code->clear();
    txtBar_Code->setFocus();
}
