#include "chart/chart_series.h"

#include <cmath>

namespace chartseries {

namespace {

int columnIndex(const RecordSet& records, const QString& name) {
    const QStringList& names = records.fieldNames();
    for (int i = 0; i < names.size(); ++i)
        if (names.at(i).compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

Result failure(const QString& error) { return {{}, error}; }

}  // namespace

std::optional<double> number(const QVariant& value) {
    if (value.isNull()) return std::nullopt;
    bool ok = false;
    double n = 0;
    if (value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QByteArray)
        n = value.toString().trimmed().toDouble(&ok);
    else
        n = value.toDouble(&ok);
    if (!ok || !std::isfinite(n)) return std::nullopt;
    return n;
}

Result build(const RecordSet& records, const QString& labelColumn, const QString& valueColumn, Form form) {
    const int labelAt = columnIndex(records, labelColumn);
    if (labelAt < 0) return failure(QStringLiteral("the query has no column %1").arg(labelColumn));
    const int valueAt = columnIndex(records, valueColumn);
    if (valueAt < 0) return failure(QStringLiteral("the query has no column %1").arg(valueColumn));

    Result result;
    result.series.resize(form == Form::Gantt ? 2 : 1);
    const QList<QVariantList>& rows = records.rows();
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const QVariant label = rows.at(r).value(labelAt);
        const QVariant value = rows.at(r).value(valueAt);
        if (label.isNull()) return failure(QStringLiteral("row %1: %2 is NULL").arg(r + 1).arg(labelColumn));
        const std::optional<double> n = number(value);
        if (!n)
            return failure(value.isNull() ? QStringLiteral("row %1: %2 is NULL").arg(r + 1).arg(valueColumn)
                                          : QStringLiteral("row %1: %2 \"%3\" is no number")
                                                .arg(r + 1)
                                                .arg(valueColumn, value.toString()));
        Series& into = result.series[r % result.series.size()];
        into.labels.append(label.toString());
        into.values.append(*n);
    }
    return result;
}

}  // namespace chartseries
