#include "run/run_handover.h"

#include "platform/forms.h"
#include "platform/navigator.h"
#include "run/frm_S_dayReport.h"

#include <QLabel>

namespace runhandover {

namespace {

bool shows(const frm_S_dayReport& screen, const RunHandover& run) {
    return !run.runKey.isEmpty() && screen.lblOp_seq_sub->text() == run.runKey &&
           screen.lblequipment_code->text() == run.machineCode;
}

}  // namespace

bool mayTake(const RunHandover& run) {
    if (!Forms::isLoaded<frm_S_dayReport>()) return true;
    auto& screen = Forms::get<frm_S_dayReport>();
    return shows(screen, run) || screen.mayDropUnsavedCounts();
}

void take(const RunHandover& run) {
    auto& screen = Forms::get<frm_S_dayReport>();
    navigation::bringToFront(screen);
    if (shows(screen, run)) return;
    screen.lblProd_no->setText(run.prodNo);
    screen.lblequipment_code->setText(run.machineCode);
    screen.lblseq->setText(run.seq);
    screen.lblEnd_Yn->setText(run.endYn);
    screen.lblMold_No->setText(run.moldNo);
    screen.lblProcess_code->setText(run.processCode);
    screen.lblOp_seq_sub->setText(run.runKey);
    screen.lsQuery();
}

}  // namespace runhandover
