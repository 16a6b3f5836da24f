#pragma once
// The statements of the run's defect list: the defect codes the run's process allows with the
// run's quantity and remark per code, saving a code's row, and the run's total defect quantity.
#include "core/db/statement.h"
#include "run/logic/code_quantities.h"

#include <QString>
#include <QtGlobal>

namespace defects {

// A code's row as the list shows it.
struct Row {
    codeqty::RowKey key;
    QString process;
    QString product;
    QString remark;
};

// The defect codes the process allows, by name, with this run's saved quantity and remark.
// Columns: IDX, 생산실적순번, 공정코드, 제품코드, 공정불량코드, 공정불량명, 불량수량, 비고.
Statement list(const QString& runKey, const QString& process, const QString& product);

// The code's row for the run, on the machine.
Statement insertRow(const Row& row, qint32 quantity, const QString& machine, const codeqty::Stamp& stamp);
// The saved row's quantity and remark; its process, machine and product stay as they were
// saved.
Statement updateRow(const Row& row, qint32 quantity, const codeqty::Stamp& stamp);
Statement deleteRow(const codeqty::RowKey& key);

// The run's defect quantity becomes the list's total; the run must be there.
Statement runTotal(const QString& runKey, qint32 total);

}  // namespace defects
