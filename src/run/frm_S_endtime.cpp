#include "run/frm_S_endtime.h"

#include "run/run_screen.h"

frm_S_endtime::frm_S_endtime()
    : TimeDialog("lblEndtime", QStringLiteral("종료시간"), QStringLiteral("종료시간이 잘못 입력되었습니다.")), lblEndtime(entry()) {}

ClickLabel* frm_S_endtime::target() const { return run_.lblEdTime; }
