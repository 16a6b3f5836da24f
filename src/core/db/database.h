#pragma once
// The functions through which every screen reaches the database. Each reports its own
// failures (boxes, the error log, reconnection) and returns False or an empty result; none
// raises to its caller. Every statement runs on the one shared connection gCon, and every
// writing call is one transaction of its own.
#include "core/db/connection.h"
#include "core/db/recordset.h"
#include "core/db/statement.h"

#include <QString>
#include <QVariant>

// What a connect that failed showed, and the error behind it.
struct ConnectFailure {
    DbError error;
    QString told;
};

// Opens a new connection into gCon. On failure shows "데이타베이스를 OPEN 할수 없습니다." with the
// cause, empties gCon, fills *failure (when given) and returns false.
bool gfDB_CONNECT(ConnectFailure* failure = nullptr);

// Asks whether to retry a lost connection; on retry connects once and says how it went.
void gfDB_RECONNECT_ASK();

bool gfEXECUTE(const Statement& statement, const QString& location);

// All statements in order in one transaction; stops and rolls back at the first failure, or
// silently (logged, no box) at a statement that touches another number of rows than its
// expectedRows. When the batch draws a number, drawn receives it.
bool gfEXECUTE_BATCH(const Batch& batch, const QString& location, QString* drawn = nullptr);

// As gfEXECUTE_BATCH, but every statement must also touch exactly `expected` rows; a statement
// that touches another number stops and rolls back the batch silently (logged, no box).
bool gfEXECUTE_BATCH_COUNT(const Batch& batch, const QString& location, int expected,
                           QString* drawn = nullptr);

// The first row's values in column order (nulls kept); one empty text when there is no row;
// no elements after an error.
QVariantList gfGET_ROW(const Statement& statement, const QString& location);

// The first column of the first row; the empty text when there is no row, the value is null,
// or the query failed.
QVariant gfGET_VALUE(const Statement& statement, const QString& location);

// True when the query returned a row. gRs stays open on the first row for the caller unless
// closeAfter is true.
bool gfOPEN_RS(const Statement& statement, bool closeAfter, const QString& location);

// Opens the query on a new gRs (dropped at once when discard is true). False after an error.
bool gfOPEN_RECORDSET(const Statement& statement, bool discard);

// Reports an error: closes gRs, asks to reconnect when the connection is closed, shows the
// message (when not empty), restores the pointer and appends a record to the month's log.
void gfERR_LOG(const DbError& error, const QString& message, const QString& location);
