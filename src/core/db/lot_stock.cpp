#include "core/db/lot_stock.h"

#include "core/db/ledger.h"

namespace lotstock {

Condition mayHoldStock(Connection::Dialect server, const QString& ledger, const QString& alias, const QString& product,
                       const QString& day) {
    if (server != Connection::Dialect::Sqlite) return {};
    // Table names cannot be bound; only the three ledgers are ever named here.
    Q_ASSERT(ledger::kTables.contains(ledger));
    // Each half seeks an index of its own (product, then stock or latest date) and reads only
    // its lots.
    return {QStringLiteral("AND %2.lot_no IN (SELECT lot_no FROM %1_LOT_STOCK WHERE PRODUCT_CODE = ? AND stock > 0\n"
                           "    UNION SELECT lot_no FROM %1_LOT_STOCK WHERE PRODUCT_CODE = ? AND latest_date > ?)\n")
                .arg(ledger, alias),
            {product, product, day}};
}

}  // namespace lotstock
