#pragma once
// The run's elapsed minutes as the screen's clock shows them.
#include <QDateTime>
#include <QString>
#include <optional>

namespace runclock {

// Minute boundaries crossed from `from` to `to` (seconds ignored); negative when `to` lies
// before `from`. Wall-clock minutes: a date-time is taken as written, without time zones.
qint64 minutesBetween(const QDateTime& from, const QDateTime& to);

// A date "yyyy-mm-dd" and a time "HH:MM" (or "HH:MM:SS") as one moment;
// invalid when either is unreadable.
QDateTime moment(const QString& date, const QString& time);

// The new elapsed minutes, or nothing to keep them as they are.
//   no end time:               start moment to now
//   end time on the day shift: start moment to endTimeDay (a date "yyyy-mm-dd": the clock's date
//                              on the run screen, the start date on the multi-machine
//                              screen) with the end time
//   end time on the night shift, or an unreadable moment: nothing
std::optional<qint64> elapsedMinutes(const QString& startDate, const QString& startTime, const QString& endTime,
                                    const QString& shift, const QString& endTimeDay, const QDateTime& now);

}  // namespace runclock
