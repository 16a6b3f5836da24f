#pragma once
// The captions of a run screen that its end reads, for both run screens.
#include "run/logic/end_of_run.h"

class RunScreen;

namespace endrun {

// The screen's captions as they stand now, with the mold, end date and end time the screen
// ends with (an empty mold: no shots; an empty end time: the clock's).
Captions captionsOf(const RunScreen& screen, const QString& moldNo, const QString& endDate, const QString& endTime);

}  // namespace endrun
