/*
 * Wraps TimeDialog for the end time, binding lblEndtime to its entry and answering through
 * answerOf.
 */
#include "run/frm_S_endtime.h"

#include "platform/forms.h"

frm_S_endtime::frm_S_endtime()
    : TimeDialog("lblEndtime", QStringLiteral("종료시간"), QStringLiteral("종료시간이 잘못 입력되었습니다.")), lblEndtime(entry()) {}

std::optional<QString> frm_S_endtime::ask() { return answerOf(Forms::load<frm_S_endtime>()); }
