#include "run/logic/time_entry.h"

namespace timeentry {

namespace {
constexpr qsizetype kLength = 5;  // "HH:MM"
}

QString withDigit(const QString& entry, int digit) {
    if (entry.size() >= kLength) return entry;
    const QChar d = QChar(u'0' + digit);
    if (entry.size() == 2) return entry + QLatin1Char(':') + d;
    return entry + d;
}

QString withoutLast(const QString& entry) { return entry.chopped(qMin<qsizetype>(1, entry.size())); }

bool isValid(const QString& entry) {
    if (entry.size() != kLength) return false;
    // The pad types digits only, so the hour compares as text and the minute as a number.
    if (entry.left(2) >= QStringLiteral("24")) return false;
    bool ok = false;
    const int minute = entry.right(2).toInt(&ok);
    return ok && minute < 60;
}

}  // namespace timeentry
