#pragma once
// The automatic-end countdown: "선택한 작업이 5 초 후에 자동 종료됩니다." counting down, then
// the run screen's frm_S_dayReport::lbAutoEnd = true; 취소 sets it false. No path of the running
// terminal opens it.
//
//   modal::show(Forms::get<frm_MSG_End>());
//   frm_S_dayReport::lbAutoEnd  -> the answer
#include "offpath/countdown_dialog.h"

class frm_MSG_End : public CountdownDialog {
    Q_OBJECT
public:
    frm_MSG_End();

protected:
    void answer(bool runOut) override;
};
