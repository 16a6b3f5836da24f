#pragma once
// The process-move ticket's text: the paper that travels with a run's good output to the next
// process shows these cells. Its barcode names the output's lot, product and quantity; the next
// process scans it into its lot picker. The ticket is printed from the spreadsheet template
// (run/process_move_ticket.h).
#include <QDate>
#include <QList>
#include <QString>

namespace ticket {

// TicketBarcodeText: "*" + lot + "$" + product + "%" + quantity + "*". The asterisks are Code
// 39's start and stop characters; the symbol carries the text between them.
QString barcodeText(const QString& lot, const QString& product, const QString& quantity);

// The day's own weekday name ("월요일" for a Monday), whatever the system's first day of the week.
QString weekdayName(const QDate& day);

// "yyyy년 mm월 dd일 " and the weekday name.
QString dateInWords(const QDate& day);

// What the ticket shows of the run.
struct Fields {
    QString carName;         // 차종
    QString partNumber;      // 품번
    QString productName;     // 품명
    QString processMachine;  // the process and machine text
    QString lot;             // the output's RunLot
    QString goodQuantity;    // the good count as the run shows it
    QString productCode;
    QDate printDate;
};

struct Cell {
    QString address;  // "B2"
    QString text;
};

// The eight cells in the order they are written: B2, D2, B3, B4, B5, D5, B6, B7.
QList<Cell> cells(const Fields& fields);

// The barcode cell, where the Code 39 picture goes.
inline const QString kBarcodeCell = QStringLiteral("B7");

}  // namespace ticket
