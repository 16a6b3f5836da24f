#pragma once
// The board hands a run (run/logic/run_handover_fields.h) to the run screen when it starts or
// opens work; the screen's lsQuery loads the rest.
//
//     RunHandover run{...};
//     if (!runhandover::mayTake(run)) return;   // before anything is written
//     ...
//     runhandover::take(run);
#include "run/logic/run_handover_fields.h"

namespace runhandover {

// Whether the run screen may take the run: yes when it shows that run already or holds no
// typed counts or times that are not booked yet; otherwise only when the operator agrees to
// drop them.
bool mayTake(const RunHandover& run);

// The run screen shows the run and comes to the front. The run it shows already stays as it is,
// typed counts and times and all; another run is written into its context and loaded.
void take(const RunHandover& run);

}  // namespace runhandover
