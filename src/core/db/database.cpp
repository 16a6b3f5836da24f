#include "core/db/database.h"

#include "core/db/numbering.h"
#include "core/errorlog.h"
#include "platform/messagebox.h"
#include "platform/pointer.h"

#include <sqlite3.h>

namespace {

// What a unique clash means at a terminal: another one wrote the same row between this one's
// read and its write. Saving again would clash again; what the other one saved is to be seen.
const QString kSavedFirst = QStringLiteral("다른 곳에서 같은 자료를 먼저 저장했습니다. 다시 열어 확인하십시오.");
// Other terminals took the drawn number twice running: a new try draws a new number.
const QString kNumberTaken = QStringLiteral("다른 곳에서 같은 자료를 먼저 저장했습니다. 다시 시도하십시오.");

// What a box tells of an error: the cause in the operator's words when the code names one (the
// log keeps the driver's description), else the driver's description.
QString shown(const DbError& error) {
    if (error.isUniqueViolation) return kSavedFirst;
    return error.cause.isEmpty() ? error.description : error.cause;
}

QString connectFailureCause(const DbError& error, Connection::Kind kind) {
    if (!error.cause.isEmpty()) return error.cause;
    // The generic text of the error's number, not the driver's own description.
    if (kind == Connection::Kind::Sqlite) return QString::fromUtf8(sqlite3_errstr(int(error.number)));
    return QStringLiteral("Unable to connect to the database server (%1)").arg(error.number);
}

// Binds the drawn number where a statement asks for it.
Statement resolve(const Statement& statement, const QString& drawn) {
    Statement out{statement.text, {}, statement.expectedRows};
    out.params.reserve(statement.params.size());
    for (const QVariant& value : statement.params) {
        if (value.userType() == qMetaTypeId<DrawnNumber>())
            out.params << QVariant(drawn + value.value<DrawnNumber>().suffix);
        else
            out.params << value;
    }
    return out;
}

// The greatest number of the day, read inside the open transaction. SQL Server holds a range
// lock on what it read until the transaction ends; SQLite already holds the write lock (its
// dialect drops the table hint).
bool greatestOfDay(Connection& con, const NumberDraw& draw, QString* greatest, DbError* error) {
    Statement query{QStringLiteral("SELECT MAX(") + draw.column + QStringLiteral(") FROM ") + draw.table +
                        QStringLiteral(" WITH (UPDLOCK, HOLDLOCK) WHERE "),
                    {}};
    if (draw.where.isEmpty()) {
        query.text += draw.column + QStringLiteral(" LIKE ?");
        query.params << QVariant(draw.dayKey + QLatin1Char('%'));
    } else {
        query.text += draw.where;
        query.params = draw.whereParams;
    }
    RecordSet result;
    if (!con.query(query, &result, error)) return false;
    *greatest = result.field(0).toString();
    return true;
}

enum class Outcome { Done, Failed, RetryDraw };

// A batch that cannot go on: undo what it did and give the pointer back before the report's
// boxes show.
Outcome fail(Connection& con, const DbError& error, const QString& message, const QString& location) {
    con.rollback();
    pointer::normal();
    gfERR_LOG(error, message, location);
    return Outcome::Failed;
}

Outcome runOnce(const Batch& batch, const QString& location, std::optional<int> expected, QString* drawn) {
    Connection& con = *gCon;
    DbError error;
    if (!con.begin(&error)) return fail(con, error, shown(error), location);
    QString number;
    if (batch.draw) {
        QString greatest;
        if (!greatestOfDay(con, *batch.draw, &greatest, &error)) return fail(con, error, shown(error), location);
        const std::optional<QString> next = numbering::next(batch.draw->dayKey, greatest);
        if (!next) {
            con.rollback();
            pointer::normal();
            msgbox::show(numbering::exhaustedMessage(), msgbox::Buttons::Ok, msgbox::Icon::Exclamation);
            return Outcome::Failed;
        }
        number = *next;
    }
    for (const Statement& statement : batch.statements) {
        int rows = 0;
        if (!con.execute(resolve(statement, number), &rows, &error)) {
            if (batch.draw && error.isUniqueViolation) {
                con.rollback();
                return Outcome::RetryDraw;
            }
            return fail(con, error, shown(error), location);
        }
        const std::optional<int> want = statement.expectedRows ? statement.expectedRows : expected;
        if (want && rows != *want) return fail(con, DbError{}, QString(), location);
    }
    if (!con.commit(&error)) return fail(con, error, shown(error), location);
    if (drawn) *drawn = number;
    return Outcome::Done;
}

bool runBatch(const Batch& batch, const QString& location, std::optional<int> expected, QString* drawn) {
    pointer::hourglass();
    if (!gCon->isOpen()) gfDB_CONNECT();
    Outcome outcome = runOnce(batch, location, expected, drawn);
    // Another terminal took the same number between our read and our insert: draw again once.
    if (outcome == Outcome::RetryDraw) outcome = runOnce(batch, location, expected, drawn);
    if (outcome == Outcome::RetryDraw) {
        pointer::normal();
        DbError error{-2147217873L, kNumberTaken, true};
        gfERR_LOG(error, kNumberTaken, location);
        return false;
    }
    pointer::normal();
    return outcome == Outcome::Done;
}

// The common start of the row, value and open functions: reconnect when closed, then run the
// query on gRs.
bool openOnShared(const Statement& statement, DbError* error) {
    if (!gCon->isOpen()) gfDB_CONNECT();
    gRs.close();
    return gCon->query(statement, &gRs, error);
}

void reconnectAfterFailedQuery() {
    if (gfDB_CONNECT()) msgbox::show(QStringLiteral("재연결성공"));
}

}  // namespace

