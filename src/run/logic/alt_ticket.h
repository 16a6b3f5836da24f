#pragma once
// The multi-machine run screen's process-move ticket: the run's part, process and date, the
// box quantity when the product has one, and a barcode naming the lot and the product.
#include "run/logic/ticket_text.h"

#include <QDate>
#include <QList>
#include <QString>

namespace altticket {

// What the ticket shows of the screen's run.
struct Fields {
    QString carName;         // 차종
    QString partNumber;      // 품번
    QString productName;     // 품명
    QString processMachine;  // the process and machine text
    QString processCode;     // the work order's process code
    QString boxQuantity;     // quantity per box; "" when the product has none
    QString productCode;
    QDate printDate;
};

// "*" + lot + "$" + product + "*": the lot and the product, no quantity.
QString barcodeText(const QString& lot, const QString& product);

// The lot the ticket names: the run lot of a run ended on the print date.
QString lot(const Fields& fields);

// The cells in the order they are written: B2, D2, B3, B4, B5, D5, B6, B7. D5 (the box
// quantity) only when withBoxQuantity and the product has one; otherwise the template keeps
// its own D5.
QList<ticket::Cell> cells(const Fields& fields, bool withBoxQuantity);

}  // namespace altticket
