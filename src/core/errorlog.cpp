#include "core/errorlog.h"

#include "core/apppath.h"
#include "core/clock.h"
#include "core/db/odbc_connection_string.h"

#include <QFile>

namespace errorlog {

QString fileName(const QDate& when) { return when.toString(QStringLiteral("yyyyMM")) + QStringLiteral(".err"); }

QByteArray record(const QDateTime& when, long number, const QString& description,
                  const QString& location, const QString& message) {
    const QString crlf = QStringLiteral("\r\n");
    QString text;
    const bool hasNumber = number != 0;
    if (hasNumber) {
        text += QLatin1Char('[') + when.toString(QStringLiteral("yyyy년MM월dd일 HH시mm분ss초")) + QLatin1Char(']') + crlf;
        text += QStringLiteral("ERR NO(") + QString::number(number) + QStringLiteral(") : ") +
                odbc::withoutPassword(description) + QStringLiteral("     ");
    }
    if (!location.trimmed().isEmpty()) {
        if (hasNumber) text += crlf;
        text += QStringLiteral("ERR LOCATION : ") + location + QStringLiteral(" / ") + odbc::withoutPassword(message) +
                crlf + crlf;
    }
    text += crlf;
    return text.toUtf8();
}

void append(long number, const QString& description, const QString& location, const QString& message) {
    const QDateTime now = Clock::now();
    QFile file(AppPath::file(fileName(now.date())));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) return;
    file.write(record(now, number, description, location, message));
    file.close();
}

}  // namespace errorlog
