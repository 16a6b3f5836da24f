// Multi-machine run screen: the two ticket buttons, through the run screen's ticket printing.
#include "altrun/frm_S_dayReport_QRM.h"
#include "core/clock.h"
#include "run/frm_MSG_GongJung_JunPyo.h"
#include "run/logic/alt_ticket.h"
#include "run/logic/run_context.h"
#include "run/process_move_ticket.h"


namespace {

// The ticket of the screen's run as it stands now; no check of the run comes first.
void print(const frm_S_dayReport_QRM& f, bool withBoxQuantity, int copies) {
    const altticket::Fields fields = runcontext::altTicketFields(f.run(), Clock::today());
    ticket::printOnTerminal(altticket::cells(fields, withBoxQuantity),
                            altticket::barcodeText(altticket::lot(fields), fields.productCode), copies);
}

}  // namespace

void frm_S_dayReport_QRM::btnGongJung_Click() {
    const std::optional<qint32> copies = frm_MSG_GongJung_JunPyo::ask(*this);
    if (copies && *copies >= 1) print(*this, true, *copies);
}

void frm_S_dayReport_QRM::btnGongJung_Last_Click() { print(*this, false, 1); }
