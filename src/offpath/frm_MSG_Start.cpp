/*
 * Supplies the automatic-start countdown's three-line message, with blanks where the seconds show,
 * and stores its answer in the work-order board's lbAutoStart.
 */
#include "offpath/frm_MSG_Start.h"

#include "board/frm_S_jakupjisi_list.h"
#include "platform/forms.h"

frm_MSG_Start::frm_MSG_Start()
    : CountdownDialog(QStringLiteral("선택한 작업이   초 후에 자동 시작됩니다.\n"
                                     "작업 시작을 원치 않으시면\n"
                                     "[취소]를 눌러주세요."),
                      615) {}

void frm_MSG_Start::answer(bool runOut) { Forms::get<frm_S_jakupjisi_list>().lbAutoStart = runOut; }
