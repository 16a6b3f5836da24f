#pragma once
// The mold rule: whether a mold is due for inspection, and from which day its shots count.
#include <QString>

// True when the shots since the last repair exceed the shots allowed between inspections;
// equal numbers are not yet due. The run screen paints the shot count red by it and the end of
// a run warns by it. Captions that are no number count as not due.
bool moldInspectionDue(const QString& allowedShots, const QString& shotsSinceRepair);

// The last repair date as the shot count compares it ("yyyy-mm-dd"): a stored date with a time
// or in the "yyyymmdd" form is brought to that form; any other text is kept as it is.
QString repairDateText(const QString& stored);
