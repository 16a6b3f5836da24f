// Multi-machine run screen: the input grid's row buttons "LOT 추가" and "추가 취소".
#include "altrun/frm_S_dayReport_QRM.h"
#include "core/db/database.h"
#include "grid/clsSpread.h"
#include "platform/messagebox.h"
#include "run/component_grid.h"
#include "run/logic/alt_rows.h"


void frm_S_dayReport_QRM::cmdRowCopy_Click() {
    const int source = clsSS->ActiveRow();
    if (clsSS->MaxRows() < 1 || source < 1) return;
    const std::optional<altrows::Split> split =
        altrows::splitOverStock(clsSS->ValueWithColID(componentgrid::kInput, source).toDouble(),
                                clsSS->ValueWithColID(componentgrid::kLotStock, source).toDouble());
    // The added row has no lot ("0") until the operator picks one.
    if (split) componentgrid::splitRow(*clsSS, source, split->kept, split->moved);
}

void frm_S_dayReport_QRM::CmdCancel_Click() {
    const int active = clsSS->ActiveRow();
    if (active < 1) return;
    if (clsSS->GetText(0, active) == QStringLiteral("▶")) {
        clsSS->CancelRow();
        return;
    }
    QStringList products;
    for (int row = 1; row <= clsSS->MaxRows(); ++row)
        products << clsSS->TextWithColID(componentgrid::kProductCode, row).toString();
    if (altrows::otherRowOfProduct(products, active) == 0) return;

    Batch batch;
    batch << altrows::historyDelete(products.at(active - 1), run_.productCode,
                                    clsSS->TextWithColID(componentgrid::kLotNo, active).toString());
    // The row stays while its lot-history entry does.
    if (!gfEXECUTE_BATCH(batch, kLocation)) {
        msgbox::show(QStringLiteral("행취소가 잘못되었습니다. 다시 확인해주세요."), msgbox::Buttons::Ok,
                     msgbox::Icon::Information, QStringLiteral("오류"));
        return;
    }
    clsSS->DeleteRow(active);
}
