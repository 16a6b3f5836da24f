#pragma once
// Where the lot picker finds a component's lots: the stock ledger chosen by the component's
// type and the run's process, and the lots of one component in it that have stock.
#include "core/db/connection.h"
#include "core/db/statement.h"

#include <QDate>
#include <QString>

namespace lotsource {

enum class Ledger {
    FinishedGoods,  // P_PRODUCT_STORE
    Materials,      // S_MATERIAL_STORE
    WorkInProcess,  // S_PRODUCT_STORE
};

// A finished product's lots are finished goods; a semi-finished product or a material is drawn
// from the material store at the processes whose lots are picked by hand ("029", "028",
// "003"), from work in process anywhere else; any other type from work in process.
Ledger ledgerFor(const QString& componentType, const QString& processCode);

QString tableOf(Ledger ledger);

// The lots of product in the ledger with stock above 0 (receipts minus issues of the rows dated
// up to today), lot "0" left out, only while the product is in use, in lot-number order, as
// the server is asked for them. The four fields fill the picker's list: product code, part
// number, lot number, stock.
Statement lotList(Ledger ledger, const QString& product, const QDate& today, Connection::Dialect server);

// The same for the one lot: a row only when product has that lot with stock.
Statement scannedLot(Ledger ledger, const QString& product, const QString& lot, const QDate& today);

}  // namespace lotsource
