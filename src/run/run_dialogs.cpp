// Run screens: the defect, start-time, end-time, worker and downtime dialogs opened from the screen.
#include "run/frm_S_dayReport.h"
#include "run/run_screen.h"

#include "platform/modal.h"
#include "run/frm_S_badqty.h"
#include "run/frm_S_bigadong2.h"
#include "run/frm_S_employee.h"
#include "run/frm_S_endtime.h"
#include "run/frm_S_starttime.h"
#include "run/logic/run_counters.h"

template <class Dialog>
bool RunScreen::showForRun() {
    // The run's dialogs open only while a run is loaded.
    if (lblOp_seq_sub->text().isEmpty()) return false;
    modal::show(loadDialog<Dialog>());
    return true;
}

void RunScreen::lblBad_Cnt_Click() {
    if (!showForRun<frm_S_badqty>()) return;
    // Saved or not, the totals are polled again and polling stays on: a defect entry counts
    // the good quantity from production minus defects.
    Timer2_Timer();
    setPolling(true);
    // A sum outside the 32-bit range leaves the production as it was, as the clock does.
    if (const auto total = runcount::production(lblOk_Cnt->text(), lblBad_Cnt->text()))
        lblJakup_Cnt->setText(QString::number(*total));
    lsBottomQuery();
    lsTuip_Sum();
}

void RunScreen::lblStTime_Click() { showForRun<frm_S_starttime>(); }

void RunScreen::lblEdTime_Click() { showForRun<frm_S_endtime>(); }

void RunScreen::lblEmployee_name_Click() { showForRun<frm_S_employee>(); }

void RunScreen::btnBigadong_Click() { showForRun<frm_S_bigadong2>(); }

void frm_S_dayReport::btnEmpolyee_Click() { showForRun<frm_S_employee>(); }
