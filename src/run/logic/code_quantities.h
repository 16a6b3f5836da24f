#pragma once
// The rules of the run's code lists (defect quantities by code, downtime minutes by code):
// reading a quantity cell, the list's total, and the statement a row needs when it is saved.
#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace codeqty {

enum class RowAction { Insert, Update, Delete };

// saved: the run already has a row for the code. A quantity of 0 removes the code's row (a
// DELETE that finds nothing when there is none); another quantity inserts the row or updates
// the saved one.
RowAction rowAction(bool saved, qint32 quantity);

// A quantity cell's value as a whole number: an empty cell counts 0. Nothing, with *refusal
// saying what can be entered, for a value below 0 (a keyboard reaches the cell as well as the
// keypad) or beyond the 32-bit quantity columns.
std::optional<qint32> cellQuantity(const QString& value, QString* refusal = nullptr);

// The sum of the quantities.
qint64 total(const QList<qint32>& quantities);

}  // namespace codeqty
