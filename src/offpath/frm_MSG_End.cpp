/*
 * Supplies the automatic-end countdown's three-line message, with blanks where the seconds show,
 * and writes its answer into frm_S_dayReport::lbAutoEnd.
 */
#include "offpath/frm_MSG_End.h"

#include "run/frm_S_dayReport.h"

frm_MSG_End::frm_MSG_End()
    : CountdownDialog(QStringLiteral("선택한 작업이   초 후에 자동 종료됩니다.\n"
                                     "작업 종료를 원치 않으시면\n"
                                     "[취소]를 눌러주세요."),
                      375) {}

void frm_MSG_End::answer(bool runOut) { frm_S_dayReport::lbAutoEnd = runOut; }
