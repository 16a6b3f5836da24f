#include "run/frm_S_starttime.h"

#include "run/run_screen.h"

frm_S_starttime::frm_S_starttime()
    : TimeDialog("lblStarttime", QStringLiteral("시작시간"), QStringLiteral("시작시간이 잘못 입력되었습니다.")), lblStarttime(entry()) {}

ClickLabel* frm_S_starttime::target() const { return run_.lblStTime; }
