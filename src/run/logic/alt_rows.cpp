/*
 * Holds two helpers: a search for another row of the same product, and the delete statement for a
 * component row's lot-history entry.
 */
#include "run/logic/alt_rows.h"

namespace altrows {

int otherRowOfProduct(const QStringList& products, int activeRow) {
    // Example: products A, B, A with activeRow 3 gives 1, and with activeRow 2 gives 0.
    const QString product = products.value(activeRow - 1);
    for (int row = 1; row <= products.size(); ++row)
        if (row != activeRow && products.at(row - 1) == product) return row;
    return 0;
}

// The arguments bind in order to H_product_code, S_product_code and lot_no.
Statement historyDelete(const QString& component, const QString& runProduct, const QString& lot) {
    return {QStringLiteral("delete VOTRA_S_LOT_HISTORY\n"
                           "where H_product_code = ?\n"
                           "and S_product_code = ?\n"
                           "and lot_no = ?"),
            {component, runProduct, lot}};
}

}  // namespace altrows
