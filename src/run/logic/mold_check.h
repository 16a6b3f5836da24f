#pragma once
// The mold rule: whether a mold is due for inspection, and from which day its shots count.
#include "core/db/statement.h"
#include "run/logic/run_counters.h"

#include <QString>

// True when the shots since the last repair exceed the shots allowed between inspections;
// equal numbers are not yet due. The run screen paints the shot count red by it and the end of
// a run warns by it. A figure that is none counts as not due.
bool moldInspectionDue(const runcount::Count& allowedShots, const runcount::Count& shotsSinceRepair);

// The last repair date as the shot count compares it ("yyyy-mm-dd"): a stored date with a time
// or in the "yyyymmdd" form is brought to that form; any other text is kept as it is.
QString repairDateText(const QString& stored);

namespace moldrule {

// The mold's inspection interval and the date of its last repair for this product: "점검타수",
// "수리날짜" (empty without a repair).
Statement interval(const QString& moldNo, const QString& productCode);

// The mold's shots for this product, from the day after the last repair as stored (an empty
// date: every shot): "누적타수".
Statement shots(const QString& moldNo, const QString& productCode, const QString& repairDate);

}  // namespace moldrule
