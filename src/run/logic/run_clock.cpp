#include "run/logic/run_clock.h"

namespace runclock {

namespace {
const QString kDayShift = QStringLiteral("주간");

qint64 minuteOfDay(const QTime& t) { return qint64(t.hour()) * 60 + t.minute(); }
}  // namespace

qint64 minutesBetween(const QDateTime& from, const QDateTime& to) {
    return from.date().daysTo(to.date()) * 1440 + minuteOfDay(to.time()) - minuteOfDay(from.time());
}

QDateTime moment(const QString& date, const QString& time) {
    const QDate d = QDate::fromString(date.trimmed(), QStringLiteral("yyyy-MM-dd"));
    QTime t = QTime::fromString(time.trimmed(), QStringLiteral("H:mm"));
    if (!t.isValid()) t = QTime::fromString(time.trimmed(), QStringLiteral("H:mm:ss"));
    if (!d.isValid() || !t.isValid()) return {};
    return QDateTime(d, t);
}

std::optional<qint64> elapsedMinutes(const QString& startDate, const QString& startTime, const QString& endTime,
                                    const QString& shift, const QString& endTimeDay, const QDateTime& now) {
    const QDateTime start = moment(startDate, startTime);
    if (!start.isValid()) return std::nullopt;
    QDateTime until;
    if (endTime.isEmpty())
        until = now;
    else if (shift == kDayShift)
        until = moment(endTimeDay, endTime);
    if (!until.isValid()) return std::nullopt;
    return minutesBetween(start, until);
}

}  // namespace runclock
