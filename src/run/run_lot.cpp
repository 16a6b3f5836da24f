// Input grids of both run screens: the grid's click (coil rolls, input quantity, lot picker).
#include "run/run_screen.h"

#include "dialogs/frmKey2.h"
#include "dialogs/frm_MSG_001.h"
#include "grid/clsSpread.h"
#include "platform/forms.h"
#include "platform/messagebox.h"
#include "platform/modal.h"
#include "run/component_grid.h"
#include "run/frm_S_Lot_Select_QRM.h"
#include "run/logic/bom_rules.h"
#include "run/logic/input_quantity.h"


using namespace componentgrid;

namespace {
const QString kCountsFirst = QStringLiteral("양품수량이나 불량수량을 먼저 입력 하십시오.");
}  // namespace

lotpick::Target RunScreen::lotTarget() {
    return {clsSS, run_, [this] { lsChk_Lot(); }};
}

void RunScreen::ss_Click(int col, int row) {
    if (col < 1 || row < 1 || row > clsSS->MaxRows()) return;
    const Kind& kind = gridKind();
    const QString column = clsSS->GetColID(col);
    const bool nothingCounted = run_.good.value_or(0) == 0 && run_.defects.value_or(0) == 0;

    if (column == kCoilRolls) {
        const QString rolls = frmKey2::ask();
        if (!rolls.isEmpty()) clsSS->SetValueWithColID(kCoilRolls, row, rolls.toDouble());
        // Recomputed whether or not rolls were typed.
        const double input = clsSS->ValueWithColID(kComputed, row).toDouble() *
                             clsSS->ValueWithColID(kCoilRolls, row).toDouble();
        clsSS->SetValueWithColID(kInput, row, quantity::tidy(input));
    } else if (column == kInput) {
        if (nothingCounted) {
            msgbox::show(kCountsFirst, msgbox::Buttons::Ok, msgbox::Icon::Critical, kind.inputRefusalTitle);
            return;
        }
        const QString input = frmKey2::ask();
        if (!input.isEmpty()) clsSS->SetValueWithColID(kInput, row, input.toDouble());
    } else if (column == kLotNo) {
        if (kind.processRules && !bom::lotsPickedByHand(run_.boardProcessCode)) {
            // Every other process takes its lots first in, first out.
            frm_MSG_001::showMessage(QStringLiteral("PRESS 외 공정은\r\n선입선출 입니다."));
        } else if (nothingCounted) {
            frm_MSG_001::showMessage(kCountsFirst);
        } else if (clsSS->TextWithColID(kLotNo, row).toString() != QLatin1String("0")) {
            frm_MSG_001::showMessage(QStringLiteral("등록한 LOT NO는 변경할 수 없습니다."));
        } else {
            auto& picker = Forms::load<frm_S_Lot_Select_QRM>(lotTarget());
            // The run screen's lots come from the ledger of its process; the multi-machine
            // screen gives none.
            picker.setLedgerKeys(clsSS->TextWithColID(kType, row).toString(),
                                kind.processRules ? run_.boardProcessCode : QString());
            picker.lsProductCode(clsSS->TextWithColID(kProductCode, row).toString(),
                                 clsSS->TextWithColID(kLotNo, row).toString(), run_.runKey, run_.machineCode);
            modal::show(picker);
        }
    }
}
