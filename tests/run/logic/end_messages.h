#pragma once
// What an end of run says, as the tests of both run screens and of its values expect it.
#include <QString>

namespace endsteps {

// What an end says of times it cannot book: the start and end ("yyyy-mm-dd HH:MM") and the minutes.
inline QString timesRefused(const QString& start, const QString& end, int minutes) {
    return QStringLiteral("시작시간과 종료시간이 맞지 않습니다.\n시작: %1\n종료: %2\n경과시간: %3분\n"
                          "시작시간이나 종료시간을 바르게 입력하여 주십시요.")
        .arg(start, end)
        .arg(minutes);
}

}  // namespace endsteps
