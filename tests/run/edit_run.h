#pragma once
// A test sets up a run screen's run as a handler does: it edits the run the screen carries, and
// the labels then show it.
#include "run/run_screen.h"

namespace steps {

template <class Change>
void editRun(RunScreen& screen, Change change) {
    RunContext run = screen.run();
    change(run);
    screen.setRun(run);
}

}  // namespace steps
