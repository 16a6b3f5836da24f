#include "run/logic/auto_allocation.h"

#include "run/logic/input_quantity.h"

#include <cmath>

namespace autolot {

namespace {

// The ledger's lots of the product with stock above 0 dated up to today, for the statements
// below; the ledger's name is one of the program's own three.
QString lotsWithStock(lotsource::Ledger ledger) {
    return QStringLiteral("SELECT  ISNULL(S_PS.lot_no,'0') as lot_no,\n"
                          "IsNull(Sum(S_PS.ipgo_su), 0) - IsNull(Sum(S_PS.culgo_su), 0) as [재고],\n"
                          "MIN(S_PS.reg_date) As reg_date,\n"
                          "MIN(S_PS.idx) As idx,\n"
                          "CASE WHEN S_PS.lot_no LIKE '%선진행재고%' THEN '1'\n"
                          "ELSE '2' END AS gubun\n"
                          "From %1 S_PS\n"
                          "WHERE S_PS.product_code = ?\n"
                          "AND S_PS.reg_date <= ?\n"
                          "GROUP BY S_PS.lot_no\n"
                          "Having IsNull(Sum(S_PS.ipgo_su), 0) - IsNull(Sum(S_PS.culgo_su), 0) > 0\n")
        .arg(lotsource::tableOf(ledger));
}

QVariantList lotParams(const QString& product, const QDate& today) {
    return {product, today.toString(QStringLiteral("yyyy-MM-dd"))};
}

}  // namespace

Statement productLots(const QString& product, const QDate& today, lotsource::Ledger ledger) {
    return {lotsWithStock(ledger) + QStringLiteral("ORDER BY gubun, S_PS.lot_no\n"), lotParams(product, today)};
}

Statement firstProductLot(const QString& product, const QDate& today, lotsource::Ledger ledger) {
    return {QStringLiteral("SELECT  TOP 1 AA.lot_no,\n"
                           "AA.재고\n"
                           "FROM (\n") +
                lotsWithStock(ledger) +
                QStringLiteral(") AA\n"
                               "ORDER BY AA.gubun,AA.lot_no\n"),
            lotParams(product, today)};
}

bool unitQtyDiffers(const std::vector<InputRow>& rows, const QString& productionCount) {
    const QString countText = productionCount.trimmed();
    const double count = std::nearbyint(quantity::number(countText));
    bool differs = false;
    double sum = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const InputRow& row = rows[i];
        sum += row.input;
        const bool lastOfComponent = i + 1 == rows.size() || rows[i + 1].product != row.product;
        if (!lastOfComponent) continue;
        const double usage = quantity::number(row.usage);
        if (usage != 0) {
            const double perUnit = sum / usage;
            if (row.unit == QLatin1String("ea"))
                differs |= QString::number(perUnit, 'g', 15) != countText;
            else
                differs |= std::nearbyint(perUnit) != count;
        }
        sum = 0;
    }
    return differs;
}

}  // namespace autolot
