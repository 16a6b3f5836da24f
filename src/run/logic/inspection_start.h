#pragma once
// What the run screen reads before it hands its run to the self-inspection screen: the product's
// registered inspection standard, the work order's inspection record and its stored result, and
// the quantity the inspection takes in.
#include "core/db/statement.h"
#include "run/logic/run_context.h"

#include <QString>

namespace inspectionstart {

// The number of the product's registered inspection standard; no row when it has none.
Statement standardOf(const QString& productCode);

// The number of the work order's inspection record of the product, whatever the shift.
Statement recordOf(const QString& productCode, const QString& orderSeq);

// The stored result of that record.
Statement resultOf(const QString& productCode, const QString& orderSeq);

// Whether a stored result says the inspection did not pass: the number 0.
bool resultFailed(const QString& result);

// The work order's quantity as the inspection takes it in: its good and defect totals and the
// quantity still to make (none counting 0).
qint64 intake(const RunContext& run);

}  // namespace inspectionstart
