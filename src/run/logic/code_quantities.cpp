#include "run/logic/code_quantities.h"

#include "run/logic/entered_number.h"

namespace codeqty {

RowAction rowAction(bool saved, qint32 quantity) {
    if (quantity == 0) return RowAction::Delete;
    return saved ? RowAction::Update : RowAction::Insert;
}

std::optional<qint32> cellQuantity(const QString& value, QString* refusal) {
    if (value.trimmed().isEmpty()) return 0;
    const std::optional<qint64> quantity = entered::wholeNumber(value, entered::kCount, refusal);
    if (!quantity) return std::nullopt;
    return qint32(*quantity);
}

qint64 total(const QList<qint32>& quantities) {
    qint64 sum = 0;
    for (const qint32 q : quantities) sum += q;
    return sum;
}

Batch saveBatch(const runguard::Run& run, const QList<ListedRow>& rows, const RowStatement& rowStatement) {
    Batch batch = runguard::forRun(run);
    for (qsizetype index = 0; index < rows.size(); ++index) {
        const ListedRow& row = rows.at(index);
        Statement statement = rowStatement(index, rowAction(row.saved, row.quantity), row.quantity);
        if (row.saved) statement.expectedRows = 1;
        batch << statement;
    }
    return batch;
}

bool savedRowGone(const QSet<QString>& listedIdx, const QStringList& shownIdx) {
    for (const QString& idx : shownIdx)
        if (!idx.isEmpty() && !listedIdx.contains(idx)) return true;
    return false;
}

QString Stamp::day() const { return at.toString(QStringLiteral("yyyy-MM-dd")); }

QString Stamp::time() const { return at.toString(QStringLiteral("HHmmss")); }

QVariant text(const QString& value) { return value.isNull() ? QVariant(QStringLiteral("")) : QVariant(value); }

Statement deleteRow(const QString& table, const QString& codeColumn, const RowKey& key) {
    return {QStringLiteral("    DELETE  ") + table +
                QStringLiteral("\n"
                               "    WHERE op_seq_sub = ?\n"
                               "    and ") +
                codeColumn + QStringLiteral(" = ?"),
            {key.run, key.code}};
}

}  // namespace codeqty
