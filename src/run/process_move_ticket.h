#pragma once
// The process-move ticket: the paper that travels with a run's good output to the next
// process, filled into the spreadsheet template that the start-up fetches. Its barcode names
// the output's lot, product and quantity; the next process scans it into its lot picker.
#include <QDate>
#include <QList>
#include <QString>

namespace ticket {

// Where the start-up stores the template, inside the program's folder.
inline const QString kTemplate = QStringLiteral("Excel/공정이동전표(바코드).xls");

// TicketBarcodeText: "*" + lot + "$" + product + "%" + quantity + "*". The asterisks are Code
// 39's start and stop characters; the symbol carries the text between them.
QString barcodeText(const QString& lot, const QString& product, const QString& quantity);

// The day's own weekday name ("월요일" for a Monday), whatever the system's first day of the week.
QString weekdayName(const QDate& day);

// "yyyy년 mm월 dd일 " and the weekday name.
QString dateInWords(const QDate& day);

// What the ticket shows of the run.
struct Fields {
    QString carName;         // lblCar_name
    QString partNumber;      // lblPumbun
    QString productName;     // lblProduct_name
    QString processMachine;  // lblWC_name
    QString lot;             // the output's RunLot
    QString goodQuantity;    // lblOk_Cnt
    QString productCode;     // lblProduct_code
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

// Fills the template with cells, places the Code 39 symbol of symbolText (its text between the
// asterisks) in the barcode cell, and prints copies (one print job per copy, or one PDF page
// per copy when target is a .pdf path); copies of 0 or less print nothing and succeed. Text
// the symbol cannot carry (a product code with "_" or Hangul) leaves the symbol out: the
// ticket still prints with its texts, and *symbolLeftOut says why the symbol is missing. False,
// with the reason, when the template cannot be opened or printed.
bool print(const QList<Cell>& cells, const QString& symbolText, int copies, const QString& templatePath,
           const QString& target, QString* error, QString* symbolLeftOut = nullptr);

// The run screen's ticket: its cells and barcode text.
bool print(const Fields& fields, int copies, const QString& templatePath, const QString& target, QString* error,
           QString* symbolLeftOut = nullptr);

// Prints on the terminal's ticket printer from the fetched template, under the hourglass; a
// failure is shown as "공정이동표 출력 실패" with its reason, a ticket printed without its
// symbol is told as well. False when nothing was printed. (Defined beside the run screens' end
// in run_end.cpp, so that the ticket's own code needs no dialog.)
bool printOnTerminal(const QList<Cell>& cells, const QString& symbolText, int copies);

}  // namespace ticket
