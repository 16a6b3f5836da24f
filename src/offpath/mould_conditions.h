#pragma once
// The moulding-condition record of a work order and a test date (Q_MOLDTEST_RESULT): its 44
// value cells, the check of what the operator typed, and the statements that read and write it.
#include "core/db/statement.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

namespace mould {

// One value cell of the screen: the label array and index that show it, its column, and the
// name a message gives it.
struct Cell {
    QString array;
    int index;
    QString column;
    QString caption;
};

// The 44 cells in the record's column order.
const QList<Cell>& cells();

// The cells' texts by column; an empty text is an empty cell.
using Values = QHash<QString, QString>;

// A number as the record holds one: digits with an optional sign and decimal point ("12",
// "12.5", "12.", "-3"). The keypad also offers "OK" and "NG" and lets "1..2" through.
bool isNumber(const QString& text);

// The first cell, in record order, whose text is neither empty nor a number.
std::optional<Cell> firstNonNumber(const Values& values);

// A stored value as its cell shows it: the empty text for NULL, numbers in plain decimals.
QString valueText(const QVariant& stored);

// The record of the work order with the newest test date (one row at most).
Statement loadStatement(const QString& workOrder);
// How many records the work order has on the date.
Statement countStatement(const QString& workOrder, const QString& testDate);
// Writes the filled cells into the work order's record of the date; empty cells keep what the
// record holds. The values must have passed firstNonNumber.
Statement updateStatement(const QString& workOrder, const QString& testDate, const Values& values);
// A new record of the work order and the date, NULL for every empty cell. The values must have
// passed firstNonNumber.
Statement insertStatement(const QString& workOrder, const QString& productCode, const QString& testDate,
                          const Values& values);

}  // namespace mould
