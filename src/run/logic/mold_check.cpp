#include "run/logic/mold_check.h"

#include "run/logic/run_counters.h"

#include <QDate>
#include <QDateTime>

bool moldInspectionDue(const QString& allowedShots, const QString& shotsSinceRepair) {
    const std::optional<double> allowed = runcount::toNumber(allowedShots);
    const std::optional<double> shots = runcount::toNumber(shotsSinceRepair);
    return allowed && shots && *allowed < *shots;
}

QString repairDateText(const QString& stored) {
    const QString text = stored.trimmed();
    const QString dayFormat = QStringLiteral("yyyy-MM-dd");
    for (const QString& format : {dayFormat, QStringLiteral("yyyyMMdd")}) {
        const QDate date = QDate::fromString(text, format);
        if (date.isValid()) return date.toString(dayFormat);
    }
    for (const QString& format : {QStringLiteral("yyyy-MM-dd HH:mm:ss"), QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"),
                                  QStringLiteral("yyyy-MM-dd HH:mm")}) {
        const QDateTime moment = QDateTime::fromString(text, format);
        if (moment.isValid()) return moment.date().toString(dayFormat);
    }
    const QDateTime iso = QDateTime::fromString(text, Qt::ISODate);
    if (iso.isValid()) return iso.date().toString(dayFormat);
    return stored;
}
