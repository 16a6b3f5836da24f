#include "run/end_captions.h"

#include "run/run_screen.h"

#include <QLabel>

endrun::Captions endrun::captionsOf(const RunScreen& screen, const QString& moldNo, const QString& endDate,
                                    const QString& endTime) {
    return Captions{screen.lbl_jakupjisi_num->text(),
                    screen.lblOp_seq_sub->text(),
                    screen.lblWC_code->text(),
                    screen.lblProduct_code->text(),
                    screen.lblProduct_Gubun->text(),
                    screen.lblOk_Cnt->text(),
                    screen.lblOk_Cnt2->text(),
                    screen.lblBad_Cnt->text(),
                    screen.lblemployee_no->text(),
                    moldNo,
                    screen.lblJakupdate->text(),
                    screen.lblJakupsu->text(),
                    screen.lblMin->text(),
                    endDate,
                    endTime,
                    screen.lblStTime->text(),
                    screen.lblStDate->text()};
}
