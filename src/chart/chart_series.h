#pragma once
// The series a chart shows, read from the rows of a query: a label column and a value column,
// into one series or, in the Gantt form, dealt row by row into two.
#include "core/db/recordset.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace chartseries {

struct Series {
    QStringList labels;
    QList<double> values;
    bool operator==(const Series&) const = default;
};

// Either the series or, when a row cannot be read, why (and no series).
struct Result {
    QList<Series> series;
    QString error;
    bool ok() const { return error.isEmpty(); }
};

enum class Form {
    Single,  // every row into one series
    Gantt,   // rows 1, 3, 5, ... into the first series, rows 2, 4, 6, ... into the second
};

// A value as a chart takes it: a number as it is, text holding a finite number (blanks around
// it allowed) as that number; nothing for NULL, empty or other text.
std::optional<double> number(const QVariant& value);

// The series of the records' rows in order. An empty result gives empty series. A missing
// column, a NULL in either column or a value that is no number fails the whole result.
Result build(const RecordSet& records, const QString& labelColumn, const QString& valueColumn, Form form);

}  // namespace chartseries
