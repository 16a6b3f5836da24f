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

}  // namespace codeqty
