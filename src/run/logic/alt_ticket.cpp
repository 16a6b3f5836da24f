#include "run/logic/alt_ticket.h"

#include "run/logic/run_lot_number.h"

namespace altticket {

QString barcodeText(const QString& lot, const QString& product) {
    return QLatin1Char('*') + lot + QLatin1Char('$') + product + QLatin1Char('*');
}

QString lot(const Fields& f) { return runlot::number(f.printDate, f.processCode); }

QList<ticket::Cell> cells(const Fields& f, bool withBoxQuantity) {
    QList<ticket::Cell> out{{QStringLiteral("B2"), f.carName},
                            {QStringLiteral("D2"), f.partNumber},
                            {QStringLiteral("B3"), f.productName},
                            {QStringLiteral("B4"), f.processMachine},
                            {QStringLiteral("B5"), lot(f)}};
    if (withBoxQuantity && !f.boxQuantity.isEmpty()) out << ticket::Cell{QStringLiteral("D5"), f.boxQuantity};
    out << ticket::Cell{QStringLiteral("B6"), ticket::dateInWords(f.printDate)}
        << ticket::Cell{ticket::kBarcodeCell, barcodeText(lot(f), f.productCode)};
    return out;
}

}  // namespace altticket
