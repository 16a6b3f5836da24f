#pragma once
// The part identification tag's data: what the production history's row puts on the tag, the
// scratch row the report prints from, and the band the report reads back. Plain functions.
//
// The scratch table is shared by every terminal, so each terminal keeps its own row: the row's
// idx is the terminal's key, a number made from its IPv4 address. A print replaces that row
// inside one transaction and the report reads only that row, so two terminals printing at the
// same moment never see, empty or overwrite each other's tag.
#include "core/db/recordset.h"
#include "core/db/statement.h"
#include "dialogs/entry_refusal.h"

#include <QString>
#include <QtGlobal>

namespace parttag {

// What the tag takes from the production history's active row.
struct Source {
    QString runNumber;  // 생산실적순번
    QString processName;
    QString carName;
    qint64 goodQuantity = 0;
    QString endDate;  // 종료날짜, "yyyy-mm-dd" or empty
    QString productCode;
    QString partNumber;
    QString productName;
    QString workerName;
};

// The production date as the tag prints it: "2024년 03월 05일 " (trailing blank included); an
// end date that is empty or no date gives "년 월 일 ".
QString dateText(const QString& endDate);

// The terminal's key in the scratch table: its IPv4 address as a signed 32-bit number (the
// column is a 32-bit INT on the server); 0 when the text is no IPv4 address.
qint32 terminalKey(const QString& address);

// The quantity of the run, for the check before printing.
Statement runQuantity(const QString& runNumber);
// The run's lot number.
Statement runLot(const QString& runNumber);

// The texts of the tag's first copy with the columns they are written to, named as the tag
// names them. The second copy's columns are as large as the first's.
QList<entered::ColumnText> scratchTexts(const Source& source, const QString& lot);

// Replaces the terminal's scratch row by the tag: the first copy in the plain columns, the
// second in the columns ending in 2. One transaction.
Batch scratchRows(const Source& source, const QString& lot, qint32 key);

// The report's query: the terminal's scratch row under the field names the report binds to.
Statement reportQuery(qint32 key);

// One copy of the tag as printed.
struct Copy {
    QString carName;
    QString partNumber;
    QString quantity;
    QString date;
    QString lot;
    QString worker;
    QString runNumber;
};

// One band of the report: two copies side by side. Both copies print the barcode text and the
// large car model of the first copy.
struct Band {
    Copy left;
    Copy right;
    QString barcode;
    QString bigCarName;
};

// The band of the report query's current row.
Band bandOf(const RecordSet& row);

}  // namespace parttag
