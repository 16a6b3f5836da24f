#pragma once
// The balance the embedded database keeps beside each stock ledger (db/sqlite/lot_stock.sql,
// built into the program): its table, indexes and triggers, and the balances filled from the
// ledger's rows. A file made from the schema, or by an older terminal, gets them when it is
// opened; from then on the triggers keep them.
#include <QString>

class QSqlDatabase;
class QSqlError;

namespace lotstock {

// The statements that give ledger its balance, filled from its rows.
QString script(const QString& ledger);

// True when every ledger of the file has its balance (added now, under the write lock, to the
// ledgers that lacked it); false with the database's error when the file could not be read or
// changed. A file without ledgers (a test's own tables) has nothing to keep.
bool keep(const QSqlDatabase& db, QSqlError* error);

}  // namespace lotstock
