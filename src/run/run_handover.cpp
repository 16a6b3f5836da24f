#include "run/run_handover.h"

#include "platform/forms.h"
#include "platform/navigator.h"
#include "run/frm_S_dayReport.h"
#include "run/logic/run_context.h"

namespace runhandover {

namespace {

bool shows(const frm_S_dayReport& screen, const RunHandover& run) { return runcontext::shows(screen.run(), run); }

}  // namespace

bool mayTake(const RunHandover& run) {
    if (!Forms::isLoaded<frm_S_dayReport>()) return true;
    auto& screen = Forms::get<frm_S_dayReport>();
    return shows(screen, run) || screen.mayDropUnbookedEntries();
}

void take(const RunHandover& run) {
    auto& screen = Forms::get<frm_S_dayReport>();
    navigation::bringToFront(screen);
    if (shows(screen, run)) return;
    RunContext context = screen.run();
    runcontext::handOver(context, run);
    screen.setRun(context);
    screen.lsQuery();
}

}  // namespace runhandover
