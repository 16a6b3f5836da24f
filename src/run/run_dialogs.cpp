// Run screens: the defect, start-time, end-time, worker and downtime dialogs opened from the
// screen. Each opens only while a run is loaded, and the run takes what the dialog answers.
#include "run/frm_S_dayReport.h"
#include "run/run_screen.h"

#include "run/frm_S_badqty.h"
#include "run/frm_S_bigadong2.h"
#include "run/frm_S_employee.h"
#include "run/frm_S_endtime.h"
#include "run/frm_S_starttime.h"

void RunScreen::lblBad_Cnt_Click() {
    if (!runcontext::hasRun(run_)) return;
    if (const std::optional<qint32> total = frm_S_badqty::ask(run_))
        editRun([&total](RunContext& r) { r.defects = *total; });
    // Saved or not, the totals are polled again and polling stays on: a defect entry counts
    // the good quantity from production minus defects.
    Timer2_Timer();
    setPolling(true);
    editRun(runcontext::countProduction);
    lsBottomQuery();
    lsTuip_Sum();
}

void RunScreen::lblStTime_Click() {
    if (!runcontext::hasRun(run_)) return;
    if (const std::optional<QString> time = frm_S_starttime::ask())
        editRun([&time](RunContext& r) { r.startTime = *time; });
}

void RunScreen::lblEdTime_Click() {
    if (!runcontext::hasRun(run_)) return;
    if (const std::optional<QString> time = frm_S_endtime::ask())
        editRun([&time](RunContext& r) { r.endTime = *time; });
}

void RunScreen::chooseWorker() {
    if (!runcontext::hasRun(run_)) return;
    if (const auto worker = frm_S_employee::ask(runcontext::held(run_)))
        editRun([&worker](RunContext& r) {
            r.workerName = worker->name;
            r.workerNo = worker->number;
        });
}

void RunScreen::lblEmployee_name_Click() { chooseWorker(); }

void RunScreen::btnBigadong_Click() {
    if (runcontext::hasRun(run_)) frm_S_bigadong2::open(run_);
}

void frm_S_dayReport::btnEmpolyee_Click() { chooseWorker(); }
