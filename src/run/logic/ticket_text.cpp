#include "run/logic/ticket_text.h"

namespace ticket {

QString barcodeText(const QString& lot, const QString& product, const QString& quantity) {
    return QLatin1Char('*') + lot + QLatin1Char('$') + product + QLatin1Char('%') + quantity + QLatin1Char('*');
}

QString weekdayName(const QDate& day) {
    static const QString names[] = {QStringLiteral("월요일"), QStringLiteral("화요일"), QStringLiteral("수요일"),
                                    QStringLiteral("목요일"), QStringLiteral("금요일"), QStringLiteral("토요일"),
                                    QStringLiteral("일요일")};
    return names[day.dayOfWeek() - 1];
}

QString dateInWords(const QDate& day) {
    return day.toString(QStringLiteral("yyyy")) + QStringLiteral("년 ") + day.toString(QStringLiteral("MM")) +
           QStringLiteral("월 ") + day.toString(QStringLiteral("dd")) + QStringLiteral("일 ") + weekdayName(day);
}

QList<Cell> cells(const Fields& f) {
    return {{QStringLiteral("B2"), f.carName},
            {QStringLiteral("D2"), f.partNumber},
            {QStringLiteral("B3"), f.productName},
            {QStringLiteral("B4"), f.processMachine},
            {QStringLiteral("B5"), f.lot},
            {QStringLiteral("D5"), f.goodQuantity},
            {QStringLiteral("B6"), dateInWords(f.printDate)},
            {kBarcodeCell, barcodeText(f.lot, f.productCode, f.goodQuantity)}};
}

}  // namespace ticket
