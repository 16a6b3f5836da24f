#include "run/logic/run_lot_number.h"

namespace runlot {

QString processCode(const QString& code) { return code.isEmpty() ? QStringLiteral("Empty") : code; }

QString number(const QDate& day, const QString& code) {
    return day.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('/') + processCode(code);
}

}  // namespace runlot