bool gfDB_CONNECT(ConnectFailure* failure) {
    pointer::hourglass();
    gCon.replace(std::make_unique<Connection>());
    DbError error;
    if (!gCon->open(&error)) {
        const QString told =
            QStringLiteral("데이타베이스를 OPEN 할수 없습니다.\nCAUSE - ") + connectFailureCause(error, gCon->kind());
        msgbox::show(told, msgbox::Buttons::Ok, msgbox::Icon::Exclamation);
        pointer::normal();
        gCon.clear();
        if (failure) *failure = ConnectFailure{error, told};
        return false;
    }
    gCon->useDefaultDatabase();
    pointer::normal();
    return true;
}

void gfDB_RECONNECT_ASK() {
    const msgbox::Answer answer =
        msgbox::show(QStringLiteral("데이터베이스와의 접속이 끊여졌습니다.\n재시도 하시겠습니까?"),
                     msgbox::Buttons::RetryCancel, msgbox::Icon::Question);
    if (answer != msgbox::Answer::Retry) return;
    if (gfDB_CONNECT())
        msgbox::show(QStringLiteral("접속되었습니다."), msgbox::Buttons::Ok, msgbox::Icon::Information);
    else
        msgbox::show(QStringLiteral("접속실패!!! 전산실에 문의하여 주십시요..."), msgbox::Buttons::Ok,
                     msgbox::Icon::Exclamation);
}

bool gfEXECUTE(const Statement& statement, const QString& location) {
    Batch batch;
    batch << statement;
    return runBatch(batch, location, std::nullopt, nullptr);
}

bool gfEXECUTE_BATCH(const Batch& batch, const QString& location, QString* drawn) {
    return runBatch(batch, location, std::nullopt, drawn);
}

bool gfEXECUTE_BATCH_COUNT(const Batch& batch, const QString& location, int expected, QString* drawn) {
    return runBatch(batch, location, expected, drawn);
}

QVariantList gfGET_ROW(const Statement& statement, const QString& location) {
    DbError error;
    if (!openOnShared(statement, &error)) {
        gfERR_LOG(error, shown(error), location);
        return {};
    }
    QVariantList row;
    if (gRs.eof()) {
        row << QString();
    } else {
        for (int i = 0; i < gRs.fieldCount(); ++i) row << gRs.field(i);
    }
    gRs.close();
    return row;
}

QVariant gfGET_VALUE(const Statement& statement, const QString& location) {
    DbError error;
    if (!openOnShared(statement, &error)) {
        gfERR_LOG(error, shown(error), location);
        reconnectAfterFailedQuery();
        return QString();
    }
    const QVariant value = gRs.eof() ? QVariant() : gRs.field(0);
    gRs.close();
    return value.isNull() ? QVariant(QString()) : value;
}

bool gfOPEN_RS(const Statement& statement, bool closeAfter, const QString& location) {
    DbError error;
    if (!openOnShared(statement, &error)) {
        gfERR_LOG(error, shown(error), location);
        reconnectAfterFailedQuery();
        return false;
    }
    const bool found = !gRs.eof();
    if (closeAfter) gRs.close();
    return found;
}

bool gfOPEN_RECORDSET(const Statement& statement, bool discard) {
    gCon->useDefaultDatabase();
    gRs.close();
    DbError error;
    if (!gCon->query(statement, &gRs, &error)) {
        gfERR_LOG(error, shown(error), QString());
        return false;
    }
    if (discard) gRs.close();
    return true;
}

void gfERR_LOG(const DbError& error, const QString& message, const QString& location) {
    if (gRs.isOpen()) gRs.close();
    if (!gCon->isOpen()) gfDB_RECONNECT_ASK();
    if (!message.isEmpty()) msgbox::show(message);
    pointer::normal();
    errorlog::append(error.number, error.description, location, message);
}
