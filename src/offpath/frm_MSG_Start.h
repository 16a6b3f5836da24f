#pragma once
// The automatic-start countdown: "선택한 작업이 5 초 후에 자동 시작됩니다." counting down, then
// the work-order board's lbAutoStart = true; 취소 sets it false. No path of the running terminal
// opens it.
//
//   modal::show(Forms::get<frm_MSG_Start>());
//   Forms::get<frm_S_jakupjisi_list>().lbAutoStart  -> the answer
#include "offpath/countdown_dialog.h"

class frm_MSG_Start : public CountdownDialog {
    Q_OBJECT
public:
    frm_MSG_Start();

protected:
    void answer(bool runOut) override;
};
