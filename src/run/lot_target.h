#pragma once
// What a lot picker works on: the input grid whose active row takes the chosen lot, the run the
// grid belongs to, and the split of the active row that the chosen lot's stock does not cover.
#include "run/logic/run_context.h"

#include <functional>

class clsSpread;

namespace lotpick {

struct Target {
    clsSpread* grid = nullptr;
    RunContext run;
    std::function<void()> splitActiveRow;
};

// The run screen's target, for a picker made without one.
Target ofRunScreen();

}  // namespace lotpick
