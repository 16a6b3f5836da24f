#include "support/sqlite_writer.h"

#include <sqlite3.h>

namespace sqlwriter {

void Database::fail(const QString& what) {
    if (failed()) return;
    error_ = what + QStringLiteral(": ") + QString::fromUtf8(sqlite3_errmsg(db_));
}

void Database::exec(const char* sql) {
    if (failed()) return;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) fail(QString::fromUtf8(sql).left(80));
}

void Database::forEachRow(const char* sql, const std::function<void(sqlite3_stmt*)>& row) {
    if (failed()) return;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr) != SQLITE_OK) {
        fail(QString::fromUtf8(sql).left(80));
        return;
    }
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) row(statement);
    if (rc != SQLITE_DONE) fail(QString::fromUtf8(sql).left(80));
    sqlite3_finalize(statement);
}

void Value::bind(sqlite3_stmt* statement, int index) const {
    switch (kind_) {
        case Kind::Null:
            sqlite3_bind_null(statement, index);
            break;
        case Kind::Integer:
            sqlite3_bind_int64(statement, index, integer_);
            break;
        case Kind::Real:
            sqlite3_bind_double(statement, index, real_);
            break;
        case Kind::Text:
            sqlite3_bind_text(statement, index, text_->data(), int(text_->size()), SQLITE_TRANSIENT);
            break;
        case Kind::Literal:
            sqlite3_bind_text(statement, index, literal_, -1, SQLITE_STATIC);
            break;
    }
}

Insert::Insert(Database& db, const char* sql) : db_(db) {
    if (!db_.failed() && sqlite3_prepare_v2(db_.handle(), sql, -1, &statement_, nullptr) != SQLITE_OK)
        db_.fail(QString::fromUtf8(sql).left(80));
}

Insert::~Insert() { sqlite3_finalize(statement_); }

void Insert::operator()(std::initializer_list<Value> values) {
    if (db_.failed()) return;
    int index = 0;
    for (const Value& value : values) value.bind(statement_, ++index);
    if (sqlite3_step(statement_) != SQLITE_DONE) db_.fail(QString::fromUtf8(sqlite3_sql(statement_)).left(80));
    sqlite3_reset(statement_);
}

std::string text(sqlite3_stmt* row, int column) {
    const unsigned char* value = sqlite3_column_text(row, column);
    return value ? std::string(reinterpret_cast<const char*>(value)) : std::string();
}

}  // namespace sqlwriter
