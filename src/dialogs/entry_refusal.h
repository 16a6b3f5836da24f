#pragma once
// How the screens refuse what an operator typed or a scanner read before it is saved: the
// message dialog says why, and nothing is saved. Numbers outside their range and texts longer
// than their column are refused alike. A text's column decides its bound: SQL Server refuses a
// longer text, so the plant must never send one.
#include "core/db/column_sizes.h"

#include <QList>
#include <QString>

namespace entered {

// Shows the refusal in the message dialog; returns once the operator has confirmed it.
void showRefusal(const QString& refusal);

// A text as it is about to be saved: the table and column it goes to, and where the operator
// finds it (a field's caption, a grid row's name and a column's heading).
struct ColumnText {
    QString table;
    QString column;
    QString text;
    QString place;
};

// The refusal of a text longer than the column holds.
QString tooLong(const TextColumn& column);

// The refusal of the first text that does not fit its column, its place on the line below;
// empty when every text fits.
QString textRefusal(const QList<ColumnText>& texts);

// Whether every text fits its column; shows the refusal of the first that does not.
bool textsFit(const QList<ColumnText>& texts);

}  // namespace entered
