/*
 * Wraps TimeDialog for the start time, binding lblStarttime to its entry and answering through
 * answerOf.
 */
#include "run/frm_S_starttime.h"

#include "platform/forms.h"

frm_S_starttime::frm_S_starttime()
    : TimeDialog("lblStarttime", QStringLiteral("시작시간"), QStringLiteral("시작시간이 잘못 입력되었습니다.")), lblStarttime(entry()) {}

std::optional<QString> frm_S_starttime::ask() { return answerOf(Forms::load<frm_S_starttime>()); }
