#pragma once
// The rules of the run's code lists (defect quantities by code, downtime minutes by code):
// reading a quantity cell, the list's total, the statement a row needs when it is saved, and
// the one transaction that saves the list.
#include "core/db/statement.h"
#include "run/logic/run_guard.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtGlobal>
#include <functional>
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

// A row of the list as the operator leaves it: whether the run has it saved, and its quantity.
struct ListedRow {
    bool saved;
    qint32 quantity;
};

// The statement that saves the row at index (its place in the list, from 0).
using RowStatement = std::function<Statement(qsizetype index, RowAction action, qint32 quantity)>;

// Every row of the list in one batch, only while the run is running: the run's guard, then each
// row's statement for its action. A saved row must still be there: a row another terminal
// removed meanwhile would be counted in the run's total and saved nowhere, so its statement
// must touch exactly one row. The caller appends what follows the rows.
Batch saveBatch(const runguard::Run& run, const QList<ListedRow>& rows, const RowStatement& rowStatement);

// Whether a row the list showed as saved (its idx; empty for a row not saved) is no longer
// among the idx the list reads now.
bool savedRowGone(const QSet<QString>& listedIdx, const QStringList& shownIdx);

// The keys of a code's row of the run: the run key and the code.
struct RowKey {
    QString run;
    QString code;
};

// Who saves the list and when; every row written carries it.
struct Stamp {
    QString userId;
    QDateTime at;
    // "yyyy-mm-dd" and "hhmmss" of the moment.
    QString day() const;
    QString time() const;
};

// A text value as bound: the empty text where nothing was typed, never NULL.
QVariant text(const QString& value);

// Removes the code's row of the run from the table, found by the run key and the code column.
Statement deleteRow(const QString& table, const QString& codeColumn, const RowKey& key);

}  // namespace codeqty
