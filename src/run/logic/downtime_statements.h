#pragma once
// The statements of the run's downtime list: every downtime code with the run's minutes per
// code, and saving a code's row with the run's headcount on the day of saving.
#include "core/db/statement.h"
#include "run/logic/code_quantities.h"

#include <QString>
#include <QtGlobal>

namespace downtime {

// Every downtime code, by code, with this run's saved minutes.
// Columns: idx, 생산실적순번, 제품코드, 비가동코드, 비가동명, 비가동시간.
Statement list(const QString& runKey, const QString& product);

// The code's row for the run on the machine; the list has no remark column, so the remark is
// saved empty.
Statement insertRow(const codeqty::RowKey& key, qint32 minutes, qint32 headcount, const QString& machine,
                    const codeqty::Stamp& stamp);
// The saved row's minutes and headcount; every update moves the row to the day of saving.
Statement updateRow(const codeqty::RowKey& key, qint32 minutes, qint32 headcount, const codeqty::Stamp& stamp);
Statement deleteRow(const codeqty::RowKey& key);

}  // namespace downtime
