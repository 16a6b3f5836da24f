// Multi-machine run screen: the two ticket buttons, through the run screen's ticket printing.
#include "altrun/frm_S_dayReport_QRM.h"
#include "core/clock.h"
#include "run/frm_MSG_GongJung_JunPyo.h"
#include "run/logic/alt_ticket.h"
#include "run/process_move_ticket.h"

#include <QLabel>

namespace {

// The ticket as the screen's labels show the run now; no check of the run comes first.
void print(const frm_S_dayReport_QRM& f, bool withBoxQuantity, int copies) {
    const altticket::Fields fields{f.lblCar_name->text(),    f.lblPumbun->text(),      f.lblProduct_name->text(),
                                   f.lblWC_name->text(),     f.lblWC_code->text(),     f.lblBox_Ea->text(),
                                   f.lblProduct_code->text(), Clock::today()};
    ticket::printOnTerminal(altticket::cells(fields, withBoxQuantity),
                            altticket::barcodeText(altticket::lot(fields), fields.productCode), copies);
}

}  // namespace

void frm_S_dayReport_QRM::btnGongJung_Click() {
    const std::optional<qint32> copies = frm_MSG_GongJung_JunPyo::ask(*this);
    if (copies && *copies >= 1) print(*this, true, *copies);
}

void frm_S_dayReport_QRM::btnGongJung_Last_Click() { print(*this, false, 1); }
