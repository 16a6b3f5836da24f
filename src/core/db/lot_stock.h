#pragma once
// The lots of a product that may hold stock in a ledger on a day, as the embedded database
// finds them: from the balance it keeps beside each ledger (db/sqlite/lot_stock.sql), not by
// summing the product's whole history. A lot list sums only these lots' rows and so answers
// what summing every lot answers, at the cost of the lots in stock.
#include "core/db/connection.h"

#include <QString>
#include <QVariantList>

namespace lotstock {

// A condition appended to the WHERE of a ledger's rows, with its values in order.
struct Condition {
    QString text;
    QVariantList params;
};

// On the embedded database: "AND alias.lot_no IN (...)", the lots of product in ledger whose
// balance is above 0 and those with a row dated after day (their stock on day is not their
// balance). Every lot with stock on day is among them. On SQL Server nothing: the plant's
// statements stay as they are, the balance being the embedded database's own.
Condition mayHoldStock(Connection::Dialect server, const QString& ledger, const QString& alias, const QString& product,
                       const QString& day);

}  // namespace lotstock
